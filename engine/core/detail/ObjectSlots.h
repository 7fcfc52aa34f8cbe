#pragma once
// The slot table behind object handles. Every live world object owns one slot; a handle is the
// slot's index plus the generation it had when the handle was made, so a handle is a plain value
// that reads as none as soon as the slot's generation moves on (the object was destroyed, or the
// slot went to a newer object). Slot 0 is never handed out: index 0 means none.
//
// The table belongs to the main thread, like every world object.
#include <cstdint>
#include <vector>

namespace engine {
class Object;
}

namespace engine::detail {

struct ObjectSlot {
    Object* object;
    uint32_t generation;
    uint32_t nextFree; // while free: the next free slot, 0 at the end
};

// A plain aggregate so it is ready before any static constructor runs; it grows and is never
// freed, so objects destroyed at exit still find it.
struct ObjectSlotTable {
    ObjectSlot* slots;
    uint32_t count;
    uint32_t capacity;
    uint32_t freeHead; // 0 when no slot is free
};
extern constinit ObjectSlotTable s_objectSlots;

// Generations of a live or free slot stay below this bit; a slot reserved for an object that
// is not built yet carries it, so a handle already pointing there reads as none until then.
inline constexpr uint32_t SLOT_RESERVED = 0x80000000u;

struct SlotId {
    uint32_t index = 0;
    uint32_t generation = 0;
};

// A slot for a new object: the one reserved for it when a tree copy asked for that, else a fresh one.
[[nodiscard]] SlotId AcquireSlot(Object& object);
// Ends the life of the slot's current owner: every handle to it reads as none from now on.
void RetireSlot(uint32_t index) noexcept;
// Retires the slot and gives it back for reuse; one whose generations ran out is kept out of use.
void ReleaseSlot(uint32_t index) noexcept;

// While a tree is copied (World::Instantiate), slots for the copies of every source object are
// reserved up front; a handle copied meanwhile that points at a source object is mapped, by
// value, to the copy's slot, and each copy claims its slot when it is built. The scope ends by
// giving back the slots of copies that were never built (a copy that threw).
class TreeCopyScope {
public:
    TreeCopyScope();
    ~TreeCopyScope();
    TreeCopyScope(const TreeCopyScope&) = delete; // owns reserved slots
    TreeCopyScope& operator=(const TreeCopyScope&) = delete;

    // Reserves the copy's slot of one source object; call for all of them before Seal.
    void Reserve(const Object& source);
    // Done reserving: the map is ready for lookups.
    void Seal();
    // The next world object constructed takes the slot reserved for `source`.
    void ClaimNextFor(const Object& source);

    struct Entry {
        uint32_t sourceIndex;
        uint32_t sourceGeneration;
        uint32_t copyIndex;
        uint32_t copyGeneration; // without the reserved bit
    };

private:
    friend void MapIntoCopy(SlotId& id) noexcept;
    friend SlotId AcquireSlot(Object& object);
    [[nodiscard]] const Entry* Find(uint32_t sourceIndex) const noexcept;

    std::vector<Entry> m_entries; // by source index once sealed
    uint32_t m_claimNext = 0; // copy slot the next constructed object takes, 0 for a fresh one
    TreeCopyScope* m_previous;
};
extern TreeCopyScope* s_activeTreeCopy;

// A handle being copied while a tree is copied: a live reference to a source object becomes one
// to its copy; anything else stays.
void MapIntoCopy(SlotId& id) noexcept;

} // namespace engine::detail
