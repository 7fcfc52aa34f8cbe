#pragma once
// The scenes of one world, and the process-wide registry of scene factories by build index.
// A scene lists its root objects in order; an object created under a root belongs to that
// root's scene. A replacing load takes effect at the start of the next frame; an additive load
// and an unload are operations that report done in a later frame than their start.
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
    friend class SceneSet;
    Kind m_kind;
    int m_buildIndex;
    uint32_t m_scene;
    uint64_t m_startFrame;
    bool m_done = false;
};

// Process-wide: the content registers each scene's factory under its build index.
class SceneRegistry {
public:
    using Factory = std::function<void()>;
    static void Register(int buildIndex, std::string name, Factory build);
    static void Clear();
    [[nodiscard]] static bool IsRegistered(int buildIndex);
    [[nodiscard]] static std::string Name(int buildIndex);
    [[nodiscard]] static int Count();
    [[nodiscard]] static const Factory* Find(int buildIndex);
};

class SceneSet {
public:
    explicit SceneSet(World& world) : m_world(world) {}
    SceneSet(const SceneSet&) = delete;
    SceneSet& operator=(const SceneSet&) = delete;

    [[nodiscard]] SceneData* Find(uint32_t handle) const;
    // Loaded scenes in load order, the survivors' scene excluded.
    [[nodiscard]] std::vector<SceneData*> Loaded() const;
    [[nodiscard]] uint32_t ActiveHandle() const noexcept { return m_active; }
    void SetActiveHandle(uint32_t handle) noexcept { m_active = handle; }

    void RequestReplacingLoad(int buildIndex);
    std::shared_ptr<AsyncOperation> StartAdditiveLoad(int buildIndex);
    std::shared_ptr<AsyncOperation> StartUnload(uint32_t sceneHandle);
    // Builds a scene at once (start-up and replacing loads); 0 when the index is not registered.
    uint32_t LoadNow(int buildIndex);

    // Frame start: a replacing load asked for earlier takes effect.
    void ApplyReplacingLoad();
    // The scene-operation phase: loads and unloads that are due.
    void RunOperations();

    // The scene a new root object joins: the one being built, else the active one (an untitled
    // scene is made when there is none).
    uint32_t SceneForNewRoot();
    void AddRoot(GameObject& root, uint32_t scene);
    void RemoveRoot(GameObject& root);
    // Sets the scene of an object and its subtree; a root joins that scene's roots.
    void Place(GameObject& object, uint32_t scene);
    // The survivors' scene, made on first use.
    uint32_t SurvivorScene();

private:
    uint32_t NewScene(int buildIndex, std::string name);
    void Build(SceneData& scene);
    void DestroyObjects(SceneData& scene);
    [[nodiscard]] bool CheckRegistered(int buildIndex) const;

    World& m_world;
    std::vector<std::unique_ptr<SceneData>> m_scenes;
    std::vector<std::shared_ptr<AsyncOperation>> m_operations;
    std::vector<std::shared_ptr<AsyncOperation>> m_running; // kept to spare a copy per frame
    uint32_t m_nextHandle = 1;
    uint32_t m_active = 0;
    uint32_t m_survivors = 0;
    uint32_t m_building = 0; // the scene that receives new roots while it is built
    int m_pendingReplace = -1;
};

} // namespace engine
