// Light-the-way: light zones' static counts over their lives, the progress indicator and the
// victory check.
#include "MechanicsTestKit.h"

#include "game/Mechanics/LightProgress.h"
#include "game/Mechanics/LightVictoryChecker.h"
#include "game/Mechanics/Zones/LightZone.h"

#include <gtest/gtest.h>

using namespace mechanics_test;
using Kestrane::Mechanics::LightProgress;
using Kestrane::Mechanics::LightVictoryChecker;
using Kestrane::Mechanics::Zones::LightZone;

namespace {
// Lamp builds a complete zone: the lit object is switched off and the dark one left on, matching
// the dark state in which zones start. Both are children of the zone, so copying a lamp copies
// them along with it.
struct LightScene : ZoneScene {
    LightZone& Lamp(const engine::Vector3& at) {
        LightZone& zone = Zone<LightZone>(at, "Lamp");
        engine::GameObject& lit = engine::CreateObject("Lit", &zone.GetTransform());
        engine::GameObject& dark = engine::CreateObject("Dark", &zone.GetTransform());
        lit.SetActive(false);
        zone.lightObject = &lit;
        zone.darkObject = &dark;
        return zone;
    }
};
} // namespace

TEST(LightZone, CountsFollowStartedZonesAndTheirState) {
    LightScene s;
    LightZone& a = s.Lamp({0.0f, 0.0f, 0.0f});
    LightZone& b = s.Lamp({10.0f, 0.0f, 0.0f});
    s.Lamp({20.0f, 0.0f, 0.0f});
    RecordingActor& hero = s.Character();
    // With no zone counted the share is 0 rather than a division by zero, and AllAreLit is false
    // although no zone is dark.
    EXPECT_EQ(LightZone::TotalCount(), 0);  // counted from their first frame
    EXPECT_FLOAT_EQ(LightZone::Progress01(), 0.0f);
    EXPECT_FALSE(LightZone::AllAreLit());
    // The first frame adds all three lamps to the dark count.
    s.h.Step();
    EXPECT_EQ(LightZone::DarkCount(), 3);

    // The hero lands on the lamp at the origin, which moves one zone from dark to lit: 1 of 3.
    s.Place(hero, {});
    EXPECT_EQ(LightZone::LitCount(), 1);
    EXPECT_FLOAT_EQ(LightZone::Progress01(), 1.0f / 3.0f);
    EXPECT_TRUE(a.lightObject->ActiveSelf());
    EXPECT_FALSE(a.darkObject->ActiveSelf());

    // A second visit changes nothing.
    s.h.AdvanceWallClock(1.0);
    // Entering a lit zone must not count it twice, so the numbers stay at 1 lit and 2 dark.
    s.Enter(hero);
    EXPECT_EQ(LightZone::LitCount(), 1);
    EXPECT_EQ(LightZone::DarkCount(), 2);

    b.DeactivateLight();  // already dark: no count moves, objects still set
    EXPECT_EQ(LightZone::DarkCount(), 2);
    b.ActivateLight();
    // The first lamp was lit by the hero, the second by a direct call, and this visit lights the
    // third, leaving none dark.
    s.Place(hero, {20.0f, 0.0f, 0.0f});
    EXPECT_TRUE(LightZone::AllAreLit());

    // A counted zone takes itself out of the count that matches its state when it goes: lit falls
    // from 3 to 2, and dark stays at 0.
    engine::Destroy(a.GetGameObject());
    s.h.Step();
    EXPECT_EQ(LightZone::LitCount(), 2);
    EXPECT_EQ(LightZone::DarkCount(), 0);
    b.DeactivateLight();
    EXPECT_EQ(LightZone::DarkCount(), 1);
    EXPECT_FALSE(LightZone::AllAreLit());
}

TEST(LightZone, AZoneGoneBeforeItsFirstFrameLeavesTheCountsAlone) {
    LightScene s;
    LightZone& started = s.Lamp({});
    s.h.Step();
    LightZone& late = s.Lamp({10.0f, 0.0f, 0.0f});
    // This zone was never counted, so its end must subtract nothing. If it did, the dark count
    // would drop from 1 to 0 while the started lamp still stands.
    engine::DestroyImmediate(late.GetGameObject());
    // A copy of a started zone is not counted until its own first frame either.
    engine::GameObject& copy = engine::Instantiate(started.GetGameObject());
    // The same holds for a copy: if it took over the mark of having been counted, destroying it
    // would remove the original's share.
    engine::DestroyImmediate(copy);
    s.h.Step();
    EXPECT_EQ(LightZone::DarkCount(), 1);
    EXPECT_EQ(LightZone::LitCount(), 0);
}

