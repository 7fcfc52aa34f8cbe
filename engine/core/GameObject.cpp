/*
 * Keeps an object's active state, owns its components and delivers messages to them. The active
 * state combines the object's own flag with those of its ancestors, and the world hears of changes
 * to that combined state. A message goes to the installed step delivery first, then to the
 * component's registered handlers.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : m_world(&world), m_name(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const noexcept {
    for (const Transform* t = m_transform; t != nullptr; t = t->GetParent()) {
        if (!t->GetGameObject().m_activeSelf) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    // Under an inactive parent the flag flips but both answers are false, so the world is not
    // told.
    bool was = ActiveInHierarchy();
    m_activeSelf = active;
    bool now = ActiveInHierarchy();
    if (was != now) m_world->OnActiveChanged(*this, now);
}

Scene GameObject::GetScene() const { return Scene(m_scene); }

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.m_gameObject = this;
    m_components.push_back(std::move(component));
    // Told last, once the component knows its object and is in the list. The reference outlives
    // the move above, which passes on ownership and leaves the component in place.
    m_world->OnComponentAttached(c);
}

std::vector<Component*> GameObject::GetAllComponents() const {
    std::vector<Component*> all;
    all.reserve(m_components.size());
    for (const auto& c : m_components) all.push_back(c.get());
    return all;
}

void GameObject::ForSelfAndDescendants(bool includeInactive,
                                       const std::function<bool(const GameObject&)>& visit) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    if (!visit(*this)) return;
    // Depth first, stopping at the first visit that answers false.
    struct Walker {
        bool includeInactive;
        const std::function<bool(const GameObject&)>& visit;
        bool Walk(const Transform& t) const {
            for (Transform* child : t.Children()) {
                const GameObject& o = child->GetGameObject();
                // The ancestors were checked at the start, so the child's own flag is enough.
                // Skipping it skips its whole subtree.
                if (!includeInactive && !o.ActiveSelf()) continue;
                if (!visit(o)) return false;
                if (!Walk(*child)) return false;
            }
            return true;
        }
    };
    Walker{includeInactive, visit}.Walk(*m_transform);
}

namespace {
GameObject::StepMessageDelivery s_stepMessages = nullptr;
} // namespace

void GameObject::SetStepMessageDelivery(StepMessageDelivery deliver) noexcept { s_stepMessages = deliver; }

void GameObject::SendMessage(std::string_view name, const std::any& argument) {
    // Handles, because a handler may destroy components or change the list during delivery; a
    // target that is gone answers null and is passed over.
    std::vector<Handle<Component>> targets;
    for (const auto& c : m_components) targets.emplace_back(c.get());
    for (const auto& target : targets) {
        Component* c = target.Get();
        if (c == nullptr) continue;
        if (s_stepMessages) World::Guard("SendMessage", [&] { s_stepMessages(*c, name, argument); });
        if (!c->HandlesMessage(name)) continue;
        for (const auto& [messageName, handler] : c->m_messages) {
            if (messageName == name) {
                auto call = handler;
                World::Guard("SendMessage", [&] { call(argument); });
            }
        }
    }
}

} // namespace engine
