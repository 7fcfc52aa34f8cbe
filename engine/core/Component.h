#pragma once
// Base of every component. Scripted components derive from Behaviour. The order of the lifecycle
// steps is set out once, in Lifecycle.h.
#include "engine/core/Lifecycle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class World;
class Collision;
class Collider;

class Component : public Object {
public:
    ~Component() override;

    [[nodiscard]] GameObject& GetGameObject() const noexcept { return *m_gameObject; }
    [[nodiscard]] Transform& GetTransform() const noexcept;
    // The class name without namespace ("Blinker"); stable across runs.
    [[nodiscard]] std::string TypeName() const;
    // Whether this is a game script (a Behaviour) rather than an engine component.
    [[nodiscard]] virtual bool IsScripted() const noexcept { return false; }
    // Engine components that cannot be switched off (the transform) answer false.
    [[nodiscard]] virtual bool CanBeDisabled() const noexcept { return true; }

    [[nodiscard]] bool GetEnabled() const noexcept { return m_enabled; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsActiveAndEnabled() const noexcept;
    [[nodiscard]] bool IsSwitchedOn() const noexcept {
        return m_stage == LifecycleStage::SwitchedOn || m_stage == LifecycleStage::Running;
    }
    [[nodiscard]] LifecycleStage Stage() const noexcept { return m_stage; }

    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const;

    // Routines owned by this component. Starting runs the routine at once up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Named notifications: SendMessage(name) on the object calls every handler registered under
    // that name by its components. Register in OnCreated (handlers are not copied with the
    // component, since they capture it).
    void ListenMessage(std::string name, std::function<void(const std::any&)> handler);
    [[nodiscard]] bool HandlesMessage(std::string_view name) const;

    // Lifecycle steps. Public so the engine's systems can call them; game code leaves them to
    // the world.
    virtual void OnCreated() {}
    virtual void OnSwitchedOn() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnContactBegin(const Collision&) {}
    virtual void OnContactStay(const Collision&) {}
    virtual void OnContactEnd(const Collision&) {}
    virtual void OnZoneEnter(Collider&) {}
    virtual void OnZoneStay(Collider&) {}
    virtual void OnZoneExit(Collider&) {}
    virtual void OnSwitchedOff() {}
    virtual void OnDestroyed() {}
    virtual void OnEditorDraw() {}
    virtual void OnEditorDrawSelected() {}

    // The per-frame steps a component's class overrides; the world calls only those. The contact
    // and zone bits stand for any of their three steps: the physics tells only components that
    // have one of them.
    static constexpr uint8_t kPhysicsStep = 1, kFrame = 2, kLateFrame = 4, kContactSteps = 8, kZoneSteps = 16;
    // Whether the component's class overrides any of `steps` (a class not known to leave a step
    // alone counts as overriding it).
    [[nodiscard]] bool OverridesAny(uint8_t steps) const noexcept { return (m_steps & steps) != 0; }

protected:
    Component() = default;
    // Copies only the component's own settings; engine state (owner, lifecycle, routines) is
    // never copied.
    Component(const Component& other) : Object(other), m_enabled(other.m_enabled) {}
    Component& operator=(const Component&) = delete;

private:
    friend class World;
    friend class GameObject;
    friend class ComponentLifecycle;
    friend class RoutineScheduler;

    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    LifecycleStage m_stage = LifecycleStage::Attached;
    bool m_firstFrameQueued = false;
    uint8_t m_steps = kPhysicsStep | kFrame | kLateFrame | kContactSteps | kZoneSteps;
    bool m_pendingDestroy = false;
    int m_routineCount = 0;
    std::vector<std::pair<std::string, std::function<void(const std::any&)>>> m_messages;
    // Copies a component of the most derived type (set by AddComponent); null when not copyable.
    Component* (*m_cloner)(const Component&) = nullptr;
};

// A scripted component: the game's own behaviours derive from this.
class Behaviour : public Component {
public:
    [[nodiscard]] bool IsScripted() const noexcept override { return true; }

protected:
    Behaviour() = default;
    Behaviour(const Behaviour&) = default;
};

} // namespace engine
