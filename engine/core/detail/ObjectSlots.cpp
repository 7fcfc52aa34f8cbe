/*
 * Maps slot indexes to live objects, with a generation per slot that tells a current handle from
 * an outdated one. Freed slots form a list threaded through the table, where index 0 means the
 * end. For a tree copy, a scope reserves slots up front, is sealed, then steers each new object
 * into its reserved slot, so handles can be redirected before their targets exist. The table and
 * the active scope are plain globals without locking.
 */
#include "engine/core/detail/ObjectSlots.h"

#include "engine/core/Object.h"

#include <algorithm>
#include <cstring>

namespace engine::detail {

namespace {
// Slot 0 stays here for good: its generation matches no handle, so none reads as none.
constinit ObjectSlot s_firstSlots[1] = {{nullptr, SLOT_RESERVED, 0}};

uint32_t TakeSlot() {
    ObjectSlotTable& table = s_objectSlots;
    if (table.freeHead != 0) {
        const uint32_t index = table.freeHead;
        table.freeHead = table.slots[index].nextFree;
        table.slots[index].nextFree = 0;
        return index;
    }
    if (table.count == table.capacity) {
        // Capacity goes 1, 256, 512 and so on. Growth moves the array, so references into it die
        // while indexes stay valid.
        const uint32_t capacity = table.capacity < 256 ? 256 : table.capacity * 2;
        auto* grown = new ObjectSlot[capacity];
        std::memcpy(grown, table.slots, sizeof(ObjectSlot) * table.count);
        if (table.slots != s_firstSlots) delete[] table.slots;
        table.slots = grown;
        table.capacity = capacity;
    }
    const uint32_t index = table.count++;
    table.slots[index] = {nullptr, 1, 0};
    return index;
}

void FreeSlot(uint32_t index) noexcept {
    ObjectSlot& slot = s_objectSlots.slots[index];
    slot.object = nullptr;
    // A slot whose generations ran out is never handed out again, so no old handle can match.
    if (slot.generation >= SLOT_RESERVED) return;
    slot.nextFree = s_objectSlots.freeHead;
    s_objectSlots.freeHead = index;
}
} // namespace

constinit ObjectSlotTable s_objectSlots{s_firstSlots, 1, 1, 0};
TreeCopyScope* s_activeTreeCopy = nullptr;

SlotId AcquireSlot(Object& object) {
    if (TreeCopyScope* scope = s_activeTreeCopy; scope != nullptr && scope->m_claimNext != 0) {
        const uint32_t index = scope->m_claimNext;
        // One claim serves one object; others constructed meanwhile take ordinary slots.
        scope->m_claimNext = 0;
        ObjectSlot& slot = s_objectSlots.slots[index];
        if (slot.generation & SLOT_RESERVED) {
            slot.generation &= ~SLOT_RESERVED;
            slot.object = &object;
            return {index, slot.generation};
        }
    }
    const uint32_t index = TakeSlot();
    ObjectSlot& slot = s_objectSlots.slots[index];
    slot.object = &object;
    return {index, slot.generation};
}

void RetireSlot(uint32_t index) noexcept {
    ObjectSlot& slot = s_objectSlots.slots[index];
    // Raising the generation outdates every handle given out so far: 1 becomes 2, with any
    // reservation dropped. The object pointer stays until the slot is freed.
    slot.generation = (slot.generation & ~SLOT_RESERVED) + 1;
}

void ReleaseSlot(uint32_t index) noexcept {
    RetireSlot(index);
    FreeSlot(index);
}

// ---------------------------------------------------------------------------------------------
// tree copies

TreeCopyScope::TreeCopyScope() : m_previous(s_activeTreeCopy) {
    m_entries.reserve(64); // a shipped prefab's objects and components, in one allocation
    s_activeTreeCopy = this;
}

TreeCopyScope::~TreeCopyScope() {
    s_activeTreeCopy = m_previous;
    for (const Entry& entry : m_entries) {
        // Still reserved means no object claimed it; releasing it also outdates handles already
        // redirected there.
        if (s_objectSlots.slots[entry.copyIndex].generation & SLOT_RESERVED) ReleaseSlot(entry.copyIndex);
    }
}

void TreeCopyScope::Reserve(const Object& source) {
    const SlotId id = source.HandleSlot();
    const uint32_t index = TakeSlot();
    ObjectSlot& slot = s_objectSlots.slots[index];
    // Recorded before the flag is set, so it equals the generation the slot has once claimed.
    m_entries.push_back({id.index, id.generation, index, slot.generation});
    slot.generation |= SLOT_RESERVED;
}

// Needed after the last Reserve and before any look-up, because Find is a binary search.
void TreeCopyScope::Seal() {
    std::sort(m_entries.begin(), m_entries.end(),
              [](const Entry& a, const Entry& b) { return a.sourceIndex < b.sourceIndex; });
}

void TreeCopyScope::ClaimNextFor(const Object& source) {
    const Entry* entry = Find(source.HandleSlot().index);
    // Zero, for a source outside the tree, makes AcquireSlot take an ordinary slot.
    m_claimNext = entry != nullptr ? entry->copyIndex : 0;
}

const TreeCopyScope::Entry* TreeCopyScope::Find(uint32_t sourceIndex) const noexcept {
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), sourceIndex,
                               [](const Entry& e, uint32_t index) { return e.sourceIndex < index; });
    return (it != m_entries.end() && it->sourceIndex == sourceIndex) ? &*it : nullptr;
}

// Requires an active scope. With source slot 5 at generation 3 copied to slot 9 at generation 1,
// {5, 3} becomes {9, 1}, while an outdated {5, 2} and handles to objects outside the tree stay as
// they are.
void MapIntoCopy(SlotId& id) noexcept {
    const TreeCopyScope::Entry* entry = s_activeTreeCopy->Find(id.index);
    if (entry == nullptr || entry->sourceGeneration != id.generation) return;
    id = {entry->copyIndex, entry->copyGeneration};
}

} // namespace engine::detail
