/*
 * Runs one tween routine at a time, which writes the camera's field of view once per frame.
 * OnCreated must have found the camera before TweenFOV is called.
 */
#include "library/Runtime/Lenses/CameraFOVTweener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace Quintaro::Lenses {

void CameraFOVTweener::OnCreated() { _camera = GetComponent<engine::Camera>(); }

void CameraFOVTweener::TweenFOV(float targetFOV) {
    // Two live routines would both write FieldOfView and fight over it.
    StopAllRoutines();
    StartRoutine(TweenRoutine(targetFOV));
}

engine::Routine CameraFOVTweener::TweenRoutine(float targetFOV) {
    const float startFOV = _camera->FieldOfView;
    float elapsedTime = 0.0f;
    while (elapsedTime < transitionDuration) {
        // The clamp keeps an overshooting curve between the start and the target.
        const float progress = engine::Mathf::Clamp01(Curve.Evaluate(elapsedTime / transitionDuration));
        // From 60 to 5 degrees at progress 0.5 this gives 60 + (5 - 60) * 0.5 = 32.5.
        _camera->FieldOfView = startFOV + (targetFOV - startFOV) * progress;
        elapsedTime += engine::Time::GetDeltaTime();
        co_await engine::NextFrame();
    }
    // The loop ends without a step at full time, so the exact target is set here; a duration of 0
    // skips the loop and jumps straight to it.
    _camera->FieldOfView = targetFOV;
}

} // namespace Quintaro::Lenses
