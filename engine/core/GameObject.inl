#pragma once
// Template members of GameObject and Component.
#include "engine/core/Transform.h"

namespace engine {

namespace detail {
// Whether T (or a class between it and Component) overrides a step of the given signature; a step
// it cannot be seen to leave alone counts as overridden.
#define ENGINE_OVERRIDES_STEP(T, step, signature)                                           \
    [] {                                                                                    \
        if constexpr (requires { &T::step; })                                               \
            return !std::is_same_v<decltype(&T::step), signature>;                          \
        else                                                                                \
            return true;                                                                    \
    }()

template <class T>
constexpr uint8_t OverriddenSteps() {
    using Plain = void (Component::*)();
    using Contact = void (Component::*)(const Collision&);
    using Zone = void (Component::*)(Collider&);
    uint8_t steps = 0;
    if (ENGINE_OVERRIDES_STEP(T, OnPhysicsStep, Plain)) steps |= Component::kPhysicsStep;
    if (ENGINE_OVERRIDES_STEP(T, OnFrame, Plain)) steps |= Component::kFrame;
    if (ENGINE_OVERRIDES_STEP(T, OnLateFrame, Plain)) steps |= Component::kLateFrame;
    if (ENGINE_OVERRIDES_STEP(T, OnContactBegin, Contact) || ENGINE_OVERRIDES_STEP(T, OnContactStay, Contact) ||
        ENGINE_OVERRIDES_STEP(T, OnContactEnd, Contact)) {
        steps |= Component::kContactSteps;
    }
    if (ENGINE_OVERRIDES_STEP(T, OnZoneEnter, Zone) || ENGINE_OVERRIDES_STEP(T, OnZoneStay, Zone) ||
        ENGINE_OVERRIDES_STEP(T, OnZoneExit, Zone)) {
        steps |= Component::kZoneSteps;
    }
    return steps;
}
#undef ENGINE_OVERRIDES_STEP

template <class T>
Component* CloneComponent(const Component& source) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return new T(static_cast<const T&>(source));
    } else {
        return nullptr;
    }
}
} // namespace detail

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    component->m_cloner = &detail::CloneComponent<T>;
    component->m_steps = detail::OverriddenSteps<T>();
    AttachComponent(std::move(component));
    return ref;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : m_components) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : m_components) {
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    ForSelfAndDescendants(includeInactive, [&](const GameObject& o) {
        found = o.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    ForSelfAndDescendants(includeInactive, [&](const GameObject& o) {
        for (T* t : o.GetComponents<T>()) found.push_back(t);
        return true;
    });
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = m_transform; t != nullptr; t = t->GetParent()) {
        const GameObject& o = t->GetGameObject();
        if (!includeInactive && !o.ActiveInHierarchy()) continue;
        if (T* found = o.GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> found;
    for (const Transform* t = m_transform; t != nullptr; t = t->GetParent()) {
        const GameObject& o = t->GetGameObject();
        if (!includeInactive && !o.ActiveInHierarchy()) continue;
        for (T* c : o.GetComponents<T>()) found.push_back(c);
    }
    return found;
}

template <class T>
T* Component::GetComponent() const {
    return m_gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return m_gameObject->GetComponentInParent<T>(includeInactive);
}

} // namespace engine
