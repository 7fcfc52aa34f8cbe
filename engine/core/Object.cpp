#include "engine/core/Object.h"

#include <atomic>

namespace engine {

namespace {
uint64_t NextInstanceId() {
    static uint64_t next = 1;
    return next++;
}
} // namespace

Object::Object() : m_life(std::make_shared<bool>(true)), m_id(NextInstanceId()) {}
Object::Object(const Object&) : Object() {}
Object::~Object() { *m_life = false; }

namespace detail {
HandleFixups*& ActiveFixups() {
    static HandleFixups* active = nullptr;
    return active;
}

void HandleBase::Retarget(Object* object) {
    void* target = (object && m_cast) ? m_cast(object) : nullptr;
    if (target == nullptr) return;
    m_object = object;
    m_target = target;
    m_life = object->LifeToken();
}
} // namespace detail

} // namespace engine
