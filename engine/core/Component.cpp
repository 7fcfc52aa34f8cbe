/*
 * Implements what components share: switching on and off, the type name, routines and named
 * messages. Transform and routine calls reach through the owning game object without checking for
 * it, so they need an attached component; SetEnabled and IsActiveAndEnabled also work without an
 * owner.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const noexcept { return m_gameObject->GetTransform(); }

std::string Component::TypeName() const {
    int status = 0;
    const char* mangled = typeid(*this).name();
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string full = (status == 0 && demangled) ? demangled : mangled;
    // The demangler allocates its result with malloc, so it is freed here after the copy; freeing
    // null does nothing.
    std::free(demangled);
    // Drop template arguments, then the namespaces.
    if (auto lt = full.find('<'); lt != std::string::npos) full.erase(lt);
    // Template arguments must go first: "game::Box<game::Item>" becomes "Box", while cutting at
    // the last "::" first would leave "Item>".
    if (auto colon = full.rfind("::"); colon != std::string::npos) full.erase(0, colon + 2);
    return full;
}

void Component::SetEnabled(bool enabled) {
    // An unchanged value stops here, so the world is not told twice.
    if (!CanBeDisabled() || m_enabled == enabled) return;
    m_enabled = enabled;
    // Without an owner only the flag is kept.
    if (m_gameObject == nullptr) return;
    World& world = m_gameObject->GetWorld();
    if (enabled) {
        world.ActivateComponent(*this);
    } else {
        world.DeactivateComponent(*this);
    }
}

bool Component::IsActiveAndEnabled() const noexcept {
    return m_enabled && m_gameObject != nullptr && m_gameObject->ActiveInHierarchy() && IsAlive();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return m_gameObject->GetWorld().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) { m_gameObject->GetWorld().Routines().Stop(handle); }

void Component::StopAllRoutines() { m_gameObject->GetWorld().Routines().StopAllOf(*this); }

void Component::ListenMessage(std::string name, std::function<void(const std::any&)> handler) {
    m_messages.emplace_back(std::move(name), std::move(handler));
}

bool Component::HandlesMessage(std::string_view name) const {
    for (const auto& [messageName, handler] : m_messages) {
        if (messageName == name) return true;
    }
    return false;
}

} // namespace engine
