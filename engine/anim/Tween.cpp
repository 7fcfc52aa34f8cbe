/*
 * Builds tweens and sequences and passes settings and kills on to their shared state. Each factory
 * fills a state and registers it with the current world's TweenSystem, which owns it, while the
 * handle holds only a weak reference. Calls on a handle whose state is gone therefore do nothing,
 * except that appending such a tween throws. Appending hands a tween over from the system to its
 * sequence.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/TweenSystem.h"
#include "engine/anim/detail/TweenState.h"
#include "engine/anim/detail/TweenStep.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// A null target leaves HasTarget false, which is how intervals and sequences avoid being taken for
// tweens whose target was destroyed.
std::shared_ptr<detail::TweenState> Make(detail::TweenKind kind, Transform* target, float seconds) {
    auto state = std::make_shared<detail::TweenState>();
    state->Kind = kind;
    if (target != nullptr) {
        state->Target = target;
        state->HasTarget = true;
    }
    state->Duration = seconds;
    return state;
}

// Needs a current world. The system must store the state before the local pointer goes away, or
// the returned handle would expire at once.
Tween Register(std::shared_ptr<detail::TweenState> state) {
    World::Current().GetSystem<TweenSystem>().Add(state);
    return Tween(state);
}

// A nested tween is stopped through the sequence that plays it.
std::shared_ptr<detail::TweenState> Outermost(std::shared_ptr<detail::TweenState> state) {
    // Sequences can sit inside sequences, so the walk climbs until it reaches one that the system
    // steps itself.
    while (state && state->Nested) {
        auto parent = state->Parent.lock();
        if (!parent) break;
        state = std::move(parent);
    }
    return state;
}

// Time spent in the delay counts as a step too, so settings lock before the start value is read. A
// null state passes.
void CheckUnstarted(const std::shared_ptr<detail::TweenState>& s) {
    if (s && (s->Started || s->DelayElapsed > 0.0)) {
        throw InvalidOperationException("A tween's settings can only change before its first step.");
    }
}

} // namespace

Tween::Tween(std::shared_ptr<detail::TweenState> state) : m_state(state) {}

Tween Tween::LocalMove(Transform& target, const Vector3& to, float seconds) {
    auto s = Make(detail::TweenKind::LocalMove, &target, seconds);
    s->ToVector = to;
    return Register(std::move(s));
}

Tween Tween::Rotate(Transform& target, const Vector3& toDegrees, float seconds) {
    return Rotate(target, Quaternion::Euler(toDegrees), seconds);
}

Tween Tween::Rotate(Transform& target, const Quaternion& to, float seconds) {
    auto s = Make(detail::TweenKind::Rotate, &target, seconds);
    // The end rotation is written to the target unchanged when progress is 1, so it has to be unit
    // length here.
    s->ToRotation = to.Normalized();
    return Register(std::move(s));
}

Tween Tween::LocalScale(Transform& target, const Vector3& to, float seconds) {
    auto s = Make(detail::TweenKind::LocalScale, &target, seconds);
    s->ToVector = to;
    return Register(std::move(s));
}

Sequence Tween::NewSequence() {
    auto s = Make(detail::TweenKind::Sequence, nullptr, 0.0f);
    World::Current().GetSystem<TweenSystem>().Add(s);
    return Sequence(std::move(s));
}

int Tween::KillAll(const Transform& target, bool complete) {
    // Looks the world and system up without requiring them, so a call during teardown answers 0.
    World* world = World::CurrentOrNull();
    TweenSystem* system = world != nullptr ? world->FindSystem<TweenSystem>() : nullptr;
    return system != nullptr ? system->KillAll(target, complete) : 0;
}

bool Tween::IsTweening(const Transform& target) {
    World* world = World::CurrentOrNull();
    TweenSystem* system = world != nullptr ? world->FindSystem<TweenSystem>() : nullptr;
    return system != nullptr && system->IsTweening(target);
}

Tween& Tween::SetEase(Ease ease, const EaseParams& params) {
    if (auto s = State()) {
        CheckUnstarted(s);
        s->EaseType = ease;
        s->Params = params;
        // A curve takes precedence over a named ease, so an earlier one must be cleared for this
        // call to have effect.
        s->Curve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (auto s = State()) {
        CheckUnstarted(s);
        s->Curve = curve;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto s = State()) {
        CheckUnstarted(s);
        s->Delay = seconds > 0.0f ? seconds : 0.0f;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    // Unlike the other settings this one has no started check: the callback can be set or replaced
    // while the tween runs.
    if (auto s = State()) s->OnComplete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const noexcept {
    auto s = State();
    return s && s->Active();
}

void Tween::Kill(bool complete) {
    // Killing only the part would leave its sequence waiting on a part that is already dead, so
    // the kill goes to the outermost one.
    if (auto s = Outermost(State())) detail::KillTween(*s, complete);
}

// All checks come before the first write, so a throw leaves both tweens as they were. A dead
// argument throws even if this sequence is itself gone.
Sequence& Sequence::Append(const Tween& tween) {
    auto self = State();
    auto part = tween.State();
    if (!part) throw ArgumentException("Only a live tween can be appended to a sequence.");
    if (!self) return *this;
    if (part == self) throw ArgumentException("A sequence cannot be appended to itself.");
    if (part->Nested) throw InvalidOperationException("The tween already belongs to a sequence.");
    if (!part->Active()) throw InvalidOperationException("A killed or finished tween cannot be appended.");
    CheckUnstarted(part);
    CheckUnstarted(self);
    // From here the system skips the part and drops it from its list at the end of its next pass;
    // Children then keeps it alive. Parent is weak, so the two do not own each other in a circle.
    part->Nested = true;
    part->Parent = self;
    self->Children.push_back(std::move(part));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    auto self = State();
    if (!self) return *this;
    CheckUnstarted(self);
    // The pause is never registered with the system: the sequence alone holds and steps it. Zero
    // or negative seconds end it at once.
    auto pause = Make(detail::TweenKind::Interval, nullptr, seconds);
    pause->Nested = true;
    pause->Parent = self;
    self->Children.push_back(std::move(pause));
    return *this;
}

} // namespace engine
