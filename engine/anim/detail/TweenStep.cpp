/*
 * Moves one tween state through delay, start, play and end. AdvanceTween consumes time and reports
 * whether the end was reached; its caller then calls FinishTween, which marks the state and runs
 * the callback. A sequence steps its parts by the same pair of calls, recursively. KillTween can
 * instead jump to the end through CompleteNow.
 */
#include "engine/anim/detail/TweenStep.h"

#include "engine/core/World.h"

namespace engine::detail {
namespace {

// Started is set even without a target, because intervals and sequences also use it to mark that
// their delay is over.
void ReadStart(TweenState& s) {
    s.Started = true;
    Transform* t = s.Target.Get();
    if (t == nullptr) return;
    switch (s.Kind) {
    case TweenKind::LocalMove: s.FromVector = t->GetLocalPosition(); break;
    case TweenKind::LocalScale: s.FromVector = t->GetLocalScale(); break;
    case TweenKind::Rotate: s.FromRotation = t->GetRotation(); break;
    default: break;
    }
}

float Progress(const TweenState& s, float t) {
    if (s.Curve) return s.Curve->Evaluate(t);
    return EvaluateEase(s.EaseType, t, s.Params);
}

// Progress beyond 0..1 is deliberately not clamped: from 0 to 10 at p = 1.1 gives 11, which back
// and elastic eases rely on.
Vector3 Blend(const Vector3& from, const Vector3& to, float p) {
    if (p == 0.0f) return from;
    if (p == 1.0f) return to;  // land exactly, free of rounding
    return from + (to - from) * p;
}

// Writes the value at normalised time t (0..1) to the target.
void Apply(TweenState& s, float t) {
    Transform* target = s.Target.Get();
    if (target == nullptr) return;
    const float p = Progress(s, t);
    switch (s.Kind) {
    case TweenKind::LocalMove: target->SetLocalPosition(Blend(s.FromVector, s.ToVector, p)); break;
    case TweenKind::LocalScale: target->SetLocalScale(Blend(s.FromVector, s.ToVector, p)); break;
    case TweenKind::Rotate:
        target->SetRotation(p == 1.0f ? s.ToRotation : Quaternion::SlerpUnclamped(s.FromRotation, s.ToRotation, p));
        break;
    default: break;
    }
}

void RunCallback(TweenState& s) {
    if (!s.OnComplete) return;
    auto callback = s.OnComplete;  // the callback may replace or drop the state's own copy
    World::Guard("Tween completion", callback);
}

void CompleteNow(TweenState& s) {
    if (s.Finished) return;
    // A custom curve need not end at 1, so the final value can still depend on where the target
    // started.
    if (!s.Started) ReadStart(s);
    if (s.Kind == TweenKind::Sequence) {
        for (; s.Current < s.Children.size(); ++s.Current) {
            std::shared_ptr<TweenState> part = s.Children[s.Current];
            // When a part's callback completes the sequence, Current still points at that part.
            // Skipping it keeps its callback from running twice.
            if (part->Finished) continue;
            CompleteNow(*part);
        }
    } else {
        Apply(s, 1.0f);
    }
    // Set before the callback, so that code asking about this tween from inside it finds it ended.
    s.Finished = true;
    RunCallback(s);
}

} // namespace

// Sets leftover only when it returns true: the time not used up, which the next part of a sequence
// receives.
bool AdvanceTween(TweenState& s, double seconds, double& leftover) {
    if (!s.Started) {
        const double delayLeft = static_cast<double>(s.Delay) - s.DelayElapsed;
        if (seconds < delayLeft) {
            s.DelayElapsed += seconds;
            return false;
        }
        s.DelayElapsed = s.Delay;
        // Only time beyond the delay is played. With a delay of 0.5 and steps of 0.3, the second
        // step spends 0.2 waiting and plays 0.1.
        seconds -= delayLeft > 0.0 ? delayLeft : 0.0;
        ReadStart(s);
    }
    if (s.Kind == TweenKind::Sequence) {
        // One step can pass through several parts. For parts of 0.1 and 0.2 seconds and a step of
        // 0.25, the first ends and the second gets 0.15, three quarters of its way. An empty
        // sequence ends at once.
        while (s.Current < s.Children.size()) {
            std::shared_ptr<TweenState> part = s.Children[s.Current];
            double rest = 0.0;
            if (!AdvanceTween(*part, seconds, rest)) return false;
            FinishTween(*part);
            if (s.Killed) return false;  // a part's callback stopped the sequence
            ++s.Current;
            seconds = rest;
        }
        leftover = seconds;
        return true;
    }
    s.Elapsed += seconds;
    // A duration of zero or less always takes the branch below, which also keeps the division
    // further down away from zero.
    const double duration = s.Duration > 0.0f ? s.Duration : 0.0;
    if (s.Elapsed >= duration) {
        Apply(s, 1.0f);
        leftover = s.Elapsed - duration;
        return true;
    }
    Apply(s, static_cast<float>(s.Elapsed / duration));
    return false;
}

void FinishTween(TweenState& s) {
    s.Finished = true;
    RunCallback(s);
}

void KillTween(TweenState& s, bool complete) {
    if (!s.Active()) return;
    s.Killed = true;  // first, so that a callback killing it again changes nothing
    // With its target gone a tween is only marked killed, and no callback runs even if completion
    // was asked for.
    if (complete && !LostTarget(s)) CompleteNow(s);
}

// Parts before Current no longer count, while parts still waiting for their turn do.
bool TweensTarget(const TweenState& s, const Transform& target) {
    if (s.HasTarget && s.Target.Get() == &target) return true;
    for (size_t i = s.Current; i < s.Children.size(); ++i) {
        if (TweensTarget(*s.Children[i], target)) return true;
    }
    return false;
}

// One destroyed target in any unfinished part, even a later one, condemns the whole sequence.
bool LostTarget(const TweenState& s) {
    if (s.HasTarget && !s.Target) return true;
    for (size_t i = s.Current; i < s.Children.size(); ++i) {
        if (!s.Children[i]->Finished && LostTarget(*s.Children[i])) return true;
    }
    return false;
}

} // namespace engine::detail
