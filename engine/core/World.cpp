#include "engine/core/World.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

namespace {
World* s_current = nullptr;

// Every object of a subtree, parent before children, in child order.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out, bool onlyActiveSelf) {
    out.push_back(&root);
    for (Transform* child : root.GetTransform().Children()) {
        GameObject& o = child->GetGameObject();
        if (onlyActiveSelf && !o.ActiveSelf()) continue;
        CollectSubtree(o, out, onlyActiveSelf);
    }
}

struct FixupScope {
    detail::HandleFixups fixups;
    detail::HandleFixups* previous;
    FixupScope() : previous(detail::ActiveFixups()) { detail::ActiveFixups() = &fixups; }
    ~FixupScope() { detail::ActiveFixups() = previous; }
};
} // namespace

World::World() : m_input(std::make_unique<InputSystem>()) {
    if (s_current == nullptr) s_current = this;
}

World::~World() {
    World* previous = s_current;
    s_current = this;
    // Everything goes through its switch-off and destruction steps.
    std::vector<Handle<GameObject>> roots;
    for (auto& object : m_objects) {
        if (object->IsAlive() && object->GetTransform().GetParent() == nullptr) roots.emplace_back(object.get());
    }
    for (auto& root : roots) {
        if (GameObject* o = root.Get()) DestroyNow(*o);
    }
    for (auto& state : m_routines) EndRoutine(*state);
    m_routines.clear();
    m_systems.clear();
    m_objects.clear();
    m_graveyardObjects.clear();
    m_graveyardComponents.clear();
    s_current = (previous == this) ? nullptr : previous;
}

World& World::Current() {
    if (s_current == nullptr) throw InvalidOperationException("No world is current.");
    return *s_current;
}
World* World::CurrentOrNull() noexcept { return s_current; }
void World::SetCurrent(World* world) noexcept { s_current = world; }

void World::Guard(const char* step, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::Write(LogType::Exception, std::string("Unknown exception in ") + step);
    }
}

// ---------------------------------------------------------------------------------------------
// objects

GameObject& World::NewObject(std::string name, Transform* parent, bool asTemplate) {
    std::unique_ptr<GameObject> owned(new GameObject(*this, std::move(name)));
    GameObject& object = *owned;
    object.m_template = asTemplate || (parent && parent->GetGameObject().IsTemplate());
    auto transform = std::make_unique<Transform>();
    object.m_transform = transform.get();
    transform->m_gameObject = &object;
    transform->m_stage = LifecycleStage::SwitchedOff; // has no steps of its own
    object.m_components.push_back(std::move(transform));
    m_objects.push_back(std::move(owned));

    if (parent != nullptr) {
        object.m_transform->m_parent = parent;
        parent->m_children.push_back(object.m_transform);
        object.m_scene = parent->GetGameObject().m_scene;
    } else if (!object.m_template) {
        uint32_t scene = m_creationScene ? m_creationScene : m_activeScene;
        if (scene == 0 || FindScene(scene) == nullptr) {
            scene = NewScene(-1, "Untitled");
            FindScene(scene)->Loaded = true;
            m_activeScene = scene;
        }
        object.m_scene = scene;
        FindScene(scene)->Roots.push_back(&object);
    }
    if (m_buildDepth > 0 && !object.m_template) m_pendingActivation.emplace_back(&object);
    return object;
}

GameObject& World::CreateObject(std::string name, Transform* parent) { return NewObject(std::move(name), parent, false); }

GameObject& World::CreateTemplate(std::string name, Transform* parent) { return NewObject(std::move(name), parent, true); }

