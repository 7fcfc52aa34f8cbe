#pragma once
// The world: every scene object and component of a game, with the parts it owns: the routine
// scheduler, the scene set and the engine systems. One world is current at a time; the game's
// static services reach it through World::Current(). The frame itself is in WorldFrame.cpp, the
// lifecycle of a component in Lifecycle.h.
//
// One frame, in order:
//   1. frame start: a replacing scene load asked for earlier takes effect; input is sampled;
//      time advances
//   2. OnFirstFrame of components switched on since the last frame
//   3. fixed physics steps: every OnPhysicsStep, then the simulation and its notifications
//   4. OnFrame of every switched-on component; then the systems' after-frame work (tweens)
//   5. asynchronous scene operations that are due
//   6. routines resume
//   7. OnLateFrame
//   8. render
//   9. deferred destruction
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneSet.h"
#include "engine/core/Time.h"
#include "engine/core/WorldContext.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

// An engine facility living in a world (input, physics, audio, tweens, rendering). The application,
// the tools and the test harness add them up front in phase order (engine/systems/EngineSystems.h);
// the world calls their hooks in that order.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void OnBeginFrame() {}
    // After every OnPhysicsStep of one fixed step: simulate and hand out notifications.
    virtual void OnSimulate(float /*fixedDeltaSeconds*/) {}
    virtual void OnAfterFrame() {}
    virtual void OnAfterLateFrame() {}
    virtual void OnRender() {}
    virtual void OnEndFrame() {}
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    [[nodiscard]] static World& Current();
    [[nodiscard]] static World* CurrentOrNull() noexcept;
    static void SetCurrent(World* world) noexcept;

    // --- objects ---------------------------------------------------------------------------
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // A template object: kept out of every scene and every lifecycle step; Instantiate copies it.
    GameObject& CreateTemplate(std::string name, Transform* parent = nullptr);
    // Copies an object tree: components are copied and handles inside the copy that pointed into
    // the original tree point into the copy. Lifecycle steps run once the whole copy exists.
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);
    // Deferred to the end of the frame; until then the object is alive, still a child, still found.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // At once (authoring tools and scene unloads).
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);
    // The object (a root, or the root above it) survives replacing scene loads.
    void MarkSurvivor(GameObject& object);

    template <class T>
    [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    [[nodiscard]] GameObject* FindObject(std::string_view name) const;

    // Objects of every scene, in creation order (templates excluded).
    [[nodiscard]] std::vector<GameObject*> AllObjects() const;

    // Authoring mode: components are added without running any lifecycle step.
    void SetAuthoringMode(bool on) noexcept { m_authoring = on; }
    [[nodiscard]] bool AuthoringMode() const noexcept { return m_authoring; }

    // Runs `build` with lifecycle steps held back, then switches on every object it created,
    // object by object in creation order (scene loads and instantiation work this way).
    void Build(const std::function<void()>& build);

    // --- frame -----------------------------------------------------------------------------
    void Frame(float deltaSeconds);
    [[nodiscard]] TimeState& GetTime() noexcept { return m_time; }
    [[nodiscard]] const TimeState& GetTime() const noexcept { return m_time; }
    void SetRenderCallback(std::function<void()> render) { m_render = std::move(render); }

    // --- systems ---------------------------------------------------------------------------
    // Adds a system after those already there (its hooks run after theirs).
    template <class S, class... Args>
    S& AddSystem(Args&&... args);
    // Finds a system; one the world was not given is an error.
    template <class S>
    S& GetSystem();
    template <class S>
    [[nodiscard]] S* FindSystem() const;

    // --- parts -----------------------------------------------------------------------------
    [[nodiscard]] SceneSet& Scenes() noexcept { return m_scenes; }
    [[nodiscard]] const SceneSet& Scenes() const noexcept { return m_scenes; }
    [[nodiscard]] RoutineScheduler& Routines() noexcept { return m_routines; }
    // Builds a scene at once (start-up and replacing loads).
    uint32_t LoadSceneNow(int buildIndex) { return m_scenes.LoadNow(buildIndex); }
    void SetActiveSceneHandle(uint32_t handle) noexcept { m_scenes.SetActiveHandle(handle); }
    [[nodiscard]] size_t RunningRoutineCount() const { return m_routines.RunningCount(); }
    // The game-wide state of this world (engine/core/WorldContext.h); destroyed with the world,
    // after its objects.
    [[nodiscard]] WorldContext& States() noexcept { return m_states; }

    // Runs a lifecycle step, logging (never propagating) what it throws.
    template <class F>
    static void Guard(const char* step, F&& call) noexcept {
        try {
            call();
        } catch (...) {
            LogStepException(step);
        }
    }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    // lifecycle
    void OnComponentAttached(Component& component);
    void ActivateObject(GameObject& object);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void OnActiveChanged(GameObject& object, bool nowActive);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void EndComponents(const std::vector<Component*>& components);
    void QueueFirstFrame(Component& component);
    void FlushDestroyed();
    void CollectGarbage();
    static void LogStepException(const char* step) noexcept;

    // frame phases (WorldFrame.cpp)
    void BeginFrame(float deltaSeconds);
    void RunFirstFrames();
    void RunPhysics();
    void RunFrameStep();
    void RunLateFrame();
    // Calls `step` on every running component of `list` that was there when the step began.
    void RunStep(const std::vector<Component*>& list, const char* name, void (Component::*step)());

    // `copyOf`: the object this one copies inside a tree-copy scope (its slots were reserved).
    GameObject& NewObject(std::string name, Transform* parent, bool asTemplate, const GameObject* copyOf = nullptr);
    // Reserves the copy's slot of every object of a subtree, its transform and components included.
    static void ReserveCopies(const GameObject& original, detail::TreeCopyScope& scope);
    GameObject& CopyTree(const GameObject& original, Transform* parent, detail::TreeCopyScope& scope);

    TimeState m_time;
    bool m_authoring = false;
    int m_buildDepth = 0;
    std::vector<Handle<GameObject>> m_pendingActivation;

    std::vector<std::unique_ptr<GameObject>> m_objects;  // live, in creation order
    std::vector<Component*> m_components;                // live, created components in creation order
    // The created components that have a step of their own, in creation order.
    std::vector<Component*> m_physicsSteppers;
    std::vector<Component*> m_framers;
    std::vector<Component*> m_lateFramers;
    std::vector<std::unique_ptr<GameObject>> m_graveyardObjects;
    std::vector<std::unique_ptr<Component>> m_graveyardComponents;
    std::vector<Handle<GameObject>> m_destroyQueue;
    std::vector<Handle<Component>> m_destroyComponentQueue;
    std::vector<Handle<Component>> m_firstFrameQueue;
    bool m_garbage = false;

    std::vector<std::pair<std::type_index, std::unique_ptr<WorldSystem>>> m_systems;
    RoutineScheduler m_routines{m_time};
    SceneSet m_scenes{*this};

    std::function<void()> m_render;
    // Emptied at the end of ~World while this world is still current; after that nothing reaches it.
    WorldContext m_states;
};

