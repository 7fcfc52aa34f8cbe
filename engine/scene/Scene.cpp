/*
 * Static access to scenes and startup hooks. Registry calls go to the process-wide SceneRegistry,
 * while loading, unloading and lookup go to the scene set of the current world, which is fetched
 * anew on each call. A current world is therefore needed for the latter group, and results follow
 * whichever world is current. The hooks sit in a list of their own, outside any world.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Exceptions.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// The list is built on first use, so a hook can be registered during static initialisation,
// whatever the order of the source files.
std::vector<std::pair<std::string, std::function<void()>>>& Hooks() {
    static std::vector<std::pair<std::string, std::function<void()>>> hooks;
    return hooks;
}
SceneSet& Scenes() { return World::Current().Scenes(); }
} // namespace

void SceneManager::RegisterScene(int buildIndex, std::string name, Factory build) {
    SceneRegistry::Register(buildIndex, std::move(name), std::move(build));
}
void SceneManager::ClearRegistry() { SceneRegistry::Clear(); }
bool SceneManager::IsRegistered(int buildIndex) { return SceneRegistry::IsRegistered(buildIndex); }
std::string SceneManager::SceneName(int buildIndex) { return SceneRegistry::Name(buildIndex); }
int SceneManager::SceneCountInBuildSettings() { return SceneRegistry::Count(); }
const SceneManager::Factory* SceneManager::FindFactory(int buildIndex) { return SceneRegistry::Find(buildIndex); }

void SceneManager::LoadScene(int buildIndex) { Scenes().RequestReplacingLoad(buildIndex); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        Scenes().RequestReplacingLoad(buildIndex);
        // A replacing load has no operation to wait on, so callers must expect null in Single
        // mode.
        return nullptr;
    }
    return Scenes().StartAdditiveLoad(buildIndex);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const Scene& scene) {
    return Scenes().StartUnload(scene.Handle());
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    // If no loaded scene has this build index, the handle of a default-made Scene is passed on.
    return UnloadSceneAsync(GetSceneByBuildIndex(buildIndex));
}

Scene SceneManager::GetActiveScene() { return Scene(Scenes().ActiveHandle()); }
void SceneManager::SetActiveScene(const Scene& scene) {
    // A scene that is not loaded is ignored silently and the active scene stays as it was.
    if (scene.IsLoaded()) Scenes().SetActiveHandle(scene.Handle());
}
int SceneManager::SceneCount() { return static_cast<int>(Scenes().Loaded().size()); }
Scene SceneManager::GetSceneAt(int index) {
    // The index is a position in the list of loaded scenes, not a build index.
    auto scenes = Scenes().Loaded();
    if (index < 0 || index >= static_cast<int>(scenes.size())) {
        throw ArgumentException("The scene index is out of range.");
    }
    return Scene(scenes[static_cast<size_t>(index)]->Handle);
}
Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (SceneData* s : Scenes().Loaded()) {
        // When a build index is loaded more than once, the first in the list wins.
        if (s->BuildIndex == buildIndex) return Scene(s->Handle);
    }
    return Scene();
}

void StartupHooks::Register(std::string name, std::function<void()> hook) {
    for (auto& [existing, fn] : Hooks()) {
        // A known name gets the new hook in its old place, so registering twice neither runs it
        // twice nor changes the order.
        if (existing == name) {
            fn = std::move(hook);
            return;
        }
    }
    Hooks().emplace_back(std::move(name), std::move(hook));
}
void StartupHooks::RunAll() {
    // Runs in order of first registration. A hook must not register a new name or clear the list
    // here, as either can invalidate this loop's iterators. The list is kept, so a second call
    // runs the hooks again.
    for (auto& [name, hook] : Hooks()) {
        World::Guard("StartupHook", hook);
    }
}
void StartupHooks::Clear() { Hooks().clear(); }

} // namespace engine
