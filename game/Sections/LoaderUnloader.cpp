/*
 * Loads and unloads one section scene in coroutines that share the busy flag and the stored scene
 * handle. A load waits, brings the scene in, checks its root, places it, and switches the decal
 * off once SceneLoaded has been triggered. An unload parks the spare camera, removes the stored
 * scene, switches the decal back on and triggers SceneUnloaded. The unload acts on the handle the
 * load stored, so both must run on the same object.
 */
#include "game/Sections/LoaderUnloader.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DecalProjector.h"
#include "game/Actors/IActorController.h"
#include "game/Cameras/SpareCameraForTransitions.h"
#include "game/Physics2D3D/SceneRoot.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"

namespace Kestrane::Sections {

using Quintaro::SimpleEvents::EventBinder;
using Quintaro::SimpleEvents::SectionEventTypes;

namespace {

// Leaves the busy state however the step ends, so one faulty listener cannot hold the routing.
class BusyScope {
public:
    explicit BusyScope(bool& busy) : m_busy(busy) { m_busy = true; }
    ~BusyScope() { m_busy = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& m_busy;
};

void SetDecal(const engine::Handle<engine::DecalProjector>& decal, bool on) {
    // A handle without a live projector is skipped, so a section with no decal still loads and
    // unloads.
    if (engine::DecalProjector* d = decal.Get()) d->SetEnabled(on);
}

} // namespace

engine::Routine LoaderUnloader::LoadSceneAsync(SceneIndexes sceneIndex, engine::Handle<engine::Transform> root,
                                               engine::Handle<engine::DecalProjector> decal) {
    // Declared before the busy scope so that it is destroyed after it: the scope's destructor
    // writes m_busy, and the placeholder may have dropped its pointer by then, as Section::Focus
    // does when it makes a new loader.
    const auto self = shared_from_this();
    BusyScope busy(m_busy);
    // The busy flag is already set during this wait, so SectionActivator ignores exits and
    // restarts from here on, not just once the load itself runs.
    co_await engine::WaitSeconds(LOAD_WAIT_SECONDS);

    const int index = static_cast<int>(sceneIndex);
    const std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(index);
    // An index the build does not know: the scene manager has logged it; nothing to place.
    if (!load) co_return;
    while (!load->IsDone()) co_await engine::NextFrame();

    // Stored before the root checks, so a scene they reject is still known to a later
    // UnloadSceneAsync.
    m_loadedScene = load->GetScene();
    const std::vector<engine::GameObject*> roots = m_loadedScene.GetRootGameObjects();
    if (roots.size() != 1)
        throw engine::ArgumentException(
            engine::Format("Scene {0} has {1} root objects, but should have exactly 1.", index, roots.size()));
    auto* sceneRoot = roots.front()->GetComponent<Physics2D3D::SceneRoot>();
    if (sceneRoot == nullptr)
        throw engine::MissingComponentException(
            engine::Format("Scene {0} root object '{1}' has no SceneRoot component.", index, roots.front()->GetName()));
    sceneRoot->SetRootTransform(*root);

    // The decal goes off in a destructor so that this also happens when a SceneLoaded listener
    // throws. It is destroyed before the busy scope, so the decal is off by the time the loader
    // stops being busy.
    struct DecalOff {
        const engine::Handle<engine::DecalProjector>& decal;
        ~DecalOff() { SetDecal(decal, false); }
    } decalOff{decal};
    EventBinder::Trigger(SectionEventTypes::SceneLoaded);
}

engine::Routine LoaderUnloader::UnloadSceneAsync(engine::Handle<engine::DecalProjector> decal) {
    const auto self = shared_from_this();
    BusyScope busy(m_busy);

    // Covers a load that never ran or never finished: the decal is shown and listeners still get
    // their SceneUnloaded, without waiting a frame.
    if (!m_loadedScene.IsLoaded()) {
        SetDecal(decal, true);
        EventBinder::Trigger(SectionEventTypes::SceneUnloaded);
        co_return;
    }

    const std::vector<engine::GameObject*> roots = m_loadedScene.GetRootGameObjects();
    if (!roots.empty()) {
        // The camera has to be placed before the unload starts, because the actor it is placed at
        // goes away with the scene. Only the first root is searched.
        if (auto* actor = roots.front()->GetComponentInChildren<Actors::IActorController>(false))
            Cameras::SpareCameraForTransitions::PositionSpareCameraAt(actor->transform());
    }

    const std::shared_ptr<engine::AsyncOperation> unload = engine::SceneManager::UnloadSceneAsync(m_loadedScene);
    bool done = false;
    // The state is read before the wait, so at least one frame passes even when there is no
    // operation or it is already done; otherwise the loop ends one frame after the check that saw
    // it done.
    do {
        done = !unload || unload->IsDone();
        co_await engine::NextFrame();
    } while (!done);

    SetDecal(decal, true);
    EventBinder::Trigger(SectionEventTypes::SceneUnloaded);
}

} // namespace Kestrane::Sections
