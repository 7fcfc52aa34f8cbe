#pragma once
// One focus of a placeholder: loads its section scene additively and places the scene's single
// root on the placeholder; later unloads it again. Both run as routines on the placeholder's
// component and keep this object alive while they run.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/Scene.h"
#include "game/Sections/SceneIndexes.h"

#include <memory>

namespace engine {
class DecalProjector;
class Transform;
} // namespace engine

namespace Kestrane::Sections {

class LoaderUnloader : public std::enable_shared_from_this<LoaderUnloader> {
public:
    static constexpr float LOAD_WAIT_SECONDS = 0.5f; // scaled game time before a load starts

    [[nodiscard]] bool OperationInProgress() const noexcept { return m_busy; }
    // The section scene once a load completed; an empty handle before.
    [[nodiscard]] const engine::Scene& LoadedScene() const noexcept { return m_loadedScene; }

    // Ends with ArgumentException when the scene has other than exactly one root, and with
    // MissingComponentException when its root has no SceneRoot; nothing is placed then.
    // Busy is cleared in every case, also when a SceneLoaded listener throws.
    [[nodiscard]] engine::Routine LoadSceneAsync(SceneIndexes sceneIndex, engine::Handle<engine::Transform> root,
                                                 engine::Handle<engine::DecalProjector> decal);
    [[nodiscard]] engine::Routine UnloadSceneAsync(engine::Handle<engine::DecalProjector> decal);

private:
    bool m_busy = false;
    engine::Scene m_loadedScene;
};

} // namespace Kestrane::Sections
