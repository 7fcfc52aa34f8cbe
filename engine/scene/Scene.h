#pragma once
// Scenes by build index: a process-wide registry of scene factories, the scene handle, and the
// asynchronous operations of additive loads and unloads.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class World;

struct SceneData {
    uint32_t Handle = 0;
    int BuildIndex = -1;
    std::string Name;
    std::vector<GameObject*> Roots; // in order
    bool Loaded = false;
    bool IsSurvivorScene = false;
};

// A value naming one loaded (or once loaded) scene of the current world.
class Scene {
public:
    Scene() = default;
    explicit Scene(uint32_t handle) : m_handle(handle) {}

    [[nodiscard]] bool IsValid() const;
    [[nodiscard]] bool IsLoaded() const;
    [[nodiscard]] int BuildIndex() const;
    [[nodiscard]] std::string Name() const;
    [[nodiscard]] std::vector<GameObject*> GetRootGameObjects() const;
    [[nodiscard]] int RootCount() const;
    [[nodiscard]] uint32_t Handle() const noexcept { return m_handle; }
    bool operator==(const Scene& other) const noexcept { return m_handle == other.m_handle; }

private:
    uint32_t m_handle = 0;
};

// An additive load or an unload in progress. Done is reported in a later frame than the start.
class AsyncOperation {
public:
    enum class Kind { Load, Unload };
    AsyncOperation(Kind kind, int buildIndex, uint32_t scene, uint64_t startFrame)
        : m_kind(kind), m_buildIndex(buildIndex), m_scene(scene), m_startFrame(startFrame) {}

    [[nodiscard]] bool IsDone() const noexcept { return m_done; }
    [[nodiscard]] float Progress() const noexcept { return m_done ? 1.0f : 0.0f; }
    // The scene this operation loaded (or unloads).
    [[nodiscard]] Scene GetScene() const { return Scene(m_scene); }
    [[nodiscard]] Kind GetKind() const noexcept { return m_kind; }
    [[nodiscard]] int BuildIndex() const noexcept { return m_buildIndex; }

private:
    friend class World;
    Kind m_kind;
    int m_buildIndex;
    uint32_t m_scene;
    uint64_t m_startFrame;
    bool m_done = false;
};

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    using Factory = std::function<void()>;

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
