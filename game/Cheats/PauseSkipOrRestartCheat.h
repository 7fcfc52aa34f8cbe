#pragma once
// Debug shortcuts: P pauses and resumes the game; once a second of game time the joystick, the
// keyboard and a many-finger touch are checked for advance (F8, all four triggers, five
// fingers) and restart (Backspace, both top triggers, four fingers). Advance and restart go
// through the same events as the game's exits and deaths (OnSwitchedOn, OnFrame).
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/input/KeyCode.h"

#include <string_view>

namespace Kestrane::Cheats {

class PauseSkipOrRestartCheat : public engine::Behaviour {
public:
    static constexpr engine::KeyCode PAUSE_KEY = engine::KeyCode::P;
    static constexpr engine::KeyCode RESTART_KEY = engine::KeyCode::Backspace;
    static constexpr engine::KeyCode ADVANCE_KEY = engine::KeyCode::F8;
    static constexpr int FINGERS_TO_RESTART = 4;
    static constexpr int FINGERS_TO_ADVANCE = 5;
    static constexpr std::string_view PAUSE_MESSAGE = "Paused.";

    float CheckSeconds = 1.0f;  // seconds of scaled game time between two checks

    void OnSwitchedOn() override;
    void OnFrame() override;

private:
    engine::Routine CheckLoop();
    void RunChecks();
    static void Advance();
    static void Restart();

    engine::RoutineHandle m_checkLoop;
};

} // namespace Kestrane::Cheats
