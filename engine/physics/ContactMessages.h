#pragma once
// Lets a message named after a contact or zone step ("OnContactBegin" with an engine::Collision,
// "OnZoneEnter" with an engine::Collider*, ...) reach the components' own steps, as forwarders
// that pass contacts on to a parent rely on. The engine's systems install it with the physics.
#include <any>
#include <string_view>

namespace engine {

class Component;

// Answers whether `name` was such a step with the right argument (and so was delivered).
bool DeliverContactMessage(Component& component, std::string_view name, const std::any& argument);

} // namespace engine
