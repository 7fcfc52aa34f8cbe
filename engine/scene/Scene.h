#pragma once
// Scenes by build index, as the game reaches them: the current world's scene set (SceneSet.h)
// behind static calls, and the hooks that run once before the first scene loads.
#include "engine/core/SceneSet.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    using Factory = SceneRegistry::Factory;

    // Registry (process-wide): the content registers each scene's factory under its build index.
    static void RegisterScene(int buildIndex, std::string name, Factory build);
    static void ClearRegistry();
    [[nodiscard]] static bool IsRegistered(int buildIndex);
    [[nodiscard]] static std::string SceneName(int buildIndex);
    [[nodiscard]] static int SceneCountInBuildSettings();
    [[nodiscard]] static const Factory* FindFactory(int buildIndex);

    // Replacing load: takes effect at the start of the next frame. Every loaded scene's objects
    // are destroyed except the survivors, then the scene is built.
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Additive);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const Scene& scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);

    [[nodiscard]] static Scene GetActiveScene();
    static void SetActiveScene(const Scene& scene);
    [[nodiscard]] static int SceneCount();
    [[nodiscard]] static Scene GetSceneAt(int index);
    [[nodiscard]] static Scene GetSceneByBuildIndex(int buildIndex);
};

// Hooks that run once before the first scene loads (the application and the test harness run
// them).
class StartupHooks {
public:
    static void Register(std::string name, std::function<void()> hook);
    static void RunAll();
    static void Clear();
};

} // namespace engine
