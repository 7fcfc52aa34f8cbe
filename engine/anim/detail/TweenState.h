#pragma once
// The state of one tween or sequence, owned by the world's TweenSystem. Game code only sees it
// through engine::Tween.
#include "engine/anim/Ease.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine::detail {

enum class TweenKind : uint8_t { LocalMove, Rotate, LocalScale, Interval, Sequence };

struct TweenState {
    TweenKind Kind = TweenKind::Interval;
    Handle<Transform> Target;
    bool HasTarget = false;      // a destroyed target kills the tween; intervals have none
    Vector3 FromVector, ToVector;
    Quaternion FromRotation, ToRotation;
    float Duration = 0.0f;       // seconds of play after the delay
    float Delay = 0.0f;          // seconds before the start value is read
    Ease EaseType = Ease::OutExpo;
    EaseParams Params;
    std::optional<AnimationCurve> Curve;  // replaces the named ease when set
    std::function<void()> OnComplete;

    double DelayElapsed = 0.0;
    double Elapsed = 0.0;
    bool Started = false;        // start value read
    bool Finished = false;       // reached its end (callback run or about to run)
    bool Killed = false;
    bool Nested = false;         // stepped by a sequence, not by the system
    std::weak_ptr<TweenState> Parent;  // the sequence of a nested tween
    uint64_t CreatedFrame = 0;   // a tween takes its first step in the frame after its creation

    std::vector<std::shared_ptr<TweenState>> Children;  // sequence parts, in play order
    size_t Current = 0;                                  // the sequence part now playing

    [[nodiscard]] bool Active() const noexcept { return !Killed && !Finished; }
};

} // namespace engine::detail