GameObject& World::CopyTree(const GameObject& original, Transform* parent,
                            std::vector<std::pair<const Object*, Object*>>& map) {
    GameObject& copy = NewObject(original.GetName(), parent, false);
    copy.m_activeSelf = original.m_activeSelf;
    copy.m_layer = original.m_layer;
    copy.m_tag = original.m_tag;
    const Transform& from = original.GetTransform();
    copy.m_transform->m_localPosition = from.m_localPosition;
    copy.m_transform->m_localRotation = from.m_localRotation;
    copy.m_transform->m_localScale = from.m_localScale;
    map.emplace_back(&original, &copy);
    map.emplace_back(&from, copy.m_transform);
    for (const auto& component : original.m_components) {
        if (component.get() == original.m_transform) continue;
        Component* clone = component->m_cloner ? component->m_cloner(*component) : nullptr;
        if (clone == nullptr) {
            throw InvalidOperationException("The component " + component->TypeName() + " on '" + original.GetName() +
                                            "' cannot be copied.");
        }
        clone->m_cloner = component->m_cloner;
        map.emplace_back(component.get(), clone);
        copy.AttachComponent(std::unique_ptr<Component>(clone));
    }
    for (Transform* child : from.Children()) CopyTree(child->GetGameObject(), copy.m_transform, map);
    return copy;
}

GameObject& World::Instantiate(const GameObject& original, Transform* parent) {
    GameObject* result = nullptr;
    Build([&] {
        std::vector<std::pair<const Object*, Object*>> map;
        FixupScope scope;
        result = &CopyTree(original, parent, map);
        detail::ActiveFixups() = scope.previous;
        for (detail::HandleBase* handle : scope.fixups.handles) {
            Object* target = handle->GetObject();
            if (target == nullptr) continue;
            for (const auto& [from, to] : map) {
                if (from == target) {
                    handle->Retarget(to);
                    break;
                }
            }
        }
    });
    return *result;
}

GameObject& World::Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                               Transform* parent) {
    GameObject* result = nullptr;
    Build([&] {
        result = &Instantiate(original, parent);
        result->GetTransform().SetPositionAndRotation(position, rotation);
    });
    return *result;
}

void World::Build(const std::function<void()>& build) {
    ++m_buildDepth;
    try {
        build();
    } catch (...) {
        --m_buildDepth;
        if (m_buildDepth == 0) m_pendingActivation.clear();
        throw;
    }
    --m_buildDepth;
    if (m_buildDepth > 0) return;
    std::vector<Handle<GameObject>> pending;
    pending.swap(m_pendingActivation);
    for (const auto& handle : pending) {
        GameObject* object = handle.Get();
        if (object == nullptr || object->IsTemplate() || m_authoring) continue;
        if (object->ActiveInHierarchy()) ActivateObject(*object);
    }
}

void World::OnComponentAttached(Component& component) {
    GameObject& object = component.GetGameObject();
    if (object.IsTemplate() || m_authoring) return;
    if (m_buildDepth > 0) {
        if (m_pendingActivation.empty() || m_pendingActivation.back().Get() != &object) {
            m_pendingActivation.emplace_back(&object);
        }
        return;
    }
    if (object.ActiveInHierarchy()) ActivateComponent(component);
}

void World::ActivateObject(GameObject& object) {
    std::vector<Handle<Component>> components;
    components.reserve(object.m_components.size());
    for (auto& c : object.m_components) components.emplace_back(c.get());
    for (auto& handle : components) {
        if (Component* c = handle.Get()) ActivateComponent(*c);
    }
}

void World::ActivateComponent(Component& c) {
    GameObject& object = c.GetGameObject();
    if (m_authoring || object.IsTemplate() || !c.IsAlive() || c.m_pendingDestroy) return;
    if (m_buildDepth > 0 || !object.ActiveInHierarchy()) return;
    if (c.m_stage == LifecycleStage::Attached) {
        m_components.push_back(&c);
        ComponentLifecycle::Apply(c, LifecycleStep::Create);
    }
    if (c.m_enabled && c.IsAlive() && object.ActiveInHierarchy() && ComponentLifecycle::Apply(c, LifecycleStep::SwitchOn) &&
        c.m_stage == LifecycleStage::SwitchedOn) {
        QueueFirstFrame(c);
    }
}

void World::DeactivateComponent(Component& c) { ComponentLifecycle::Apply(c, LifecycleStep::SwitchOff); }

