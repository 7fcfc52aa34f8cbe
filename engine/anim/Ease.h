#pragma once
// Named easing functions: progress over normalised time, both in 0..1 at the ends. Each family
// has its in (slow start), out (slow end) and in-out forms.
#include "engine/core/EnumNames.h"

#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// Back's overshoot: 1.70158 gives a 10 % overshoot.
inline constexpr float DEFAULT_EASE_OVERSHOOT = 1.70158f;

struct EaseParams {
    // Back ease: how far past the ends it swings.
    float Overshoot = DEFAULT_EASE_OVERSHOOT;
    // Elastic ease: peak height (values below 1 act as 1) and period in normalised time
    // (0 = the usual 0.3, or 0.45 for in-out).
    float Amplitude = 1.0f;
    float Period = 0.0f;
};

// Progress at normalised time t (clamped to 0..1). t = 0 gives exactly 0 and t = 1 exactly 1.
[[nodiscard]] float EvaluateEase(Ease ease, float t, const EaseParams& params = {}) noexcept;

} // namespace engine

ENGINE_ENUM_NAMES(engine::Ease, "Ease",
    {engine::Ease::Linear, "Linear"},
    {engine::Ease::InSine, "InSine"}, {engine::Ease::OutSine, "OutSine"}, {engine::Ease::InOutSine, "InOutSine"},
    {engine::Ease::InQuad, "InQuad"}, {engine::Ease::OutQuad, "OutQuad"}, {engine::Ease::InOutQuad, "InOutQuad"},
    {engine::Ease::InCubic, "InCubic"}, {engine::Ease::OutCubic, "OutCubic"}, {engine::Ease::InOutCubic, "InOutCubic"},
    {engine::Ease::InQuart, "InQuart"}, {engine::Ease::OutQuart, "OutQuart"}, {engine::Ease::InOutQuart, "InOutQuart"},
    {engine::Ease::InQuint, "InQuint"}, {engine::Ease::OutQuint, "OutQuint"}, {engine::Ease::InOutQuint, "InOutQuint"},
    {engine::Ease::InExpo, "InExpo"}, {engine::Ease::OutExpo, "OutExpo"}, {engine::Ease::InOutExpo, "InOutExpo"},
    {engine::Ease::InCirc, "InCirc"}, {engine::Ease::OutCirc, "OutCirc"}, {engine::Ease::InOutCirc, "InOutCirc"},
    {engine::Ease::InBack, "InBack"}, {engine::Ease::OutBack, "OutBack"}, {engine::Ease::InOutBack, "InOutBack"},
    {engine::Ease::InElastic, "InElastic"}, {engine::Ease::OutElastic, "OutElastic"},
    {engine::Ease::InOutElastic, "InOutElastic"},
    {engine::Ease::InBounce, "InBounce"}, {engine::Ease::OutBounce, "OutBounce"},
    {engine::Ease::InOutBounce, "InOutBounce"})
