#pragma once
// Stepping and stopping of one tween state; shared by Tween (kill) and TweenSystem (the frame).
#include "engine/anim/detail/TweenState.h"

namespace engine::detail {

// Advances `state` by `seconds`. Answers true when it reached its end in this step; `leftover`
// then holds the part of `seconds` it did not use. Completion callbacks of a sequence's parts
// run inside; the state's own callback is the caller's to run (see FinishTween).
bool AdvanceTween(TweenState& state, double seconds, double& leftover);
// Marks a state that reached its end as finished and runs its completion callback.
void FinishTween(TweenState& state);
// Kills a state; completing it first jumps every remaining part to its end in order.
void KillTween(TweenState& state, bool complete);
// Whether the state (or a part of it still to play) tweens `target`.
[[nodiscard]] bool TweensTarget(const TweenState& state, const Transform& target);
// Whether a target of the state (or of a part still to play) has been destroyed.
[[nodiscard]] bool LostTarget(const TweenState& state);

} // namespace engine::detail