void World::QueueFirstFrame(Component& c) {
    if (c.m_firstFrameQueued) return;
    c.m_firstFrameQueued = true;
    m_firstFrameQueue.emplace_back(&c);
}

void World::OnActiveChanged(GameObject& object, bool nowActive) {
    if (m_authoring || object.IsTemplate() || m_buildDepth > 0) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree, true);
    std::vector<Handle<GameObject>> handles(subtree.begin(), subtree.end());
    for (auto& handle : handles) {
        GameObject* o = handle.Get();
        if (o == nullptr || o->ActiveInHierarchy() != nowActive) continue;
        if (nowActive) {
            ActivateObject(*o);
        } else {
            std::vector<Handle<Component>> components;
            for (auto& c : o->m_components) components.emplace_back(c.get());
            for (auto& ch : components) {
                Component* c = ch.Get();
                if (c == nullptr) continue;
                StopRoutinesOf(*c);
                DeactivateComponent(*c);
            }
        }
    }
}

void World::Destroy(GameObject& object) {
    if (object.m_pendingDestroy || object.m_destroyed) return;
    object.m_pendingDestroy = true;
    m_destroyQueue.emplace_back(&object);
}

void World::Destroy(Component& component) {
    if (&component == component.GetGameObject().m_transform) {
        Log::Error("Can't destroy Transform component. If you want to destroy the game object, please call 'Destroy' on the game object instead.");
        return;
    }
    if (component.m_pendingDestroy || !component.IsAlive()) return;
    component.m_pendingDestroy = true;
    m_destroyComponentQueue.emplace_back(&component);
}

void World::DestroyImmediate(GameObject& object) { DestroyNow(object); }

void World::DestroyImmediate(Component& component) {
    if (&component == component.GetGameObject().m_transform) return;
    DestroyComponentNow(component);
}

void World::DestroyNow(GameObject& object) {
    if (object.m_destroyed) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree, false);
    std::vector<Component*> components;
    for (GameObject* o : subtree) {
        o->m_pendingDestroy = true;
        for (const auto& c : o->m_components) components.push_back(c.get());
    }
    EndComponents(components);
    Transform& t = object.GetTransform();
    if (t.m_parent != nullptr) {
        std::erase(t.m_parent->m_children, &t);
        t.m_parent = nullptr;
    } else {
        RemoveFromRoots(object);
    }
    for (GameObject* o : subtree) {
        o->m_destroyed = true;
        o->MarkDestroyed();
    }
    m_garbage = true;
}

// Every component is switched off before any is destroyed; their routines end with them.
void World::EndComponents(const std::vector<Component*>& components) {
    for (Component* c : components) {
        if (!c->IsAlive()) continue;
        StopRoutinesOf(*c);
        ComponentLifecycle::Apply(*c, LifecycleStep::SwitchOff);
    }
    for (Component* c : components) {
        if (!c->IsAlive()) continue;
        c->m_pendingDestroy = true;
        ComponentLifecycle::Apply(*c, LifecycleStep::Destroy);
        StopRoutinesOf(*c);
        c->MarkDestroyed();
    }
}

void World::DestroyComponentNow(Component& c) {
    if (!c.IsAlive()) return;
    c.m_pendingDestroy = true;
    EndComponents({&c});
    auto& list = c.GetGameObject().m_components;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &c) {
            m_graveyardComponents.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    }
    m_garbage = true;
}

void World::FlushDestroyed() {
    while (!m_destroyQueue.empty() || !m_destroyComponentQueue.empty()) {
        std::vector<Handle<Component>> components;
        components.swap(m_destroyComponentQueue);
        for (auto& handle : components) {
            if (Component* c = handle.Get()) DestroyComponentNow(*c);
        }
        std::vector<Handle<GameObject>> objects;
        objects.swap(m_destroyQueue);
        for (auto& handle : objects) {
            if (GameObject* o = handle.Get()) DestroyNow(*o);
        }
    }
}

