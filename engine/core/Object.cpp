/*
 * Ties each object's slot to its construction and destruction, and numbers objects from 1 upward,
 * copies included.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
uint64_t NextInstanceId() {
    static uint64_t next = 1;
    return next++;
}
} // namespace

Object::Object() : m_slot(detail::AcquireSlot(*this)), m_id(NextInstanceId()) {}
Object::Object(const Object&) : Object() {}
Object::~Object() { detail::ReleaseSlot(m_slot.index); }

} // namespace engine
