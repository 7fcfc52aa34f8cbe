#pragma once
// Switches the game's time scale between paused and normal.
namespace Kestrane::Chronos {

class TimeWarper {
public:
    TimeWarper() = delete;

    static constexpr float PAUSED = 0.0f;
    static constexpr float NORMAL = 1.0f;

    static void Pause();
    static void Resume();
    static void Reset();
    // NORMAL when paused, else PAUSED.
    static void TogglePause();
    [[nodiscard]] static bool IsPaused();
};

} // namespace Kestrane::Chronos
