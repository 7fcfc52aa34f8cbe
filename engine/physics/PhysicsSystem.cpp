#include "engine/physics/PhysicsSystem.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace engine {

// Registration only for now; the simulation follows.
struct PhysicsSystem::Impl {
    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> colliders;
};

PhysicsSystem::PhysicsSystem() : m_impl(std::make_unique<Impl>()) {}

PhysicsSystem::~PhysicsSystem() {
    for (Rigidbody* b : m_impl->bodies) b->m_system = nullptr;
    for (Collider* c : m_impl->colliders) c->m_system = nullptr;
}

void PhysicsSystem::OnSimulate(float) {}

bool PhysicsSystem::Raycast(const Vector3&, const Vector3&, float, int, bool, RaycastHit&) { return false; }

std::vector<RaycastHit> PhysicsSystem::RaycastAll(const Vector3&, const Vector3&, float, int, bool) { return {}; }

int PhysicsSystem::BodyCount() const noexcept { return static_cast<int>(m_impl->bodies.size()); }
int PhysicsSystem::ColliderCount() const noexcept { return static_cast<int>(m_impl->colliders.size()); }

void PhysicsSystem::AddBody(Rigidbody& body) {
    if (body.m_system == this) return;
    body.m_system = this;
    m_impl->bodies.push_back(&body);
}

void PhysicsSystem::RemoveBody(Rigidbody& body) {
    if (body.m_system != this) return;
    body.m_system = nullptr;
    std::erase(m_impl->bodies, &body);
}

void PhysicsSystem::BodyChanged(Rigidbody&) {}

void PhysicsSystem::AddCollider(Collider& collider) {
    if (collider.m_system == this) return;
    collider.m_system = this;
    m_impl->colliders.push_back(&collider);
}

void PhysicsSystem::RemoveCollider(Collider& collider) {
    if (collider.m_system != this) return;
    collider.m_system = nullptr;
    std::erase(m_impl->colliders, &collider);
}

void PhysicsSystem::ColliderChanged(Collider&) {}

} // namespace engine
