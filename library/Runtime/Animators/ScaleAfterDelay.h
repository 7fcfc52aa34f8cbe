#pragma once
// Grows (or shrinks) its object from StartScale to EndScale along a curve after a delay,
// optionally showing another object while it scales. Plays at switch-on when asked; the
// switch-off stops the tween where it is.
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace Quintaro::Animators {

class ScaleAfterDelay : public engine::Behaviour {
public:
    engine::Vector3 StartScale = engine::Vector3::Zero();
    engine::Vector3 EndScale = engine::Vector3::One();
    engine::AnimationCurve TweenCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    bool PlayOnEnable = false;
    float InitialDelay = 1.0f;    // seconds before the tween moves
    float TweenDuration = 1.0f;   // seconds after the delay
    engine::Handle<engine::GameObject> ActiveDuringScale;
    bool HideAfterScale = true;

    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    // Starts the animation, abandoning a running one.
    void PlayAnimation();
    void HandleTweenComplete();

    // Inspector commands.
    void CopyTransformScaleToStarting();
    void CopyTransformScaleToEnding();
    void ReverseTargets();
    void ReverseThenPlay();

    [[nodiscard]] const engine::Tween& ActiveTween() const noexcept { return m_activeTween; }

private:
    engine::Tween m_activeTween;
};

} // namespace Quintaro::Animators
