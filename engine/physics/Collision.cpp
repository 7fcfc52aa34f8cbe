/*
 * Looks up the other side of a contact through collider and body pointers that it does not own,
 * and gives checked access to the contact points.
 */
#include "engine/physics/Collision.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

GameObject* Collision::GetGameObject() const noexcept {
    return m_collider != nullptr ? &m_collider->GetGameObject() : nullptr;
}

Transform* Collision::GetTransform() const noexcept {
    // The body comes first because it may sit on an ancestor of the collider's object.
    if (m_rigidbody != nullptr) return &m_rigidbody->GetTransform();
    return m_collider != nullptr ? &m_collider->GetTransform() : nullptr;
}

const ContactPoint& Collision::GetContact(int index) const {
    // Checked while still signed, since a negative index would become huge in the cast below.
    if (index < 0 || index >= GetContactCount()) {
        throw IndexOutOfRangeException(Format("Contact index {0} is outside 0..{1}.", index, GetContactCount() - 1));
    }
    return m_contacts[static_cast<size_t>(index)];
}

} // namespace engine
