#pragma once
// Game time of the current world. Within one frame every read of GetTime() gives the same value
// (the scaled time at the start of the frame), physics steps included.
#include <cstdint>

namespace engine {

struct TimeState {
    double Time = 0.0;          // scaled seconds at the start of this frame
    float DeltaTime = 0.0f;     // scaled seconds of this frame
    double UnscaledTime = 0.0;  // seconds since the world started, ignoring the time scale
    float UnscaledDeltaTime = 0.0f;
    float TimeScale = 1.0f;
    float FixedDeltaTime = 0.02f; // seconds of scaled time per physics step
    float MaximumDeltaTime = 1.0f / 3.0f; // a long frame never runs more physics than this
    double FixedTime = 0.0;     // scaled time up to which physics has stepped
    uint64_t FrameCount = 0;
    bool InPhysicsStep = false;
};

class Time {
public:
    [[nodiscard]] static float GetTime();
    [[nodiscard]] static double GetTimeAsDouble();
    // The frame's scaled delta; inside a physics step, the fixed step.
    [[nodiscard]] static float GetDeltaTime();
    [[nodiscard]] static float GetUnscaledTime();
    [[nodiscard]] static float GetUnscaledDeltaTime();
    [[nodiscard]] static float GetFixedDeltaTime();
    [[nodiscard]] static float GetTimeScale();
    // 0 pauses scaled time, physics and scaled waits.
    static void SetTimeScale(float scale);
    [[nodiscard]] static uint64_t GetFrameCount();
    [[nodiscard]] static bool InPhysicsStep();
};

} // namespace engine
