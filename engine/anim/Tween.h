#pragma once
// Tweens: a transform value eased from where it is to a target over a number of seconds of
// scaled game time, stepped by the world's TweenSystem right after every OnFrame. A Tween is a
// small handle; whoever keeps it owns the tween (kills it when done with it).
//
//   m_tween = engine::Tween::LocalScale(GetTransform(), Vector3::One(), 1.0f)
//                 .SetDelay(0.5f).SetEase(curve).OnComplete([this] { ... });
//
// Rules: the default ease is OutExpo; the start value is read at the first step after the
// delay; a tween takes its first step in the frame after it was made; several tweens on one
// target run side by side, stepped in creation order; a destroyed target kills its tweens
// without completing them.
#include "engine/anim/Ease.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <memory>

namespace engine {

class Transform;
class Sequence;
namespace detail {
struct TweenState;
}

class Tween {
public:
    Tween() = default;

    // Local position towards `to` over `seconds`.
    [[nodiscard]] static Tween LocalMove(Transform& target, const Vector3& to, float seconds);
    // World rotation towards the Euler angles `toDegrees` (or a rotation), the shortest way.
    [[nodiscard]] static Tween Rotate(Transform& target, const Vector3& toDegrees, float seconds);
    [[nodiscard]] static Tween Rotate(Transform& target, const Quaternion& to, float seconds);
    // Local scale towards `to` over `seconds`.
    [[nodiscard]] static Tween LocalScale(Transform& target, const Vector3& to, float seconds);
    [[nodiscard]] static Sequence NewSequence();

    // Kills every tween on `target` (sequences holding a tween on it included); answers how many.
    static int KillAll(const Transform& target, bool complete = false);
    [[nodiscard]] static bool IsTweening(const Transform& target);

    // Settings: take effect only before the tween's first step.
    Tween& SetEase(Ease ease, const EaseParams& params = {});
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetDelay(float seconds);
    Tween& OnComplete(std::function<void()> callback);

    // Running: made, not yet at its end, not killed. A tween of a destroyed world is not active.
    [[nodiscard]] bool IsActive() const noexcept;
    // Stops the tween. Without completing it the target keeps the value reached so far and the
    // completion callback never runs; completing it jumps to the end and runs the callback.
    // Killing a part of a sequence kills the whole sequence.
    void Kill(bool complete = false);

    [[nodiscard]] bool IsValid() const noexcept { return !m_state.expired(); }
    bool operator==(const Tween& other) const noexcept { return State() == other.State(); }

    // Engine use: wraps a state the TweenSystem holds.
    explicit Tween(std::shared_ptr<detail::TweenState> state);

protected:
    friend class Sequence;
    [[nodiscard]] std::shared_ptr<detail::TweenState> State() const noexcept { return m_state.lock(); }

private:
    std::weak_ptr<detail::TweenState> m_state;
};

// Tweens played one after another, with intervals between them. The sequence is itself a tween:
// its delay comes first, its completion callback runs after the last part.
class Sequence : public Tween {
public:
    Sequence() = default;
    // Moves `tween` into this sequence (it must not have taken a step yet, nor belong to another
    // sequence); it starts when the part before it ends, and its own delay counts then.
    Sequence& Append(const Tween& tween);
    // A pause of `seconds` after the parts appended so far.
    Sequence& AppendInterval(float seconds);

private:
    friend class Tween;
    explicit Sequence(std::shared_ptr<detail::TweenState> state) : Tween(std::move(state)) {}
};

} // namespace engine
