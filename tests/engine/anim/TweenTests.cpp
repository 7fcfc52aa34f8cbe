/*
 * Drives tweens and sequences frame by frame through the harness and compares the target transform
 * with values worked out by hand. A tween is created against a transform, configured by chained
 * calls, and then advanced by h.Step, so an assertion placed between steps sees the state after a
 * whole number of frames. Callbacks write to local counters or lists, which shows whether they
 * ran, how often and in what order. The cases cover timing, killing, sequencing, target
 * destruction, time scale and easing.
 */
#include "engine/anim/Tween.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
// Quarter-second frames keep the arithmetic exact.
struct TweenFixture : ::testing::Test {
    // Members are initialised in declaration order: the harness must exist before the object is
    // created, and the object before its transform is bound.
    engine::testing::Harness h{0.25f};
    GameObject& object = CreateObject("target");
    Transform& t = object.GetTransform();
};
} // namespace

TEST_F(TweenFixture, LinearMoveStartsNextFrameAndLandsExactly) {
    t.SetLocalPosition(Vector3(1, 0, 0));
    // One second is four frames, so x gains 2 / 4 = 0.5 per frame: 1.5 after one step, 2.5 after
    // three, and exactly 3 after the fourth.
    Tween tween = Tween::LocalMove(t, Vector3(3, 0, 0), 1.0f).SetEase(Ease::Linear);
    EXPECT_TRUE(tween.IsActive());
    h.Step();
    EXPECT_FLOAT_EQ(t.GetLocalPosition().x, 1.5f);
    h.Step(2);
    EXPECT_FLOAT_EQ(t.GetLocalPosition().x, 2.5f);
    h.Step();
    EXPECT_EQ(t.GetLocalPosition(), Vector3(3, 0, 0));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenFixture, DefaultEaseIsExponentialOut) {
    (void)Tween::LocalScale(t, Vector3(2, 2, 2), 1.0f);
    h.Step(2);
    // Two of four frames is t = 0.5, where OutExpo is 0.96875, so the scale has gone from 1 to
    // 1.96875.
    EXPECT_NEAR(t.GetLocalScale().x, 1.0f + EvaluateEase(Ease::OutExpo, 0.5f), 1e-6f);
}

