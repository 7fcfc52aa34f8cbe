// Hero lives: the count's rules on Died and GainedLifePoints, the quit at zero, and the
// indicator display that shows, scales and hides on the game clock.
#include "MechanicsTestKit.h"

#include "engine/anim/Tween.h"
#include "game/Mechanics/HeroLifePoints.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"

#include <gtest/gtest.h>

using namespace mechanics_test;
using Kestrane::Mechanics::HeroLifePoints;
using Quintaro::SimpleEvents::EventBinder;
using Quintaro::SimpleEvents::HandlerId;
using Quintaro::SimpleEvents::HeroEventTypes;

namespace {
// Nothing in these tests creates a listener for quitting, so the attempt to quit shows up as this
// error text in the log.
constexpr const char* kNoQuitListener = "QuitListener.TriggerQuit() could not find behaviour instance.";

// The harness is declared first, so it exists before the constructor body creates objects and is
// destroyed after the plain pointers, which own nothing.
struct LivesScene {
    engine::testing::Harness h;
    engine::GameObject* Object = nullptr;
    engine::GameObject* Display = nullptr;
    HeroLifePoints* Lives = nullptr;

    explicit LivesScene(int indicators = HeroLifePoints::MAX_LIVES) {
        Object = &engine::CreateObject("Lives");
        // Enabling is what resets the count and hides the display, so the object stays inactive
        // until its display and indicators are wired up.
        Object->SetActive(false);
        Display = &engine::CreateObject("Display", &Object->GetTransform());
        Lives = &Object->AddComponent<HeroLifePoints>();
        Lives->DisplayGeometry = Display;
        for (int i = 0; i < indicators; ++i) {
            engine::GameObject& o = engine::CreateObject("Life", &Display->GetTransform());
            // Indicators start at the size they have when off. A tween starts only where size and
            // target differ, so any other start size would set the unlit ones moving too.
            o.GetTransform().SetLocalScale(Lives->OffSize);
            Lives->OnIndicators.emplace_back(&o.GetTransform());
        }
        Object->SetActive(true);
    }
    // The checked access throws for an index past the list, for example 19 in a scene built with
    // 19 indicators.
    engine::Transform& Indicator(int i) const { return *Lives->OnIndicators.at(static_cast<size_t>(i)).Get(); }
};
} // namespace

TEST(HeroLifePoints, ExtraLivesAddFiveUpToTwenty) {
    LivesScene s;
    struct Case {
        int before, after;
    };
    // A gain adds five and stops at twenty: 5 gives 10, 18 would give 23 but is held at 20, and 20
    // stays. A negative count is not lifted to zero first, so -1 gives 4.
    for (const Case c : {Case{5, 10}, Case{18, 20}, Case{20, 20}, Case{-1, 4}}) {
        HeroLifePoints::SetCurrentLives(c.before);
        // Hidden again before each gain, so the last check proves that this very update showed it,
        // even for 20, where the count does not change.
        s.Display->SetActive(false);
        EventBinder::Trigger(HeroEventTypes::GainedLifePoints);
        EXPECT_EQ(HeroLifePoints::CurrentLives(), c.after) << c.before;
        EXPECT_TRUE(s.Display->ActiveSelf()) << c.before;
    }
}

TEST(HeroLifePoints, EnablingADisplayResetsTheCountToFive) {
    LivesScene s;
    HeroLifePoints::SetCurrentLives(13);
    s.Object->SetActive(false);
    // Switching off leaves the static count alone; the reset to five belongs to switching on.
    EXPECT_EQ(HeroLifePoints::CurrentLives(), 13);
    s.Object->SetActive(true);
    EXPECT_EQ(HeroLifePoints::CurrentLives(), 5);
    EXPECT_FALSE(s.Display->ActiveSelf());
}