void World::CollectGarbage() {
    if (!m_garbage) return;
    m_garbage = false;
    std::erase_if(m_components, [](Component* c) { return !c->IsAlive(); });
    for (auto& object : m_objects) {
        if (object->m_destroyed) m_graveyardObjects.push_back(std::move(object));
    }
    std::erase_if(m_objects, [](const std::unique_ptr<GameObject>& o) { return o == nullptr; });
    m_graveyardObjects.clear();
    m_graveyardComponents.clear();
}

void World::MarkSurvivor(GameObject& object) {
    GameObject& root = object.GetTransform().Root().GetGameObject();
    if (root.IsTemplate()) return;
    if (m_survivorScene == 0) {
        m_survivorScene = NewScene(-1, "DontDestroyOnLoad");
        SceneData* s = FindScene(m_survivorScene);
        s->Loaded = true;
        s->IsSurvivorScene = true;
    }
    if (root.m_scene == m_survivorScene) return;
    RemoveFromRoots(root);
    PlaceInScene(root, m_survivorScene);
}

GameObject* World::FindObject(std::string_view name) const {
    for (const auto& object : m_objects) {
        if (object->IsAlive() && !object->IsTemplate() && object->ActiveInHierarchy() && object->GetName() == name) {
            return object.get();
        }
    }
    return nullptr;
}

std::vector<GameObject*> World::AllObjects() const {
    std::vector<GameObject*> all;
    for (const auto& object : m_objects) {
        if (object->IsAlive() && !object->IsTemplate()) all.push_back(object.get());
    }
    return all;
}

// ---------------------------------------------------------------------------------------------
// scenes

uint32_t World::NewScene(int buildIndex, std::string name) {
    auto scene = std::make_unique<SceneData>();
    scene->Handle = m_nextSceneHandle++;
    scene->BuildIndex = buildIndex;
    scene->Name = std::move(name);
    uint32_t handle = scene->Handle;
    m_scenes.push_back(std::move(scene));
    return handle;
}

SceneData* World::FindScene(uint32_t handle) const {
    if (handle == 0) return nullptr;
    for (const auto& scene : m_scenes) {
        if (scene->Handle == handle) return scene.get();
    }
    return nullptr;
}

std::vector<SceneData*> World::LoadedScenes() const {
    std::vector<SceneData*> loaded;
    for (const auto& scene : m_scenes) {
        if (scene->Loaded && !scene->IsSurvivorScene) loaded.push_back(scene.get());
    }
    return loaded;
}

void World::RemoveFromRoots(GameObject& object) {
    if (SceneData* scene = FindScene(object.m_scene)) std::erase(scene->Roots, &object);
}

// Sets the scene of an object and its subtree; a root is appended to the scene's roots.
void World::PlaceInScene(GameObject& object, uint32_t scene) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree, false);
    for (GameObject* o : subtree) o->m_scene = scene;
    if (object.GetTransform().GetParent() == nullptr) {
        if (SceneData* s = FindScene(scene)) {
            if (std::find(s->Roots.begin(), s->Roots.end(), &object) == s->Roots.end()) s->Roots.push_back(&object);
        }
    }
}