TEST_F(TweenFixture, KillKeepsTheValueReachedAndSkipsTheCallback) {
    int completed = 0;
    Tween tween = Tween::LocalMove(t, Vector3(4, 0, 0), 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    h.Step(2);
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    // Steps past the original end time, so a tween that was still running would show up as x = 4
    // and a completed callback.
    h.Step(4);
    EXPECT_EQ(t.GetLocalPosition(), Vector3(2, 0, 0));
    EXPECT_EQ(completed, 0);
    tween.Kill(true);  // already dead: nothing happens
    EXPECT_EQ(t.GetLocalPosition(), Vector3(2, 0, 0));
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenFixture, KillCompletingJumpsToTheEndAndRunsTheCallbackOnce) {
    int completed = 0;
    Tween tween = Tween::LocalMove(t, Vector3(4, 0, 0), 1.0f).OnComplete([&] { ++completed; });
    h.Step();
    tween.Kill(true);
    EXPECT_EQ(t.GetLocalPosition(), Vector3(4, 0, 0));
    EXPECT_EQ(completed, 1);
    // Two more seconds, well beyond the tween's length, to show that the callback does not run
    // again at the natural end.
    h.Step(8);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenFixture, DelayLeavesTheValueAloneAndReadsTheStartWhenItEnds) {
    Tween tween = Tween::LocalMove(t, Vector3(10, 0, 0), 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    h.Step();
    t.SetLocalPosition(Vector3(6, 0, 0));  // moved by someone else during the delay
    // The delay is two frames and ends exactly here with no time left over, so the position set
    // from outside still stands.
    h.Step();
    EXPECT_EQ(t.GetLocalPosition(), Vector3(6, 0, 0)) << "delay just ended, nothing played yet";
    h.Step(2);
    // Half of the way from 6 to 10 is 8; a start value captured at creation would have given 5.
    EXPECT_FLOAT_EQ(t.GetLocalPosition().x, 8.0f) << "from 6, not from 0";
    h.Step(2);
    EXPECT_EQ(t.GetLocalPosition(), Vector3(10, 0, 0));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenFixture, TwoTweensOnOneTargetRunSideBySideInCreationOrder) {
    std::vector<std::string> order;
    Tween move = Tween::LocalMove(t, Vector3(1, 0, 0), 0.5f).SetEase(Ease::Linear).OnComplete([&] { order.push_back("move"); });
    Tween scale = Tween::LocalScale(t, Vector3(3, 3, 3), 0.5f).SetEase(Ease::Linear).OnComplete([&] { order.push_back("scale"); });
    h.Step();
    EXPECT_FLOAT_EQ(t.GetLocalPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(t.GetLocalScale().x, 2.0f);
    EXPECT_TRUE(Tween::IsTweening(t));
    h.Step();
    // Both tweens end in the same frame, so the order of the callbacks shows the order in which
    // the tweens are updated.
    EXPECT_EQ(order, (std::vector<std::string>{"move", "scale"}));
    EXPECT_FALSE(Tween::IsTweening(t));

    // Two moves of the same value: the later one writes last and wins.
    (void)Tween::LocalMove(t, Vector3(5, 0, 0), 0.25f);
    (void)Tween::LocalMove(t, Vector3(-5, 0, 0), 0.25f);
    h.Step();
    EXPECT_EQ(t.GetLocalPosition(), Vector3(-5, 0, 0));
}

TEST_F(TweenFixture, SequencePlaysPartsInOrderWithAnInterval) {
    std::vector<std::string> order;
    Sequence seq = Tween::NewSequence();
    // The three parts take two frames each, six in all. Each part has its own callback, and the
    // sequence's callback comes after that of the last part.
    seq.Append(Tween::LocalMove(t, Vector3(2, 0, 0), 0.5f).SetEase(Ease::Linear).OnComplete([&] { order.push_back("move"); }))
        .AppendInterval(0.5f)
        .Append(Tween::LocalScale(t, Vector3(5, 5, 5), 0.5f).SetEase(Ease::Linear).OnComplete([&] { order.push_back("scale"); }));
    seq.OnComplete([&] { order.push_back("sequence"); });

    h.Step();
    EXPECT_FLOAT_EQ(t.GetLocalPosition().x, 1.0f);
    EXPECT_EQ(t.GetLocalScale(), Vector3::One()) << "later parts wait their turn";
    h.Step();
    EXPECT_EQ(t.GetLocalPosition(), Vector3(2, 0, 0));
    EXPECT_EQ(order, (std::vector<std::string>{"move"}));
    h.Step(2);  // the interval
    EXPECT_EQ(t.GetLocalScale(), Vector3::One());
    h.Step();
    EXPECT_FLOAT_EQ(t.GetLocalScale().x, 3.0f);
    EXPECT_TRUE(seq.IsActive());
    h.Step();
    EXPECT_EQ(t.GetLocalScale(), Vector3(5, 5, 5));
    EXPECT_EQ(order, (std::vector<std::string>{"move", "scale", "sequence"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenFixture, SequenceCarriesLeftoverTimeIntoTheNextPartAndCompletesWhenKilled) {
    Sequence seq = Tween::NewSequence();
    seq.AppendInterval(0.1f).Append(Tween::LocalMove(t, Vector3(1, 0, 0), 1.0f).SetEase(Ease::Linear));
    h.Step();
    // The first frame lasts 0.25 s and the interval uses 0.1 s of it, so the move already plays
    // 0.15 s of its one second. The comparison is approximate because 0.1 has no exact binary
    // form.
    EXPECT_NEAR(t.GetLocalPosition().x, 0.15f, 1e-6f);
    // Completing a sequence early also carries the part in progress to its end value.
    seq.Kill(true);
    EXPECT_EQ(t.GetLocalPosition(), Vector3(1, 0, 0));
}

TEST_F(TweenFixture, AppendingAPlayingTweenIsRefused) {
    Tween running = Tween::LocalMove(t, Vector3(1, 0, 0), 1.0f);
    h.Step();
    Sequence seq = Tween::NewSequence();
    // A tween that has begun to play cannot be handed to a sequence, and an empty handle is
    // refused with a different exception type.
    EXPECT_THROW(seq.Append(running), InvalidOperationException);
    EXPECT_THROW(seq.Append(Tween()), ArgumentException);
}

TEST_F(TweenFixture, DestroyedTargetKillsItsTweensWithoutCallbacks) {
    int completed = 0;
    Tween tween = Tween::LocalMove(t, Vector3(1, 0, 0), 1.0f).OnComplete([&] { ++completed; });
    GameObject& other = CreateObject("other");
    Sequence seq = Tween::NewSequence();
    // The sequence has no target of its own; it must die because the target of a part it holds is
    // destroyed.
    seq.AppendInterval(0.25f).Append(Tween::LocalScale(other.GetTransform(), Vector3(2, 2, 2), 1.0f));
    seq.OnComplete([&] { ++completed; });
    h.Step();
    Destroy(object);
    Destroy(other);
    // Runs beyond the end of both animations, so a surviving one would have had time to call back.
    h.Step(6);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(completed, 0);
    // The handles being inactive is not enough: the system must also have dropped its entries.
    EXPECT_EQ(World::Current().GetSystem<TweenSystem>().ActiveCount(), 0u);
}

TEST_F(TweenFixture, TweensFollowScaledTime) {
    (void)Tween::LocalMove(t, Vector3(1, 0, 0), 1.0f).SetEase(Ease::Linear);
    Time::SetTimeScale(0.0f);
    // Four frames would finish the tween at normal speed; at scale 0 it must not move.
    h.Step(4);
    EXPECT_EQ(t.GetLocalPosition(), Vector3::Zero());
    Time::SetTimeScale(0.5f);
    // Two frames of 0.25 s at half speed are 0.25 s of tween time.
    h.Step(2);
    EXPECT_FLOAT_EQ(t.GetLocalPosition().x, 0.25f);
    // The scale is set through a static call and not held by the fixture, so the test puts it back
    // itself.
    Time::SetTimeScale(1.0f);
}

TEST_F(TweenFixture, KillAllStopsEveryTweenOfOneTarget) {
    GameObject& other = CreateObject("other");
    int completed = 0;
    (void)Tween::LocalMove(t, Vector3(1, 0, 0), 1.0f).OnComplete([&] { ++completed; });
    (void)Tween::LocalScale(t, Vector3(2, 2, 2), 1.0f).OnComplete([&] { ++completed; });
    Tween untouched = Tween::LocalMove(other.GetTransform(), Vector3(1, 0, 0), 1.0f);
    // No frame has run yet, so completing must also work for tweens that have not started. The
    // result is the number of tweens killed, which is why the second call below returns 0.
    EXPECT_EQ(Tween::KillAll(t, true), 2);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(t.GetLocalPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(t.GetLocalScale(), Vector3(2, 2, 2));
    EXPECT_TRUE(untouched.IsActive());
    EXPECT_EQ(Tween::KillAll(t), 0);
}

TEST_F(TweenFixture, CurveEaseReplacesTheNamedOne) {
    // The checks fall on the keys at 0.5 and 1, so they do not depend on how the curve
    // interpolates between keys. At 0.5 the value is 2 * 1.5 = 3.
    AnimationCurve overshoot({{0.0f, 0.0f}, {0.5f, 1.5f}, {1.0f, 1.0f}});
    (void)Tween::LocalMove(t, Vector3(2, 0, 0), 1.0f).SetEase(overshoot);
    h.Step(2);
    EXPECT_FLOAT_EQ(t.GetLocalPosition().x, 3.0f) << "curves may leave 0..1";
    h.Step(2);
    EXPECT_EQ(t.GetLocalPosition(), Vector3(2, 0, 0));
}

TEST_F(TweenFixture, RotateTakesTheShortestWay) {
    (void)Tween::Rotate(t, Vector3(0, 350, 0), 1.0f).SetEase(Ease::Linear);
    h.Step(2);
    // Turning to 350 degrees is the same as turning back by 10, so halfway is -5; the long way
    // would be at 175.
    EXPECT_TRUE(Quaternion::SameRotation(t.GetRotation(), Quaternion::Euler(0, -5, 0), 0.01f))
        << t.GetEulerAngles().y;
    h.Step(2);
    EXPECT_TRUE(Quaternion::SameRotation(t.GetRotation(), Quaternion::Euler(0, 350, 0)));
}

TEST_F(TweenFixture, TweenMadeInACallbackStartsInTheNextFrame) {
    // Declared outside the callback, which captures it by reference, so that the handle can be
    // checked after the callback has returned.
    Tween second;
    (void)Tween::LocalMove(t, Vector3(1, 0, 0), 0.25f).OnComplete([&] {
        second = Tween::LocalMove(t, Vector3(2, 0, 0), 0.5f).SetEase(Ease::Linear);
    });
    h.Step();
    EXPECT_EQ(t.GetLocalPosition(), Vector3(1, 0, 0));
    EXPECT_TRUE(second.IsActive());
    h.Step();
    // The new tween starts from the 1 its predecessor reached and has played one of its two
    // frames: 1 + 0.5 = 1.5.
    EXPECT_FLOAT_EQ(t.GetLocalPosition().x, 1.5f);
}
