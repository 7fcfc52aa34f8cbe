/*
 * Keeps a world's scenes as records found by handle and moves them through loading and unloading.
 * Loads create a record first, then Build runs the registered factory with m_building set, so that
 * new roots join that scene. Replacing loads wait in m_pendingReplace for ApplyReplacingLoad;
 * additive loads and unloads queue as operations for RunOperations. Scene values hold just a
 * handle and look the record up on each call.
 */
#include "engine/core/SceneSet.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>
#include <map>

namespace engine {

// ---------------------------------------------------------------------------------------------
// registry

namespace {
struct Registered {
    std::string name;
    SceneRegistry::Factory build;
};
std::map<int, Registered>& Registry() {
    // Built on first use, so registering from another file's static initialiser works whatever the
    // initialisation order.
    static std::map<int, Registered> registry;
    return registry;
}

// Null without a current world or when the scene is gone; the Scene getters then answer with
// defaults such as -1 or an empty list.
SceneData* Data(uint32_t handle) {
    World* world = World::CurrentOrNull();
    return world ? world->Scenes().Find(handle) : nullptr;
}

void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.GetTransform().Children()) CollectSubtree(child->GetGameObject(), out);
}
} // namespace

void SceneRegistry::Register(int buildIndex, std::string name, Factory build) {
    Registry()[buildIndex] = Registered{std::move(name), std::move(build)};
}
void SceneRegistry::Clear() { Registry().clear(); }
bool SceneRegistry::IsRegistered(int buildIndex) { return Registry().contains(buildIndex); }
std::string SceneRegistry::Name(int buildIndex) {
    auto it = Registry().find(buildIndex);
    return it == Registry().end() ? std::string() : it->second.name;
}
int SceneRegistry::Count() { return static_cast<int>(Registry().size()); }
const SceneRegistry::Factory* SceneRegistry::Find(int buildIndex) {
    auto it = Registry().find(buildIndex);
    // The pointer goes into a map node: other registrations leave it valid, Clear does not.
    return it == Registry().end() ? nullptr : &it->second.build;
}

// ---------------------------------------------------------------------------------------------
// scene values

bool Scene::IsValid() const { return Data(m_handle) != nullptr; }
bool Scene::IsLoaded() const {
    SceneData* d = Data(m_handle);
    return d && d->Loaded;
}
int Scene::BuildIndex() const {
    SceneData* d = Data(m_handle);
    return d ? d->BuildIndex : -1;
}
std::string Scene::Name() const {
    SceneData* d = Data(m_handle);
    return d ? d->Name : std::string();
}
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    SceneData* d = Data(m_handle);
    return d ? d->Roots : std::vector<GameObject*>{};
}
int Scene::RootCount() const {
    SceneData* d = Data(m_handle);
    return d ? static_cast<int>(d->Roots.size()) : 0;
}

// ---------------------------------------------------------------------------------------------
// the set

uint32_t SceneSet::NewScene(int buildIndex, std::string name) {
    auto scene = std::make_unique<SceneData>();
    // Handles count up and are not handed out again by this set, so a stale one finds nothing
    // instead of a newer scene. Records live on the heap, so pointers to them survive growth of
    // m_scenes.
    scene->Handle = m_nextHandle++;
    scene->BuildIndex = buildIndex;
    scene->Name = std::move(name);
    uint32_t handle = scene->Handle;
    m_scenes.push_back(std::move(scene));
    return handle;
}

SceneData* SceneSet::Find(uint32_t handle) const {
    if (handle == 0) return nullptr;
    for (const auto& scene : m_scenes) {
        if (scene->Handle == handle) return scene.get();
    }
    return nullptr;
}

std::vector<SceneData*> SceneSet::Loaded() const {
    std::vector<SceneData*> loaded;
    for (const auto& scene : m_scenes) {
        if (scene->Loaded && !scene->IsSurvivorScene) loaded.push_back(scene.get());
    }
    return loaded;
}

uint32_t SceneSet::SceneForNewRoot() {
    // A scene under construction wins over the active one, so an additive load's roots do not land
    // in the active scene.
    uint32_t scene = m_building ? m_building : m_active;
    if (scene == 0 || Find(scene) == nullptr) {
        scene = NewScene(-1, "Untitled");
        Find(scene)->Loaded = true;
        m_active = scene;
    }
    return scene;
}

void SceneSet::AddRoot(GameObject& root, uint32_t scene) {
    if (SceneData* s = Find(scene)) {
        if (std::find(s->Roots.begin(), s->Roots.end(), &root) == s->Roots.end()) s->Roots.push_back(&root);
    }
}

void SceneSet::RemoveRoot(GameObject& root) {
    // Looks in the scene the object names now, so this has to run before m_scene is changed.
    if (SceneData* scene = Find(root.m_scene)) std::erase(scene->Roots, &root);
}

// Descendants get the scene handle but no list entry; just an object without a parent is listed.
// The former scene's root list is not touched here.
void SceneSet::Place(GameObject& object, uint32_t scene) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* o : subtree) o->m_scene = scene;
    if (object.GetTransform().GetParent() == nullptr) AddRoot(object, scene);
}

uint32_t SceneSet::SurvivorScene() {
    if (m_survivors == 0) {
        m_survivors = NewScene(-1, "DontDestroyOnLoad");
        SceneData* s = Find(m_survivors);
        // Loaded keeps this scene from being erased with the unloaded ones, and the survivor flag
        // keeps it out of Loaded(), so a replacing load does not destroy its objects.
        s->Loaded = true;
        s->IsSurvivorScene = true;
    }
    return m_survivors;
}