void World::BuildScene(SceneData& scene) {
    const SceneManager::Factory* factory = SceneManager::FindFactory(scene.BuildIndex);
    uint32_t previous = m_creationScene;
    m_creationScene = scene.Handle;
    try {
        if (factory) Build(*factory);
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
    m_creationScene = previous;
    scene.Loaded = true;
}

uint32_t World::LoadSceneNow(int buildIndex) {
    if (!SceneManager::IsRegistered(buildIndex)) {
        Log::Error(Format("Scene with build index {0} couldn't be loaded because it has not been added to the build settings.", buildIndex));
        return 0;
    }
    uint32_t handle = NewScene(buildIndex, SceneManager::SceneName(buildIndex));
    if (m_activeScene == 0 || FindScene(m_activeScene) == nullptr) m_activeScene = handle;
    BuildScene(*FindScene(handle));
    return handle;
}

void World::DestroySceneObjects(SceneData& scene) {
    std::vector<Handle<GameObject>> roots(scene.Roots.begin(), scene.Roots.end());
    for (auto& root : roots) {
        if (GameObject* o = root.Get()) DestroyNow(*o);
    }
}

void World::RequestReplacingLoad(int buildIndex) {
    if (!SceneManager::IsRegistered(buildIndex)) {
        Log::Error(Format("Scene with build index {0} couldn't be loaded because it has not been added to the build settings.", buildIndex));
        return;
    }
    m_pendingReplace = buildIndex;
}

std::shared_ptr<AsyncOperation> World::StartAdditiveLoad(int buildIndex) {
    if (!SceneManager::IsRegistered(buildIndex)) {
        Log::Error(Format("Scene with build index {0} couldn't be loaded because it has not been added to the build settings.", buildIndex));
        return nullptr;
    }
    uint32_t handle = NewScene(buildIndex, SceneManager::SceneName(buildIndex));
    auto op = std::make_shared<AsyncOperation>(AsyncOperation::Kind::Load, buildIndex, handle, m_time.FrameCount);
    m_operations.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> World::StartUnload(uint32_t sceneHandle) {
    SceneData* scene = FindScene(sceneHandle);
    if (scene == nullptr || !scene->Loaded || scene->IsSurvivorScene) {
        Log::Error("Scene to unload is invalid");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>(AsyncOperation::Kind::Unload, scene->BuildIndex, sceneHandle,
                                               m_time.FrameCount);
    m_operations.push_back(op);
    return op;
}

void World::RunSceneOperations() {
    auto operations = m_operations;
    for (auto& op : operations) {
        if (op->m_done || m_time.FrameCount <= op->m_startFrame) continue;
        SceneData* scene = FindScene(op->m_scene);
        if (op->m_kind == AsyncOperation::Kind::Load) {
            if (scene) BuildScene(*scene);
        } else if (scene) {
            DestroySceneObjects(*scene);
            scene->Loaded = false;
            if (m_activeScene == scene->Handle) {
                auto loaded = LoadedScenes();
                m_activeScene = loaded.empty() ? 0 : loaded.front()->Handle;
            }
        }
        op->m_done = true;
    }
    std::erase_if(m_operations, [](const std::shared_ptr<AsyncOperation>& op) { return op->m_done; });
    std::erase_if(m_scenes, [this](const std::unique_ptr<SceneData>& s) {
        bool pending = std::any_of(m_operations.begin(), m_operations.end(),
                                   [&](const auto& op) { return op->m_scene == s->Handle; });
        return !s->Loaded && !pending;
    });
}

// ---------------------------------------------------------------------------------------------
// routines

RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (!owner.IsAlive() || !owner.GetGameObject().ActiveInHierarchy()) {
        Log::Error(Format("Coroutine couldn't be started because the the game object '{0}' is inactive!",
                          owner.GetGameObject().GetName()));
        return {};
    }
    auto state = std::make_shared<detail::RoutineState>();
    auto handle = routine.Release();
    handle.promise().state = state.get();
    state->handle = handle;
    state->owner = &owner;
    state->id = m_nextRoutineId++;
    ++owner.m_routineCount;
    m_routines.push_back(state);
    RunRoutineStep(*state);
    return RoutineHandle(state);
}

void World::StartChildRoutine(detail::RoutineState& parent, Routine child) {
    if (!child.Valid()) return;
    auto state = std::make_shared<detail::RoutineState>();
    auto handle = child.Release();
    handle.promise().state = state.get();
    state->handle = handle;
    state->owner = parent.owner;
    state->id = m_nextRoutineId++;
    if (state->owner) ++state->owner->m_routineCount;
    parent.child = state;
    m_routines.push_back(state);
    RunRoutineStep(*state);
}

void World::RunRoutineStep(detail::RoutineState& state) {
    if (state.done) return;
    state.running = true;
    state.wait = detail::WaitKind::None;
    state.awaited.reset();
    state.operation.reset();
    state.handle.resume();
    state.running = false;
    if (state.error) {
        try {
            std::rethrow_exception(state.error);
        } catch (const std::exception& e) {
            Log::Exception(e);
        } catch (...) {
            Log::Write(LogType::Exception, "Unknown exception in a routine");
        }
        state.error = nullptr;
        EndRoutine(state);
        return;
    }
    if (state.handle.done() || state.stopRequested) EndRoutine(state);
    if (state.done) ResumeWaitersOf(state);
}

// A routine that awaits another goes on in the same frame, right after the awaited one ends.
void World::ResumeWaitersOf(const detail::RoutineState& ended) {
    for (size_t i = 0; i < m_routines.size(); ++i) {
        const auto& candidate = *m_routines[i];
        if (candidate.done || candidate.running || candidate.wait != detail::WaitKind::Routine) continue;
        if (candidate.awaited.get() != &ended) continue;
        auto waiter = m_routines[i]; // a resumed waiter may start routines
        waiter->child.reset();
        RunRoutineStep(*waiter);
    }
}

void World::EndRoutine(detail::RoutineState& state) {
    if (state.done) return;
    state.done = true;
    if (state.child) {
        auto child = state.child;
        state.child.reset();
        if (child->running) {
            child->stopRequested = true;
        } else {
            EndRoutine(*child);
        }
    }
    if (state.handle) {
        auto h = state.handle;
        state.handle = nullptr;
        h.destroy();
    }
    if (state.owner) --state.owner->m_routineCount;
    state.awaited.reset();
    state.operation.reset();
}

void World::StopRoutine(const RoutineHandle& handle) {
    auto state = handle.State();
    if (!state || state->done) return;
    if (state->running) {
        state->stopRequested = true;
    } else {
        EndRoutine(*state);
    }
}

void World::StopRoutinesOf(const Component& owner) {
    if (owner.m_routineCount <= 0) return;
    auto routines = m_routines;
    for (auto& state : routines) {
        if (state->owner != &owner || state->done) continue;
        if (state->running) {
            state->stopRequested = true;
        } else {
            EndRoutine(*state);
        }
    }
}

size_t World::RunningRoutineCount() const {
    return static_cast<size_t>(std::count_if(m_routines.begin(), m_routines.end(), [](const auto& s) { return !s->done; }));
}

bool World::RoutineReady(const detail::RoutineState& state) const {
    using detail::WaitKind;
    switch (state.wait) {
    case WaitKind::Frame: return state.frameIssued < m_time.FrameCount;
    case WaitKind::ScaledSeconds: return state.frameIssued < m_time.FrameCount && m_time.Time >= state.until;
    case WaitKind::RealSeconds: return state.frameIssued < m_time.FrameCount && m_time.UnscaledTime >= state.until;
    case WaitKind::Routine: return !state.awaited || state.awaited->done;
    case WaitKind::Operation: return !state.operation || state.operation->IsDone();
    case WaitKind::None: return false;
    }
    return false;
}

void World::RunRoutines() {
    auto routines = m_routines;
    for (auto& state : routines) {
        if (state->done || state->running || !RoutineReady(*state)) continue;
        state->child.reset();
        RunRoutineStep(*state);
    }
    std::erase_if(m_routines, [](const auto& s) { return s->done; });
}

// ---------------------------------------------------------------------------------------------
// frame

void World::Frame(float deltaSeconds) {
    World* previous = s_current;
    s_current = this;
    BeginFrame(deltaSeconds);
    RunFirstFrames();
    RunPhysics();
    RunFrameStep();
    RunSceneOperations();
    RunRoutines();
    RunLateFrame();
    for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i].second->OnRender();  // a step may add a system
    if (m_render) Guard("Render", m_render);
    for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i].second->OnEndFrame();  // a step may add a system
    FlushDestroyed();
    CollectGarbage();
    if (previous != nullptr) s_current = previous;
}

