#include "library/Runtime/Animators/Blinker.h"

#include "engine/core/World.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
using Quintaro::Animators::Blinker;

namespace {
struct BlinkerFixture : ::testing::Test {
    engine::testing::Harness h{0.25f};  // exact quarter-second frames
    GameObject& target = CreateObject("target");
    GameObject& holder = CreateObject("blinker");

    Blinker& Make(float off, float on, int repeat, float extra) {
        holder.SetActive(false);
        auto& b = holder.AddComponent<Blinker>();
        b.OffSeconds = off;
        b.OnSeconds = on;
        b.RepeatCountBeforeExtraDelay = repeat;
        b.ExtraDelaySeconds = extra;
        b.BlinkTarget = &target;
        holder.SetActive(true);
        return b;
    }
    // One character per frame: '1' target active, '0' inactive.
    std::string Record(int frames) {
        std::string states;
        for (int i = 0; i < frames; ++i) {
            h.Step();
            states += target.ActiveSelf() ? '1' : '0';
        }
        return states;
    }
};
} // namespace

TEST_F(BlinkerFixture, DefaultsBlinkThreeTimesThenPauseInASevenSecondCycle) {
    Make(1, 1, 3, 1);
    // Frames 1..32: the target keeps its state during the first off wait, then one second on in
    // every two, three times, a further second off, and the next cycle starts.
    EXPECT_EQ(Record(32), "1111111" "0000" "1111" "0000" "1111" "00000000" "1");
}

TEST_F(BlinkerFixture, ZeroCountOnlyWaitsAndNeverSwitchesTheTarget) {
    Make(1, 1, 0, 0);
    EXPECT_EQ(Record(8), "11111111");
    target.SetActive(false);
    EXPECT_EQ(Record(4), "0000");
}

TEST_F(BlinkerFixture, ZeroTimesStillWaitAFrameEach) {
    target.SetActive(false);
    Make(0, 0, 2, 0);
    // off wait, on, on wait, off, ... and the extra wait: one frame each.
    EXPECT_EQ(Record(10), "1010" "0" "1010" "0");
}

TEST_F(BlinkerFixture, DeactivatingItsObjectEndsTheBlinkingAndReactivationStartsAfresh) {
    Make(1, 1, 3, 1);
    Record(5);
    ASSERT_TRUE(target.ActiveSelf());
    holder.SetActive(false);
    EXPECT_EQ(World::Current().RunningRoutineCount(), 0u);
    EXPECT_EQ(Record(12), std::string(12, '1'));
    target.SetActive(false);
    holder.SetActive(true);
    EXPECT_EQ(Record(8), "000" "1111" "0") << "the new routine begins with its off wait";
}

TEST_F(BlinkerFixture, MissingTargetEndsTheBlinkingAtTheNextSwitch) {
    Make(1, 1, 3, 1);
    Record(2);
    Destroy(target);
    h.Step(4);
    EXPECT_EQ(World::Current().RunningRoutineCount(), 0u);
    EXPECT_EQ(h.CountLogs(LogType::Exception), 0);
}

TEST_F(BlinkerFixture, LogsItsConfiguration) {
    Blinker& b = Make(0.5f, 1, 3, 2.25f);
    b.LogBlinkConfiguration();
    EXPECT_TRUE(h.HasLog("Blink Config: On=1s, Off=0.5s, Repeat=3, ExtraDelay=2.25s"));
}