bool SceneSet::CheckRegistered(int buildIndex) const {
    if (SceneRegistry::IsRegistered(buildIndex)) return true;
    Log::Error(Format("Scene with build index {0} couldn't be loaded because it has not been added to the build settings.",
                      buildIndex));
    return false;
}

void SceneSet::Build(SceneData& scene) {
    const SceneRegistry::Factory* factory = SceneRegistry::Find(scene.BuildIndex);
    // Saved and restored so that a factory which loads another scene goes on filling its own
    // afterwards.
    uint32_t previous = m_building;
    m_building = scene.Handle;
    try {
        if (factory) m_world.Build(*factory);
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
    m_building = previous;
    // Also reached after a logged exception: the scene then counts as loaded with whatever objects
    // were made.
    scene.Loaded = true;
}

uint32_t SceneSet::LoadNow(int buildIndex) {
    if (!CheckRegistered(buildIndex)) return 0;
    uint32_t handle = NewScene(buildIndex, SceneRegistry::Name(buildIndex));
    // Set before building, so the factory already sees an active scene.
    if (m_active == 0 || Find(m_active) == nullptr) m_active = handle;
    Build(*Find(handle));
    return handle;
}

void SceneSet::DestroyObjects(SceneData& scene) {
    // Copied as handles because RemoveRoot edits Roots; a root that no longer resolves when its
    // turn comes is skipped.
    std::vector<Handle<GameObject>> roots(scene.Roots.begin(), scene.Roots.end());
    for (auto& root : roots) {
        if (GameObject* o = root.Get()) m_world.DestroyImmediate(*o);
    }
}

void SceneSet::RequestReplacingLoad(int buildIndex) {
    // One slot, so the last valid request wins: asking for 2 and then 5 before the next apply
    // builds just 5. An unregistered index leaves an earlier request standing.
    if (CheckRegistered(buildIndex)) m_pendingReplace = buildIndex;
}

std::shared_ptr<AsyncOperation> SceneSet::StartAdditiveLoad(int buildIndex) {
    if (!CheckRegistered(buildIndex)) return nullptr;
    // The record exists from now on, so its Scene is valid but not loaded until RunOperations
    // builds it.
    uint32_t handle = NewScene(buildIndex, SceneRegistry::Name(buildIndex));
    auto op = std::make_shared<AsyncOperation>(AsyncOperation::Kind::Load, buildIndex, handle,
                                               m_world.GetTime().FrameCount);
    m_operations.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneSet::StartUnload(uint32_t sceneHandle) {
    SceneData* scene = Find(sceneHandle);
    if (scene == nullptr || !scene->Loaded || scene->IsSurvivorScene) {
        Log::Error("Scene to unload is invalid");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>(AsyncOperation::Kind::Unload, scene->BuildIndex, sceneHandle,
                                               m_world.GetTime().FrameCount);
    m_operations.push_back(op);
    return op;
}

void SceneSet::ApplyReplacingLoad() {
    if (m_pendingReplace < 0) return;
    int index = m_pendingReplace;
    // Cleared before the load, so a request made by the factory itself is kept for the next call.
    m_pendingReplace = -1;
    for (SceneData* scene : Loaded()) {
        DestroyObjects(*scene);
        scene->Loaded = false;
    }
    m_operations.clear();
    std::erase_if(m_scenes, [](const std::unique_ptr<SceneData>& s) { return !s->Loaded; });
    // With no active scene, LoadNow makes the new one active before its factory runs.
    m_active = 0;
    m_active = LoadNow(index);
}

void SceneSet::RunOperations() {
    if (m_operations.empty()) return;
    const uint64_t frame = m_world.GetTime().FrameCount;
    // Factories may start further operations, which would grow m_operations during the loop; those
    // wait for a later frame.
    m_running.assign(m_operations.begin(), m_operations.end());
    for (auto& op : m_running) {
        // An operation started in frame 10 is passed over while the frame is 10 and runs at 11.
        if (op->m_done || frame <= op->m_startFrame) continue;
        SceneData* scene = Find(op->m_scene);
        if (op->m_kind == AsyncOperation::Kind::Load) {
            if (scene) Build(*scene);
        } else if (scene) {
            DestroyObjects(*scene);
            scene->Loaded = false;
            if (m_active == scene->Handle) {
                // The unloaded scene is already flagged, so it is not picked again. With scenes 1
                // and 3 loaded and 1 active, unloading 1 makes 3 active; with none left it becomes
                // 0, and the next new root gets an untitled scene.
                auto loaded = Loaded();
                m_active = loaded.empty() ? 0 : loaded.front()->Handle;
            }
        }
        // Set even when the scene was not found, so that a routine waiting on the operation can go
        // on.
        op->m_done = true;
    }
    m_running.clear();
    std::erase_if(m_operations, [](const std::shared_ptr<AsyncOperation>& op) { return op->m_done; });
    std::erase_if(m_scenes, [this](const std::unique_ptr<SceneData>& s) {
        // A scene whose additive load is still queued is not loaded either, and must stay for
        // Build to find.
        bool pending = std::any_of(m_operations.begin(), m_operations.end(),
                                   [&](const auto& op) { return op->m_scene == s->Handle; });
        return !s->Loaded && !pending;
    });
}

} // namespace engine
