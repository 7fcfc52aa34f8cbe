/*
 * Keeps a fixed table of live mappings, so a pointer can later be recognised by its start address.
 * Allocate maps memory and records it, Owns looks an address up, and Free removes the entry and
 * unmaps. One lock guards the entries, while the atomic bounds turn down pointers outside them
 * without locking.
 */
#include "engine/core/LargeBlocks.h"

#include "engine/core/MappedArray.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>

namespace engine::LargeBlocks {

namespace {

// Live blocks: a process holds a handful at a time (an import's lists and texts).
constexpr size_t MAX_BLOCKS = 64;

struct Block {
    uintptr_t start = 0;
    size_t mapped = 0;
};

// Constant-initialised: `new` runs before any constructor of the program's own.
struct Table {
    std::mutex lock;
    Block blocks[MAX_BLOCKS];
    size_t count = 0;
    // Every live block lies in [low, high): a block of the C library's outside is told at once.
    std::atomic<uintptr_t> low{UINTPTR_MAX};
    std::atomic<uintptr_t> high{0};
};

Table& TheTable() noexcept {
    static constinit Table table;
    return table;
}

} // namespace

void* Allocate(size_t bytes) noexcept {
    Table& t = TheTable();
    {
        std::lock_guard<std::mutex> guard(t.lock);
        if (t.count == MAX_BLOCKS) return nullptr;
    }
    size_t mapped = 0;
    void* start = nullptr;
    try {
        start = detail::MapArray(bytes, mapped);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    const auto at = reinterpret_cast<uintptr_t>(start);
    std::lock_guard<std::mutex> guard(t.lock);
    // The lock was released during the mapping, so other threads may have filled the table since
    // the first check.
    if (t.count == MAX_BLOCKS) {
        detail::UnmapArray(start, mapped);
        return nullptr;
    }
    t.blocks[t.count++] = {at, mapped};
    // The bounds only widen, Free leaves them as they are, so an address inside them still needs
    // the lookup.
    if (at < t.low.load(std::memory_order_relaxed)) t.low.store(at, std::memory_order_relaxed);
    if (at + mapped > t.high.load(std::memory_order_relaxed)) t.high.store(at + mapped, std::memory_order_relaxed);
    return start;
}

bool Owns(const void* block) noexcept {
    Table& t = TheTable();
    const auto at = reinterpret_cast<uintptr_t>(block);
    if (at < t.low.load(std::memory_order_relaxed) || at >= t.high.load(std::memory_order_relaxed)) return false;
    std::lock_guard<std::mutex> guard(t.lock);
    for (size_t i = 0; i < t.count; ++i) {
        if (t.blocks[i].start == at) return true;
    }
    return false;
}

bool Free(void* block) noexcept {
    Table& t = TheTable();
    const auto at = reinterpret_cast<uintptr_t>(block);
    if (at < t.low.load(std::memory_order_relaxed) || at >= t.high.load(std::memory_order_relaxed)) return false;
    Block freed;
    {
        std::lock_guard<std::mutex> guard(t.lock);
        size_t i = 0;
        while (i < t.count && t.blocks[i].start != at) ++i;
        if (i == t.count) return false;
        freed = t.blocks[i];
        // The last entry fills the gap: freeing index 0 of 3 moves entry 2 there and leaves 2.
        t.blocks[i] = t.blocks[--t.count];
    }
    // Unmapping comes after the entry is gone; otherwise another Allocate could get this address
    // while the old entry still stood.
    detail::UnmapArray(block, freed.mapped);
    return true;
}

} // namespace engine::LargeBlocks
