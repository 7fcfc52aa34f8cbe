// The tool's large `new`s (an import's lists and texts, megabytes) come from engine::LargeBlocks,
// mappings backed by huge pages where the system allows: an import touches megabytes of fresh
// memory once, and one fault per 4 KB page was a good part of its time. Smaller blocks, and all
// blocks when that is not to be had, are the C library's as before. The sanitizers keep their own
// allocator.
#include "engine/core/LargeBlocks.h"

#include <cstdlib>
#include <new>

#if !defined(__SANITIZE_ADDRESS__)

namespace {

void* Take(std::size_t bytes) {
    if (bytes >= engine::LargeBlocks::MIN_BYTES) {
        if (void* block = engine::LargeBlocks::Allocate(bytes)) return block;
    }
    for (;;) {
        if (void* block = std::malloc(bytes == 0 ? 1 : bytes)) return block;
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        handler();
    }
}

void Give(void* block) noexcept {
    if (block != nullptr && !engine::LargeBlocks::Free(block)) std::free(block);
}

} // namespace

void* operator new(std::size_t bytes) { return Take(bytes); }
void* operator new[](std::size_t bytes) { return Take(bytes); }
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    try {
        return Take(bytes);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
    try {
        return Take(bytes);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* block) noexcept { Give(block); }
void operator delete[](void* block) noexcept { Give(block); }
void operator delete(void* block, std::size_t) noexcept { Give(block); }
void operator delete[](void* block, std::size_t) noexcept { Give(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Give(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Give(block); }

#endif
