/*
 * Leaves to the current platform both the prompt's wording and the test for what counts as a
 * start. Switching on fills the label once; after that OnFrame polls the trigger until it fires,
 * then starts the wipe and a delayed load.
 */
#include "game/Interactions/TitleScreenStartGame.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "library/PlatformAssemblies/_PlatformContracts/PlatformManager.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"
#include "library/Runtime/Telemetry/ActivitySender.h"

namespace Kestrane::Interactions {

using Quintaro::PlatformAware::PlatformManager;
using Quintaro::SimpleEvents::CameraEventTypes;
using Quintaro::SimpleEvents::EventBinder;

void TitleScreenStartGame::OnSwitchedOn() {
    engine::TextLabel* label = PromptLabel.Get();
    if (label == nullptr) {
        engine::Log::Warning("TitleScreenStartGame: PromptLabel TextLabel is not assigned.");
        // Only the prompt is lost without a label; OnFrame does not use it, so the game can still
        // be started.
        return;
    }
    // A template of "Press {0}" and a platform prompt of "Start" would read "Press Start".
    label->Text = engine::Format(PromptTemplate, PlatformManager::Platform().TitleScreenPrompt());
}

void TitleScreenStartGame::OnFrame() {
    if (m_isLoading || !PlatformManager::Platform().IsTitleScreenStartTriggered()) return;
    m_isLoading = true;
    Quintaro::Telemetry::ActivitySender::SendActivity("GAME_STARTED");
    engine::Log::InfoFormat("Loading scene {0}", engine::EnumName(k_sceneToLoad));
    EventBinder::Trigger(CameraEventTypes::SceneWipeShouldObscure);
    StartRoutine(LoadAfterDelay());
}

engine::Routine TitleScreenStartGame::LoadAfterDelay() {
    co_await engine::WaitSeconds(k_loadDelay);
    engine::SceneManager::LoadScene(static_cast<int>(k_sceneToLoad));
}

} // namespace Kestrane::Interactions
