#pragma once
// Eases the field of view of the camera on its object to a target over transitionDuration
// seconds of game time along Curve, with four preset targets. A new tween abandons the running
// one and starts from the field of view reached so far.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Camera.h"

namespace Quintaro::Lenses {

class CameraFOVTweener : public engine::Behaviour {
public:
    static constexpr float INSANE_IN = 1.0f;     // degrees
    static constexpr float WAYIN_FOV = 5.0f;     // degrees
    static constexpr float NORMAL_FOV = 60.0f;   // degrees
    static constexpr float WAYOUT_FOV = 120.0f;  // degrees

    float transitionDuration = 1.0f;  // seconds; read at every step
    engine::AnimationCurve Curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    void OnCreated() override;

    void TweenFOV(float targetFOV);
    void GoExtreme() { TweenFOV(INSANE_IN); }
    void GoClose() { TweenFOV(WAYIN_FOV); }
    void GoNormal() { TweenFOV(NORMAL_FOV); }
    void GoFar() { TweenFOV(WAYOUT_FOV); }

private:
    engine::Routine TweenRoutine(float targetFOV);

    engine::Handle<engine::Camera> _camera;
};

} // namespace Quintaro::Lenses
