/*
 * Runs a delayed scale tween on its own transform and shows an optional second object meanwhile.
 * Every start goes through PlayAnimation, and m_activeTween keeps the running tween so that a
 * restart or a switch-off can kill it. The tween's end comes back through HandleTweenComplete.
 */
#include "library/Runtime/Animators/ScaleAfterDelay.h"

#include "engine/core/Transform.h"

#include <utility>

namespace Quintaro::Animators {

void ScaleAfterDelay::OnSwitchedOn() {
    if (PlayOnEnable) PlayAnimation();
}

void ScaleAfterDelay::OnSwitchedOff() {
    if (m_activeTween.IsActive()) m_activeTween.Kill(false);
    m_activeTween = engine::Tween();
}

void ScaleAfterDelay::PlayAnimation() {
    if (m_activeTween.IsActive()) m_activeTween.Kill(false);
    // The start scale and the shown object take effect at once, so both are visible during
    // InitialDelay too.
    GetTransform().SetLocalScale(StartScale);
    if (engine::GameObject* shown = ActiveDuringScale.Get()) shown->SetActive(true);
    // The tween may outlive this component (destroyed while switched off): call back through a handle.
    engine::Handle<ScaleAfterDelay> self(this);
    m_activeTween = engine::Tween::LocalScale(GetTransform(), EndScale, TweenDuration)
                        .SetDelay(InitialDelay)
                        .SetEase(TweenCurve)
                        .OnComplete([self] {
                            if (ScaleAfterDelay* owner = self.Get()) owner->HandleTweenComplete();
                        });
}

void ScaleAfterDelay::HandleTweenComplete() {
    if (!HideAfterScale) return;
    if (engine::GameObject* shown = ActiveDuringScale.Get()) shown->SetActive(false);
}

void ScaleAfterDelay::CopyTransformScaleToStarting() { StartScale = GetTransform().GetLocalScale(); }

void ScaleAfterDelay::CopyTransformScaleToEnding() { EndScale = GetTransform().GetLocalScale(); }

void ScaleAfterDelay::ReverseTargets() { std::swap(StartScale, EndScale); }

void ScaleAfterDelay::ReverseThenPlay() {
    // The swap lasts: with scales 0 and 1, the first call plays 1 to 0 and the next one 0 to 1.
    ReverseTargets();
    PlayAnimation();
}

} // namespace Quintaro::Animators
