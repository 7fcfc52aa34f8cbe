#pragma once
// The game-wide motion gate: on touch devices the world moves at a tenth of its speed while no
// finger is down. Reads the current frame's input and the registered platform.
#include "engine/core/WorldContext.h"

#include <string_view>

namespace Kestrane::ActorMovers::DeviceInputs {

namespace detail {
struct ForceDisableKeyboardState {
    bool Value = false;
};
struct ForceGateOnState {
    bool Value = false;
};
} // namespace detail

class MobileInputGate {
public:
    MobileInputGate() = delete;

    static constexpr float MIN_MULTIPLIER = 0.1f;
    static constexpr float MAX_MULTIPLIER = 1.0f;
    static constexpr int LEFT_MOUSE_BUTTON = 0;

    // Nothing in the game sets these; tests and debugging may. Both are false in a new world.
    static constexpr engine::WorldValue<detail::ForceDisableKeyboardState> ForceDisableKeyboard{};
    static constexpr engine::WorldValue<detail::ForceGateOnState> ForceGateOn{};

    // The registered platform reports a physical keyboard (false while none is registered).
    [[nodiscard]] static bool HasKeyboard();
    [[nodiscard]] static bool MotionIsEnabled();
    // MAX_MULTIPLIER while motion is enabled, else MIN_MULTIPLIER.
    [[nodiscard]] static float MotionMultiplier();
    [[nodiscard]] static float KeyboardInputMultiplier();
    // Pointer button 0 held (a touch holds it too).
    [[nodiscard]] static bool TouchDetected();
};

} // namespace Kestrane::ActorMovers::DeviceInputs
