#include "engine/scene/Scene.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <map>

namespace engine {

namespace {
struct Registered {
    std::string name;
    SceneManager::Factory build;
};
std::map<int, Registered>& Registry() {
    static std::map<int, Registered> registry;
    return registry;
}
std::vector<std::pair<std::string, std::function<void()>>>& Hooks() {
    static std::vector<std::pair<std::string, std::function<void()>>> hooks;
    return hooks;
}
SceneData* Data(uint32_t handle) {
    World* world = World::CurrentOrNull();
    return world ? world->FindScene(handle) : nullptr;
}
} // namespace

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

void SceneManager::RegisterScene(int buildIndex, std::string name, Factory build) {
    Registry()[buildIndex] = Registered{std::move(name), std::move(build)};
}
void SceneManager::ClearRegistry() { Registry().clear(); }
bool SceneManager::IsRegistered(int buildIndex) { return Registry().contains(buildIndex); }
std::string SceneManager::SceneName(int buildIndex) {
    auto it = Registry().find(buildIndex);
    return it == Registry().end() ? std::string() : it->second.name;
}
int SceneManager::SceneCountInBuildSettings() { return static_cast<int>(Registry().size()); }
const SceneManager::Factory* SceneManager::FindFactory(int buildIndex) {
    auto it = Registry().find(buildIndex);
    return it == Registry().end() ? nullptr : &it->second.build;
}

void SceneManager::LoadScene(int buildIndex) { World::Current().RequestReplacingLoad(buildIndex); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        World::Current().RequestReplacingLoad(buildIndex);
        return nullptr;
    }
    return World::Current().StartAdditiveLoad(buildIndex);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const Scene& scene) {
    return World::Current().StartUnload(scene.Handle());
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    return UnloadSceneAsync(GetSceneByBuildIndex(buildIndex));
}

Scene SceneManager::GetActiveScene() { return Scene(World::Current().ActiveSceneHandle()); }
void SceneManager::SetActiveScene(const Scene& scene) {
    if (scene.IsLoaded()) World::Current().SetActiveSceneHandle(scene.Handle());
}
int SceneManager::SceneCount() { return static_cast<int>(World::Current().LoadedScenes().size()); }
Scene SceneManager::GetSceneAt(int index) {
    auto scenes = World::Current().LoadedScenes();
    if (index < 0 || index >= static_cast<int>(scenes.size())) {
        throw ArgumentException("The scene index is out of range.");
    }
    return Scene(scenes[static_cast<size_t>(index)]->Handle);
}
Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (SceneData* s : World::Current().LoadedScenes()) {
        if (s->BuildIndex == buildIndex) return Scene(s->Handle);
    }
    return Scene();
}

void StartupHooks::Register(std::string name, std::function<void()> hook) {
    for (auto& [existing, fn] : Hooks()) {
        if (existing == name) {
            fn = std::move(hook);
            return;
        }
    }
    Hooks().emplace_back(std::move(name), std::move(hook));
}
void StartupHooks::RunAll() {
    for (auto& [name, hook] : Hooks()) {
        World::Guard("StartupHook", hook);
    }
}
void StartupHooks::Clear() { Hooks().clear(); }

} // namespace engine
