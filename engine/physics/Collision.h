#pragma once
// What contact notifications carry, seen from the receiving side ("this").
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

class Collider;
class Rigidbody;
class Transform;
class GameObject;

struct ContactPoint {
    Vector3 point;               // world position (midway between the two surfaces)
    Vector3 normal;              // unit, pointing from the other collider toward this one
    float separation = 0.0f;     // distance between the surfaces; negative when overlapping
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

class Collision {
public:
    Collision() = default;
    Collision(Collider* other, Rigidbody* otherBody, std::vector<ContactPoint> contacts, const Vector3& relativeVelocity)
        : m_collider(other), m_rigidbody(otherBody), m_contacts(std::move(contacts)), m_relativeVelocity(relativeVelocity) {}

    // The other side.
    [[nodiscard]] Collider* GetCollider() const noexcept { return m_collider; }
    [[nodiscard]] Rigidbody* GetRigidbody() const noexcept { return m_rigidbody; }
    [[nodiscard]] GameObject* GetGameObject() const noexcept;
    // The other body's transform when it has one, else the other collider's.
    [[nodiscard]] Transform* GetTransform() const noexcept;

    // Deepest first (then by position), empty for an end notification.
    [[nodiscard]] const std::vector<ContactPoint>& GetContacts() const noexcept { return m_contacts; }
    [[nodiscard]] int GetContactCount() const noexcept { return static_cast<int>(m_contacts.size()); }
    // Throws IndexOutOfRangeException outside 0..GetContactCount()-1.
    [[nodiscard]] const ContactPoint& GetContact(int index) const;

    // The other body's velocity minus this body's, taken before the step that found the contact
    // (a side without a body counts as at rest).
    [[nodiscard]] Vector3 GetRelativeVelocity() const noexcept { return m_relativeVelocity; }

    // Hands the contact points' storage back, so that the physics can fill it again next time.
    [[nodiscard]] std::vector<ContactPoint> TakeContacts() && noexcept { return std::move(m_contacts); }

private:
    Collider* m_collider = nullptr;
    Rigidbody* m_rigidbody = nullptr;
    std::vector<ContactPoint> m_contacts;
    Vector3 m_relativeVelocity = Vector3::Zero();
};

} // namespace engine
