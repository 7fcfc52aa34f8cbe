#pragma once
// The handheld's vibration motor. Linux has none: each request is counted so that tests can see
// the buzz.
namespace engine {

class Haptics {
public:
    // One short vibration.
    static void Vibrate();
    // Vibrations requested since the last reset.
    [[nodiscard]] static int VibrateCount() noexcept;
    static void ResetVibrateCount() noexcept;
};

} // namespace engine
