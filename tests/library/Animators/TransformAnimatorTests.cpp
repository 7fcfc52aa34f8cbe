/*
 * These tests cover components that move or turn their object from step to step, plus one that
 * draws a random spin speed. The follower test runs on physics steps and steers by the leader's
 * position, while the mover and rotator tests use quarter-second frames so that four of them make
 * one second. The randomizer hands its result over by writing the Speed of the Rotator on its own
 * object at switch-on.
 */
#include "library/Runtime/Animators/FollowTheLeader.h"
#include "library/Runtime/Animators/PositionMover.h"
#include "library/Runtime/Animators/Rotator.h"
#include "library/Runtime/Animators/RotatorRandomizer.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using namespace Quintaro::Animators;

namespace {
// Moves its object one unit along x at each physics step, before the follower logic runs.
struct StepWalker : Behaviour {
    // Moving a whole unit per step makes the leader's x a count of the physics steps taken.
    void OnPhysicsStep() override { GetTransform().Translate(Vector3(1, 0, 0), Space::World); }
};
} // namespace

TEST(FollowTheLeader, FollowersTrailOneStepApartWithTheLastOnTheLeader) {
    engine::testing::Harness h;
    auto& leader = CreateObject("leader");
    leader.AddComponent<StepWalker>();
    auto& follow = leader.AddComponent<FollowTheLeader>();
    auto& far = CreateObject("f0");
    auto& near = CreateObject("f1");
    far.GetTransform().SetPosition(Vector3(-50, 0, 0));
    near.GetTransform().SetPosition(Vector3(-50, 0, 0));
    // The list order decides the distance: entry 0 takes the oldest queued position and the last
    // entry the newest, the leader's own.
    follow.Followers = {Handle<Transform>(far.GetTransform()), Handle<Transform>(near.GetTransform())};

    // 1/60 s frames take at most one 0.02 s physics step each. After the leader's first two
    // steps only follower 0 has a place.
    ASSERT_TRUE(h.StepUntil([&] { return leader.GetTransform().GetPosition().x >= 2.0f; }));
    ASSERT_EQ(leader.GetTransform().GetPosition().x, 2.0f);
    EXPECT_EQ(far.GetTransform().GetPosition(), Vector3(2, 0, 0));
    EXPECT_EQ(near.GetTransform().GetPosition(), Vector3(-50, 0, 0)) << "waits while the queue fills";
    h.Step(10);
    const float x = leader.GetTransform().GetPosition().x;
    EXPECT_EQ(near.GetTransform().GetPosition(), Vector3(x, 0, 0));
    // With the leader at x = 9, for example, near is at 9 and far at 8.
    EXPECT_EQ(far.GetTransform().GetPosition(), Vector3(x - 1, 0, 0));
    EXPECT_EQ(follow.leaderPositions.size(), 2u) << "F positions between steps";
}

TEST(FollowTheLeader, WithoutFollowersTheQueueEmptiesEachStep) {
    engine::testing::Harness h;
    auto& follow = CreateObject("leader").AddComponent<FollowTheLeader>();
    h.Step(10);
    // With no one to use the positions, a queue that kept them would grow for as long as the
    // leader lives.
    EXPECT_TRUE(follow.leaderPositions.empty());
}

TEST(PositionMover, MovesLocallyAtItsSpeedOnTheScaledClock) {
    engine::testing::Harness h{0.25f};
    auto& parent = CreateObject("parent");
    // The turned parent makes local and world axes differ, so a move along the world axes would
    // give another local position.
    parent.GetTransform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    auto& child = CreateObject("child", &parent.GetTransform());
    // The speed can be set after the component is added, because it is first used in the next
    // step.
    child.AddComponent<PositionMover>().Speed = Vector3(1, 2, 0);
    h.Step(4);  // the first frame already moves
    EXPECT_EQ(child.GetTransform().GetLocalPosition(), Vector3(1, 2, 0));
    // At a time scale of 0 the scaled frame time is 0, so four more frames add nothing.
    Time::SetTimeScale(0.0f);
    h.Step(4);
    EXPECT_EQ(child.GetTransform().GetLocalPosition(), Vector3(1, 2, 0));
}

TEST(Rotator, SpinsInItsOwnSpace) {
    engine::testing::Harness h{0.25f};
    auto& o = CreateObject("spinner");
    // Tilting the object first separates its own z axis from its parent's. The spin is multiplied
    // on the right of start, which means a turn about the object's own axis.
    const Quaternion start = Quaternion::Euler(90, 0, 0);
    o.GetTransform().SetLocalRotation(start);
    o.AddComponent<Rotator>().Speed = Vector3(0, 0, 90);
    h.Step(4);
    EXPECT_TRUE(Quaternion::SameRotation(o.GetTransform().GetLocalRotation(), start * Quaternion::Euler(0, 0, 90), 0.01f));
}

TEST(RotatorRandomizer, DrawsEachSpeedBetweenItsBoundsInAxisOrder) {
    engine::testing::Harness h;
    // The draws are lowest, highest, lowest, so x takes its minimum 1, y its maximum 20 and z its
    // minimum 3. A different axis order would put the maximum elsewhere.
    std::vector<uint32_t> draws = {0u, 0xFFFFFFFFu, 0u};
    size_t next = 0;
    Random::SetSource([&] { return draws[next++ % draws.size()]; });
    auto& o = CreateObject("spinner");
    // The bounds must be in place before switch-on, which is when the speeds are drawn.
    o.SetActive(false);
    auto& rotator = o.AddComponent<Rotator>();
    auto& randomizer = o.AddComponent<RotatorRandomizer>();
    randomizer.MinRotation = Vector3(1, 2, 3);
    randomizer.MaxRotation = Vector3(10, 20, 30);
    o.SetActive(true);
    Random::ResetSource();
    EXPECT_EQ(rotator.Speed, Vector3(1, 20, 3));
    // Exactly one draw per axis; extra draws would shift later users of the shared random source.
    EXPECT_EQ(next, 3u);

    // Without a rotator nothing happens.
    auto& lone = CreateObject("lone");
    EXPECT_NO_THROW(lone.AddComponent<RotatorRandomizer>());
}