void World::BeginFrame(float deltaSeconds) {
    if (deltaSeconds < 0.0f) deltaSeconds = 0.0f;
    ++m_time.FrameCount;
    m_time.UnscaledDeltaTime = deltaSeconds;
    m_time.UnscaledTime += deltaSeconds;
    m_time.DeltaTime = deltaSeconds * m_time.TimeScale;
    m_time.Time += m_time.DeltaTime;
    if (m_pendingReplace >= 0) {
        int index = m_pendingReplace;
        m_pendingReplace = -1;
        for (SceneData* scene : LoadedScenes()) {
            DestroySceneObjects(*scene);
            scene->Loaded = false;
        }
        m_operations.clear();
        std::erase_if(m_scenes, [](const std::unique_ptr<SceneData>& s) { return !s->Loaded; });
        m_activeScene = 0;
        m_activeScene = LoadSceneNow(index);
    }
    m_input->BeginFrame();
    for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i].second->OnBeginFrame();  // a step may add a system
}

void World::RunFirstFrames() {
    while (!m_firstFrameQueue.empty()) {
        std::vector<Handle<Component>> queue;
        queue.swap(m_firstFrameQueue);
        for (auto& handle : queue) {
            Component* c = handle.Get();
            if (c == nullptr) continue;
            c->m_firstFrameQueued = false;
            ComponentLifecycle::Apply(*c, LifecycleStep::FirstFrame);
        }
    }
}