// Shorthands on the current world.
GameObject& CreateObject(std::string name, Transform* parent = nullptr);
GameObject& CreateTemplate(std::string name, Transform* parent = nullptr);
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
void Destroy(GameObject& object);
void Destroy(Component& component);
void DestroyImmediate(GameObject& object);
void DestroyImmediate(Component& component);
void DontDestroyOnLoad(GameObject& object);
template <class T>
[[nodiscard]] T* FindObjectOfType(bool includeInactive = false) {
    return World::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
[[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Current().FindObjectsOfType<T>(includeInactive);
}

template <class S, class... Args>
S& World::AddSystem(Args&&... args) {
    if (FindSystem<S>() != nullptr) throw InvalidOperationException("A world has one system of each kind.");
    auto system = std::make_unique<S>(std::forward<Args>(args)...);
    S& ref = *system;
    m_systems.emplace_back(std::type_index(typeid(S)), std::move(system));
    return ref;
}

template <class S>
S& World::GetSystem() {
    if (S* existing = FindSystem<S>()) return *existing;
    throw InvalidOperationException(std::string("The world has no ") + typeid(S).name() +
                                    "; a world's systems are added when it is made (AddEngineSystems).");
}

template <class S>
S* World::FindSystem() const {
    for (const auto& [type, system] : m_systems) {
        if (type == std::type_index(typeid(S))) return static_cast<S*>(system.get());
    }
    return nullptr;
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (const auto& object : m_objects) {
        if (object->IsTemplate() || !object->IsAlive()) continue;
        if (!includeInactive && !object->ActiveInHierarchy()) continue;
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (const auto& object : m_objects) {
        if (object->IsTemplate() || !object->IsAlive()) continue;
        if (!includeInactive && !object->ActiveInHierarchy()) continue;
        for (T* c : object->GetComponents<T>()) found.push_back(c);
    }
    return found;
}

} // namespace engine