TEST(HeroLifePoints, TheLastLifeRaisesOutOfLifePointsAndQuitsWithoutDisplay) {
    LivesScene s;
    int outOfLives = 0;
    EventBinder::Bind(HeroEventTypes::OutOfLifePoints, HandlerId::Named(&outOfLives, "out"), [&] { ++outOfLives; });
    // Starting from two separates an ordinary death, 2 to 1, from the one that takes the last
    // life, 1 to 0.
    HeroLifePoints::SetCurrentLives(2);
    EventBinder::Trigger(HeroEventTypes::Died);
    EXPECT_EQ(HeroLifePoints::CurrentLives(), 1);
    EXPECT_EQ(outOfLives, 0);
    // 4.5 seconds outlast the display's four, so it is hidden before the last death and the later
    // check can tell that this death did not bring it back.
    s.h.StepSeconds(4.5f);
    EXPECT_FALSE(s.Display->ActiveSelf());

    EventBinder::Trigger(HeroEventTypes::Died);
    EXPECT_EQ(outOfLives, 1);
    EXPECT_EQ(s.h.CountLogs(engine::LogType::Error), 1);
    EXPECT_TRUE(s.h.HasLog(kNoQuitListener));
    EXPECT_FALSE(s.Display->ActiveSelf());
    // Zero is no floor: another death takes the count to -1 and raises OutOfLifePoints a second
    // time.
    EventBinder::Trigger(HeroEventTypes::Died);
    EXPECT_EQ(HeroLifePoints::CurrentLives(), -1);
    EXPECT_EQ(outOfLives, 2);

    // Switched off, it no longer hears deaths.
    s.Object->SetActive(false);
    EventBinder::Trigger(HeroEventTypes::Died);
    EXPECT_EQ(HeroLifePoints::CurrentLives(), -1);
}

TEST(HeroLifePoints, TheDisplayHidesFourSecondsAfterTheLastUpdate) {
    LivesScene s;
    EventBinder::Trigger(HeroEventTypes::Died);  // 4 lives
    EXPECT_TRUE(s.Display->ActiveSelf());
    // The second update at 2 s restarts the four seconds, moving the hiding from 4 s to 6 s. The
    // display is therefore still up at 5 s and gone at 6.1 s.
    s.h.StepSeconds(2.0f);
    EventBinder::Trigger(HeroEventTypes::GainedLifePoints);  // 9 lives
    s.h.StepSeconds(3.0f);  // 5 s after the first update
    EXPECT_TRUE(s.Display->ActiveSelf());
    s.h.StepSeconds(1.1f);
    EXPECT_FALSE(s.Display->ActiveSelf());
}

TEST(HeroLifePoints, IndicatorsScaleToTheCountAndOnlyWhenNotThereYet) {
    LivesScene s;
    EventBinder::Trigger(HeroEventTypes::GainedLifePoints);  // 10 lives
    // Indicators 0 to 9 must grow to OnSize, while 10 to 19 already have OffSize and get no tween.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(engine::Tween::IsTweening(s.Indicator(i)), i < 10) << i;
    s.h.StepSeconds(3.6f);
    EXPECT_TRUE(engine::Vector3::Approximately(s.Indicator(9).GetLocalScale(), s.Lives->OnSize, 1e-4f));
    EXPECT_TRUE(engine::Vector3::Approximately(s.Indicator(10).GetLocalScale(), s.Lives->OffSize, 1e-6f));

    EventBinder::Trigger(HeroEventTypes::Died);  // 9 lives: only indicator 9 shrinks
    for (int i = 0; i < 20; ++i) EXPECT_EQ(engine::Tween::IsTweening(s.Indicator(i)), i == 9) << i;

    // Switching off stops the tweens where they are.
    s.h.StepSeconds(0.5f);
    s.Object->SetActive(false);
    EXPECT_FALSE(engine::Tween::IsTweening(s.Indicator(9)));
    // Read after switching off and compared a second later: a tween still running would have
    // changed the scale in between.
    const engine::Vector3 stopped = s.Indicator(9).GetLocalScale();
    s.h.StepSeconds(1.0f);
    EXPECT_TRUE(engine::Vector3::Approximately(s.Indicator(9).GetLocalScale(), stopped, 1e-6f));
    EXPECT_FALSE(s.Display->ActiveSelf());

    EXPECT_TRUE(HeroLifePoints::IndicatorsAreValid(s.Lives->OnIndicators));
    EXPECT_FALSE(HeroLifePoints::IndicatorsAreValid({}));
}

TEST(HeroLifePoints, TooFewIndicatorsFailTheDisplayButTheCountStands) {
    // One short of the twenty needed. The count still goes from 5 to 10, so a broken display
    // cannot cost the hero the gain.
    LivesScene s(19);
    EventBinder::Trigger(HeroEventTypes::GainedLifePoints);
    EXPECT_EQ(HeroLifePoints::CurrentLives(), 10);
    EXPECT_TRUE(s.h.HasLogContaining("Can't display lives without $20 OnIndicators."));
    EXPECT_FALSE(s.Display->ActiveSelf());
}
