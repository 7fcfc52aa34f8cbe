#pragma once
// A scene object: a name, an active flag, a transform and an ordered list of components (the
// transform first). Objects are created and destroyed through the world.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Transform;
class World;
class Scene;

class GameObject final : public Object {
public:
    GameObject(const GameObject&) = delete; // copy through Instantiate
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    [[nodiscard]] const std::string& GetName() const noexcept { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    [[nodiscard]] bool ActiveSelf() const noexcept { return m_activeSelf; }
    [[nodiscard]] bool ActiveInHierarchy() const noexcept;
    // Setting the value the object already has does nothing.
    void SetActive(bool active);

    // Physics layer (0..31), matched against ray-cast layer masks.
    [[nodiscard]] int GetLayer() const noexcept { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    [[nodiscard]] const std::string& GetTag() const noexcept { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }

    [[nodiscard]] Transform& GetTransform() const noexcept { return *m_transform; }
    [[nodiscard]] World& GetWorld() const noexcept { return *m_world; }
    [[nodiscard]] Scene GetScene() const;
    [[nodiscard]] bool IsTemplate() const noexcept { return m_template; }
    // Destroy was called; the object lives until the end of the frame.
    [[nodiscard]] bool IsPendingDestroy() const noexcept { return m_pendingDestroy; }

    // Adds a component. Outside authoring mode and scene building, runs OnCreated and, when the
    // object is active and the component enabled, OnSwitchedOn before returning.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const;
    // Self first, then children depth first; inactive objects only when asked.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Self first, then each parent in turn.
    template <class T>
    [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    [[nodiscard]] std::vector<Component*> GetAllComponents() const;
    // Calls `visit(Component&)` for each component in order, without copying the list: the visit
    // must not add or remove components (collect handles and act on them afterwards instead).
    template <class Visit>
    void ForEachComponent(Visit&& visit) const {
        for (const auto& c : m_components) visit(*c);
    }
    [[nodiscard]] size_t ComponentCount() const noexcept { return m_components.size(); }

    // Calls every handler registered under `name` by this object's components; none handling
    // it is not an error. The contact and zone step names ("OnContactBegin" with an
    // engine::Collision, "OnZoneEnter" with an engine::Collider*, ...) also reach the
    // components' own steps.
    void SendMessage(std::string_view name, const std::any& argument = {});

    // How a message named after a component's own step reaches that step (the contact and zone
    // steps, whose arguments a module above this one defines and installs); answers whether it did.
    using StepMessageDelivery = bool (*)(Component&, std::string_view, const std::any&);
    static void SetStepMessageDelivery(StepMessageDelivery deliver) noexcept;

private:
    friend class World;
    friend class Transform;
    friend class SceneSet;
    GameObject(World& world, std::string name);

    void AttachComponent(std::unique_ptr<Component> component);
    void ForSelfAndDescendants(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;

    World* m_world;
    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_template = false;
    bool m_pendingDestroy = false;
    bool m_destroyed = false;
    uint32_t m_scene = 0;
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
};

} // namespace engine

#include "engine/core/GameObject.inl"
