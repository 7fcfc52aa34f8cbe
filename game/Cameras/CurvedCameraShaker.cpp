#include "game/Cameras/CurvedCameraShaker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace Kestrane::Cameras {

engine::AnimationCurve CurvedCameraShaker::DefaultShakeCurve() {
    engine::AnimationCurve curve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    curve.PreWrapMode = engine::WrapMode::Loop;
    curve.PostWrapMode = engine::WrapMode::Loop;
    return curve;
}

void CurvedCameraShaker::OnSwitchedOn() {
    _initialPosition = GetTransform().GetLocalPosition();
    _enableTime = engine::Time::GetTime();
    if (RandomizePhase) TimePhase01 = engine::Random::Value();
}

void CurvedCameraShaker::OnFrame() {
    // The weight always runs on the absolute clock so that shakers switched on at different
    // moments fade in step; only the sine may be enable-relative.
    const float weight = engine::Mathf::Clamp01(ShakeCurve.Evaluate(engine::Time::GetTime() / CurveTweenSeconds));
    const float s = std::sin((GetTime() + TimePhase01) * TimeFactor);
    GetTransform().SetLocalPosition(_initialPosition + TargetPosition * (weight * s));
}

void CurvedCameraShaker::OnSwitchedOff() { GetTransform().SetLocalPosition(_initialPosition); }

float CurvedCameraShaker::GetTime() const {
    const float now = engine::Time::GetTime();
    return UseEnableTime ? now - _enableTime : now;
}

} // namespace Kestrane::Cameras