void World::RunPhysics() {
    TimeState& t = m_time;
    if (t.FixedDeltaTime <= 0.0f) return;
    if (t.Time - t.FixedTime > t.MaximumDeltaTime) t.FixedTime = t.Time - t.MaximumDeltaTime;
    while (t.FixedTime + t.FixedDeltaTime <= t.Time + 1e-7) {
        t.FixedTime += t.FixedDeltaTime;
        t.InPhysicsStep = true;
        m_scratch.assign(m_components.begin(), m_components.end());
        for (Component* c : m_scratch) {
            if (c->m_stage == LifecycleStage::Running) Guard("OnPhysicsStep", [c] { c->OnPhysicsStep(); });
        }
        for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i].second->OnSimulate(t.FixedDeltaTime);  // a step may add a system
        t.InPhysicsStep = false;
    }
}

void World::RunFrameStep() {
    m_scratch.assign(m_components.begin(), m_components.end());
    for (Component* c : m_scratch) {
        if (c->m_stage == LifecycleStage::Running) Guard("OnFrame", [c] { c->OnFrame(); });
    }
    for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i].second->OnAfterFrame();  // a step may add a system
}

void World::RunLateFrame() {
    m_scratch.assign(m_components.begin(), m_components.end());
    for (Component* c : m_scratch) {
        if (c->m_stage == LifecycleStage::Running) Guard("OnLateFrame", [c] { c->OnLateFrame(); });
    }
    for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i].second->OnAfterLateFrame();  // a step may add a system
}

// ---------------------------------------------------------------------------------------------
// shorthands

GameObject& CreateObject(std::string name, Transform* parent) { return World::Current().CreateObject(std::move(name), parent); }
GameObject& CreateTemplate(std::string name, Transform* parent) {
    return World::Current().CreateTemplate(std::move(name), parent);
}
GameObject& Instantiate(const GameObject& original, Transform* parent) { return World::Current().Instantiate(original, parent); }
GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    return World::Current().Instantiate(original, position, rotation, parent);
}
void Destroy(GameObject& object) { object.GetWorld().Destroy(object); }
void Destroy(Component& component) { component.GetGameObject().GetWorld().Destroy(component); }
void DestroyImmediate(GameObject& object) { object.GetWorld().DestroyImmediate(object); }
void DestroyImmediate(Component& component) { component.GetGameObject().GetWorld().DestroyImmediate(component); }
void DontDestroyOnLoad(GameObject& object) { object.GetWorld().MarkSurvivor(object); }

} // namespace engine