TEST(LightProgress, ScalesTheLitShareAndHidesTheTotalWhenAllAreLit) {
    LightScene s;
    LightZone& a = s.Lamp({});
    LightZone& b = s.Lamp({10.0f, 0.0f, 0.0f});
    engine::GameObject& ui = engine::CreateObject("Progress");
    auto& progress = ui.AddComponent<LightProgress>();
    progress.LitIndicator = &engine::CreateObject("LitBar", &ui.GetTransform());
    progress.TotalIndicator = &engine::CreateObject("TotalBar", &ui.GetTransform());
    s.h.Step(2);
    a.ActivateLight();
    // The indicator is read after a step, once it has had a frame to follow the counts. One of two
    // lamps lit gives a scale of 0.5 on each axis.
    s.h.Step();
    EXPECT_TRUE(engine::Vector3::Approximately(progress.LitIndicator->GetTransform().GetLocalScale(), {0.5f, 0.5f, 0.5f}, 1e-6f));
    EXPECT_TRUE(progress.TotalIndicator->ActiveSelf());
    b.ActivateLight();
    s.h.Step();
    EXPECT_TRUE(engine::Vector3::Approximately(progress.LitIndicator->GetTransform().GetLocalScale(), {1.0f, 1.0f, 1.0f}, 1e-6f));
    EXPECT_FALSE(progress.TotalIndicator->ActiveSelf());
}

TEST(LightVictoryChecker, ShowsTheVictoryObjectOnlyWhileAllAreLitAtEachCheck) {
    LightScene s;
    engine::GameObject& exit = engine::CreateObject("VictoryExit");
    engine::GameObject& checkerObject = engine::CreateObject("Checker");
    auto& checker = checkerObject.AddComponent<LightVictoryChecker>();
    checker.VictoryZone = &exit;
    // The exit object is created active, so it is the checker that hides it during this step.
    s.h.Step();
    // No zones at all: never a victory.
    EXPECT_FALSE(exit.ActiveSelf());

    LightZone& a = s.Lamp({});
    s.h.Step();
    a.ActivateLight();
    // Lighting the last lamp does not show the exit at once. The checker notices at its next
    // check, so the test waits up to 60 steps, and does the same for hiding it again.
    EXPECT_FALSE(exit.ActiveSelf());
    EXPECT_TRUE(s.h.StepUntil([&] { return exit.ActiveSelf(); }, 60));
    a.DeactivateLight();
    EXPECT_TRUE(s.h.StepUntil([&] { return !exit.ActiveSelf(); }, 60));
}

TEST(LightZone, ALampLitBeforeItsFirstFrameOrCopiedWhileLitStartsDarkAndTheVictoryStillOpens) {
    struct Case {
        const char* what;
        bool copyOfALitLamp;  // else: content lights the second lamp before its first frame
    };
    for (const Case c : {Case{"lit by content before its first frame", false}, Case{"copied from a lit lamp", true}}) {
        SCOPED_TRACE(c.what);
        // The counts are static and shared by all zones, so each case builds its own scene and
        // expects them to start from zero.
        LightScene s;
        engine::GameObject& exit = engine::CreateObject("VictoryExit");
        auto& checker = engine::CreateObject("Checker").AddComponent<LightVictoryChecker>();
        checker.VictoryZone = &exit;
        LightZone& first = s.Lamp({});
        LightZone* second = nullptr;
        if (c.copyOfALitLamp) {
            s.h.Step();
            // The original is lit only while the copy is made, so the copy carries the lit state
            // and the original is dark again before the counts are checked.
            first.ActivateLight();
            engine::GameObject& copy = engine::Instantiate(first.GetGameObject());
            copy.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
            second = copy.GetComponent<LightZone>();
            first.DeactivateLight();
        } else {
            second = &s.Lamp({10.0f, 0.0f, 0.0f});
            second->ActivateLight();
        }
        RecordingActor& hero = s.Character();
        // In this frame the second lamp starts, and whatever state it brought along gives way to
        // dark: flag, objects and count must agree.
        s.h.Step();
        EXPECT_EQ(LightZone::DarkCount(), 2);
        EXPECT_EQ(LightZone::LitCount(), 0);
        EXPECT_TRUE(second->isCurrentlyDark);
        EXPECT_TRUE(second->darkObject->ActiveSelf());
        EXPECT_FALSE(second->lightObject->ActiveSelf());

        // Both lamps must still react to the hero. A lamp that was counted as dark but thought
        // itself lit would ignore the visit, the dark count would stay at 1 and the exit would
        // never open.
        s.Place(hero, {});
        s.Place(hero, {10.0f, 0.0f, 0.0f});
        EXPECT_EQ(LightZone::DarkCount(), 0);
        EXPECT_EQ(LightZone::LitCount(), 2);
        EXPECT_TRUE(LightZone::AllAreLit());
        EXPECT_TRUE(s.h.StepUntil([&] { return exit.ActiveSelf(); }, 120)) << "the victory exit opens";
    }
}
