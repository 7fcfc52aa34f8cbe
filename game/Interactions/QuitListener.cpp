/*
 * Funnels three ways of quitting, the Escape key, the joystick chord and the static TriggerQuit,
 * into DoQuit. That method reports the quit, starts the wipe and leaves the scene change to a
 * delayed routine. TriggerQuit finds its listener through a handle that switching on sets and
 * switching off clears.
 */
#include "game/Interactions/QuitListener.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/WorldContext.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "game/ActorMovers/DeviceInputs/TrooperJoystick.h"
#include "game/Sections/SceneIndexes.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"
#include "library/Runtime/Telemetry/ActivitySender.h"

namespace Kestrane::Interactions {

using ActorMovers::DeviceInputs::TrooperJoystick;
using Quintaro::SimpleEvents::CameraEventTypes;
using Quintaro::SimpleEvents::EventBinder;

namespace {
// Kept as world state rather than in a plain static, so the registration belongs to the current
// world.
struct ListenerState {
    engine::Handle<QuitListener> Instance;
};

engine::Handle<QuitListener>& Registered() { return engine::WorldState<ListenerState>().Instance; }
} // namespace

void QuitListener::OnSwitchedOn() { Registered() = this; }

void QuitListener::OnSwitchedOff() { Registered() = nullptr; }

void QuitListener::OnFrame() {
    // Neither joystick input quits alone; both must report down in the same frame.
    const bool chord = TrooperJoystick::LeftTealDown() && TrooperJoystick::LeftTopDown();
    if (chord || engine::Input::GetKeyDown(engine::KeyCode::Escape)) DoQuit();
}

QuitListener* QuitListener::Instance() { return Registered().Get(); }

void QuitListener::TriggerQuit() {
    QuitListener* listener = Registered().Get();
    if (listener == nullptr) {
        engine::Log::Error(NO_INSTANCE_ERROR);
        return;
    }
    listener->DoQuit();
}

void QuitListener::DoQuit() {
    if (alreadyQuitting) return;
    // Set before anything else happens, so a further key press or TriggerQuit during the delay
    // neither reports the quit again nor starts a second load.
    alreadyQuitting = true;
    Quintaro::Telemetry::ActivitySender::SendActivity("GAME_QUIT");
    EventBinder::Trigger(CameraEventTypes::SceneWipeShouldObscure);
    StartRoutine(LoadTitleAfterDelay(QuitDelay));
}

engine::Routine QuitListener::LoadTitleAfterDelay(float delaySeconds) {
    co_await engine::WaitSeconds(delaySeconds);
    engine::SceneManager::LoadScene(static_cast<int>(Sections::SceneIndexes::BootScene));
}

} // namespace Kestrane::Interactions
