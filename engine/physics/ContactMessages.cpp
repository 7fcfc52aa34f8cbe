/*
 * Turns a message name and an untyped argument into a direct call on the component, answering
 * false when the name or the argument does not fit.
 */
#include "engine/physics/ContactMessages.h"

#include "engine/core/Component.h"
#include "engine/physics/Collision.h"

namespace engine {

bool DeliverContactMessage(Component& c, std::string_view name, const std::any& argument) {
    if (name.starts_with("OnContact")) {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing; the held
        // type must be exactly Collision.
        const auto* collision = std::any_cast<Collision>(&argument);
        if (collision == nullptr) return false;
        if (name == "OnContactBegin") c.OnContactBegin(*collision);
        else if (name == "OnContactStay") c.OnContactStay(*collision);
        else if (name == "OnContactEnd") c.OnContactEnd(*collision);
        else return false;
        return true;
    }
    if (name.starts_with("OnZone")) {
        Collider* const* other = std::any_cast<Collider*>(&argument);
        // Rejects a wrong type first, then a null collider, which could not be passed by
        // reference.
        if (other == nullptr || *other == nullptr) return false;
        if (name == "OnZoneEnter") c.OnZoneEnter(**other);
        else if (name == "OnZoneStay") c.OnZoneStay(**other);
        else if (name == "OnZoneExit") c.OnZoneExit(**other);
        else return false;
        return true;
    }
    return false;
}

} // namespace engine
