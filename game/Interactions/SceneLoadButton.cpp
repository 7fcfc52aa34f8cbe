/*
 * Handles a press by locking the button, reporting the start and triggering the wipe, then hands
 * the scene change to a routine that waits while the screen is being covered.
 */
#include "game/Interactions/SceneLoadButton.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"
#include "library/Runtime/Telemetry/ActivitySender.h"

namespace Kestrane::Interactions {

using Quintaro::SimpleEvents::CameraEventTypes;
using Quintaro::SimpleEvents::EventBinder;

void SceneLoadButton::HandleButtonPress() {
    if (m_isLoading) return;
    m_isLoading = true;
    Quintaro::Telemetry::ActivitySender::SendActivity("GAME_STARTED");
    engine::Log::InfoFormat("Loading scene {0}", engine::EnumName(SceneToLoad));
    if (engine::GameObject* hide = HideOnClick.Get()) hide->SetActive(false);
    EventBinder::Trigger(CameraEventTypes::SceneWipeShouldObscure);
    // Scene and delay are passed by value at the press, so changing either field during the wait
    // does not affect the load already under way.
    StartRoutine(LoadAfterDelay(static_cast<int>(SceneToLoad), LoadDelay));
}

engine::Routine SceneLoadButton::LoadAfterDelay(int buildIndex, float delaySeconds) {
    co_await engine::WaitSeconds(delaySeconds);
    engine::SceneManager::LoadScene(buildIndex);
}

} // namespace Kestrane::Interactions
