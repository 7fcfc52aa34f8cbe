#include "game/Cheats/PauseSkipOrRestartCheat.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/ActorMovers/DeviceInputs/TrooperJoystick.h"
#include "game/Sections/SectionExitStore.h"
#include "library/Runtime/Cameras/CameraFuglyText.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"
#include "library/Runtime/Telemetry/ActivitySender.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <string>

namespace Kestrane::Cheats {

using ActorMovers::DeviceInputs::TrooperJoystick;
using engine::Input;
using Quintaro::SimpleEvents::EventBinder;
using Quintaro::SimpleEvents::SectionEventTypes;

namespace {
std::string CheatActivity(std::string_view what) {
    std::string text = std::string(what) + " Cheat Engaged";
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}
} // namespace

void PauseSkipOrRestartCheat::OnSwitchedOn() {
    // Switching only the component off leaves its routine running; one loop is enough.
    StopRoutine(m_checkLoop);
    m_checkLoop = StartRoutine(CheckLoop());
    engine::Time::SetTimeScale(1.0f);
}

void PauseSkipOrRestartCheat::OnFrame() {
    if (!Input::GetKeyDown(PAUSE_KEY)) return;
    if (engine::Time::GetTimeScale() != 0.0f) {
        Quintaro::Cameras::CameraFuglyText::DisplayText(std::string(PAUSE_MESSAGE));
        engine::Time::SetTimeScale(0.0f);
    } else {
        Quintaro::Cameras::CameraFuglyText::ClearText();
        engine::Time::SetTimeScale(1.0f);
    }
}

engine::Routine PauseSkipOrRestartCheat::CheckLoop() {
    // Scaled waits: no checks while paused.
    while (true) {
        RunChecks();
        co_await engine::WaitSeconds(CheckSeconds);
    }
}

void PauseSkipOrRestartCheat::RunChecks() {
    // The three devices are tested independently: one check may act more than once. An action
    // that fails (an exit raised before the section flow is set up) is logged, and the other
    // devices and the later checks still run: the cheats must not die with one bad moment.
    const auto guarded = [](auto test) {
        try {
            test();
        } catch (const std::exception& e) {
            engine::Log::Exception(e);
        }
    };
    guarded([] {
        if (TrooperJoystick::AllTriggersDown()) {
            Advance();
        } else if (TrooperJoystick::BothTopTriggersDown()) {
            Restart();
        }
    });
    guarded([] {
        if (Input::GetKey(RESTART_KEY)) {
            Restart();
        } else if (Input::GetKey(ADVANCE_KEY)) {
            Advance();
        }
    });
    guarded([] {
        const int touches = Input::TouchCount();
        if (touches == FINGERS_TO_ADVANCE) {
            Advance();
        } else if (touches == FINGERS_TO_RESTART) {
            Restart();
        }
    });
}

void PauseSkipOrRestartCheat::Advance() {
    Quintaro::Telemetry::ActivitySender::SendActivity(CheatActivity("Advance Section"));
    Sections::SectionExitStore::SetLastUsedExit(Sections::ExitDestinations::ZeroDefault);
    EventBinder::Trigger(SectionEventTypes::Exited);
}

void PauseSkipOrRestartCheat::Restart() {
    Quintaro::Telemetry::ActivitySender::SendActivity(CheatActivity("Restarted"));
    EventBinder::Trigger(SectionEventTypes::MustRestart);
}

} // namespace Kestrane::Cheats
