/*
 * Drives the cheat components with simulated input and judges them by what comes out: events on
 * EventBinder, messages queued in ActivitySender, the time scale, the overlay text and the play
 * positions of audio sources. The fixture builds its cheat object switched off; a test sets the
 * input and then calls StartCheat, which steps one frame and switches the object on. The handlers
 * bound in SetUp append to one shared list, so a test can compare order and count as well as kind.
 * The last test stands outside the fixture and makes its own harness.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/TextMesh.h"
#include "engine/testing/Harness.h"
#include "game/Cheats/NachosNinety.h"
#include "game/Cheats/PauseSkipOrRestartCheat.h"
#include "game/Sections/SectionExitStore.h"
#include "library/Runtime/Cameras/CameraFuglyText.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"
#include "library/Runtime/Telemetry/ActivitySender.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using Kestrane::Cheats::NachosNinety;
using Kestrane::Cheats::PauseSkipOrRestartCheat;
using Kestrane::Sections::ExitDestinations;
using Kestrane::Sections::SectionExitStore;
using Quintaro::Cameras::CameraFuglyText;
using Quintaro::SimpleEvents::EventBinder;
using Quintaro::SimpleEvents::HandlerId;
using Quintaro::SimpleEvents::SectionEventTypes;
using Quintaro::Telemetry::ActivitySender;

namespace {
// Both texts are compared whole with the queued messages, so new wording in the cheat has to be
// repeated here.
constexpr const char* ADVANCE = "ADVANCE SECTION CHEAT ENGAGED";
constexpr const char* RESTART = "RESTARTED CHEAT ENGAGED";

// Records the routing events with the exit stored when each Exited arrives. The cheat is created
// switched off so that each test sets its input before the first (immediate) check.
class Cheat : public ::testing::Test {
protected:
    engine::testing::Harness h;
    std::vector<std::string> events;
    GameObject* cheatObject = nullptr;

    void SetUp() override {
        ActivitySender::ClearQueue();
        // The stored exit is read inside the handler, so the recorded string shows what the store
        // held when the event arrived, not what it held after the whole check.
        EventBinder::Bind(SectionEventTypes::Exited, HandlerId::Named(this, "exit"), [this] {
            events.push_back("Exited " + EnumName(SectionExitStore::GetLastUsedExit()));
        });
        EventBinder::Bind(SectionEventTypes::MustRestart, HandlerId::Named(this, "restart"),
                          [this] { events.push_back("MustRestart"); });
        auto& text = CreateObject("overlay text");
        text.AddComponent<TextMesh>();
        text.AddComponent<CameraFuglyText>();
        cheatObject = &CreateObject("cheats");
        // Must come before AddComponent: on an active object the cheat would switch on here and
        // make its first check before the test had set any input.
        cheatObject->SetActive(false);
        cheatObject->AddComponent<PauseSkipOrRestartCheat>();
    }
    void TearDown() override {
        // Owner and name must match those used in Bind. The handlers capture this fixture, so they
        // may not stay bound after it is gone.
        EventBinder::Unbind(SectionEventTypes::Exited, HandlerId::Named(this, "exit"));
        EventBinder::Unbind(SectionEventTypes::MustRestart, HandlerId::Named(this, "restart"));
    }
    void StartCheat() {
        h.Step();  // input is read from the next frame on
        cheatObject->SetActive(true);
    }
    std::string OverlayText() const { return FindObjectOfType<TextMesh>()->Text; }
};
} // namespace

TEST_F(Cheat, EachCheckActsOnJoystickKeyboardAndTouchIndependently) {
    using Events = std::vector<std::string>;
    // The expected events come in the order joystick, keyboard, touch. In the last row Joy2 and
    // Joy3 restart, F8 advances and four touches restart, which makes three events from one check.
    // Within one device a single action wins: Backspace beats F8, all four buttons advance
    // although they contain the restart pair, and five touches advance where four restart and
    // three do nothing.
    const struct {
        std::vector<const char*> buttons;
        std::vector<KeyCode> keys;
        int touches;
        Events expected;
        std::vector<std::string> activities;
    } cases[] = {
        {{}, {KeyCode::F8}, 0, {"Exited ZeroDefault"}, {ADVANCE}},
        {{}, {KeyCode::Backspace}, 0, {"MustRestart"}, {RESTART}},
        {{}, {KeyCode::Backspace, KeyCode::F8}, 0, {"MustRestart"}, {RESTART}},
        {{"Joy2", "Joy3"}, {}, 0, {"MustRestart"}, {RESTART}},
        {{"Joy2", "Joy3", "Joy4", "Joy5"}, {}, 0, {"Exited ZeroDefault"}, {ADVANCE}},
        {{}, {}, 4, {"MustRestart"}, {RESTART}},
        {{}, {}, 3, {}, {}},
        {{}, {KeyCode::F8}, 5, {"Exited ZeroDefault", "Exited ZeroDefault"}, {ADVANCE, ADVANCE}},
        {{"Joy2", "Joy3"}, {KeyCode::F8}, 4, {"MustRestart", "Exited ZeroDefault", "MustRestart"}, {RESTART, ADVANCE, RESTART}},
    };
    for (const auto& c : cases) {
        events.clear();
        ActivitySender::ClearQueue();
        // Ends the previous row's run, so that StartCheat really switches the object on again and
        // gets a new immediate check.
        cheatObject->SetActive(false);
        // Starts from an exit other than the default, so that "Exited ZeroDefault" proves the
        // cheat wrote the store before it raised the event.
        SectionExitStore::SetLastUsedExit(ExitDestinations::Two);
        h.Input().Clear();
        for (const char* b : c.buttons) h.Input().SetButton(b, true);
        for (KeyCode k : c.keys) h.Input().SetKey(k, true);
        h.Input().SetTouchCount(c.touches);
        StartCheat();
        EXPECT_EQ(events, c.expected) << c.touches;
        EXPECT_EQ(ActivitySender::QueuedMessages(), c.activities) << c.touches;
    }
}

TEST_F(Cheat, ChecksOncePerSecondOfGameTimeWhileHeld) {
    h.Input().SetKey(KeyCode::F8, true);
    StartCheat();
    EXPECT_EQ(events.size(), 1u) << "one check at once";
    // Counted from the immediate check, the steps end at about 0.9 s, 1.1 s and 2.1 s, so the
    // second and third checks fall due near 1 s and 2 s.
    h.StepSeconds(0.9f);
    EXPECT_EQ(events.size(), 1u);
    h.StepSeconds(0.2f);
    EXPECT_EQ(events.size(), 2u);
    h.StepSeconds(1.0f);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(Cheat, PauseTogglesTimeScaleAndNoticeAndHoldsTheChecks) {
    StartCheat();
    EXPECT_EQ(Time::GetTimeScale(), 1.0f);
    // P is down for one frame and then released, so that the later press counts as a new one and
    // toggles back.
    h.Input().SetKey(KeyCode::P, true);
    h.Step();
    h.Input().SetKey(KeyCode::P, false);
    EXPECT_EQ(Time::GetTimeScale(), 0.0f);
    EXPECT_EQ(OverlayText(), "Paused.");

    h.Input().SetKey(KeyCode::F8, true);
    // Long enough for about three checks at the normal pace, so an empty list means the pause held
    // them all.
    h.StepSeconds(3.0f);
    EXPECT_TRUE(events.empty()) << "no checks while paused";
    h.Input().SetKey(KeyCode::F8, false);

    h.Input().SetKey(KeyCode::P, true);
    h.Step();
    h.Input().SetKey(KeyCode::P, false);
    EXPECT_EQ(Time::GetTimeScale(), 1.0f);
    EXPECT_EQ(OverlayText(), "");
}

TEST_F(Cheat, SwitchedOnResetsTheTimeScaleAndRunsOneCheckLoop) {
    Time::SetTimeScale(0.0f);
    h.Input().SetKey(KeyCode::Backspace, true);
    StartCheat();
    EXPECT_EQ(Time::GetTimeScale(), 1.0f);
    auto* cheat = cheatObject->GetComponent<PauseSkipOrRestartCheat>();
    // The events are cleared only after the re-enable, which drops those of the immediate checks.
    // In the next 1.05 s one loop gives one MustRestart; a loop left over from before the switch
    // would add a second.
    cheat->SetEnabled(false);
    cheat->SetEnabled(true);
    events.clear();
    h.StepSeconds(1.05f);
    EXPECT_EQ(events, std::vector<std::string>{"MustRestart"}) << "one check per second after a re-enable";
}

TEST(NachosNinety, NineJumpsEveryClipOfActiveSourcesToNinetyPercent) {
    // These calls run before a harness exists, so the calculation must not need a world. 44100 *
    // 0.9 is 39690 exactly; the halves in the next cases pin down the rounding.
    EXPECT_EQ(NachosNinety::NinetyPercentSample(44100), 39690);
    EXPECT_EQ(NachosNinety::NinetyPercentSample(5), 4);    // 4.5 goes to the even neighbour
    EXPECT_EQ(NachosNinety::NinetyPercentSample(15), 14);  // 13.5 -> 14
    EXPECT_EQ(NachosNinety::NinetyPercentSample(0), 0);

    engine::testing::Harness h;
    auto& dj = CreateObject("DJ");
    auto& nachos = CreateObject("cheat").AddComponent<NachosNinety>();
    nachos.DJRoot = &dj;
    // Builds a source below the DJ object. With PlayOnAwake off the position stays at 0 unless the
    // cheat moves it, and a sample count of 0 leaves the source without a clip.
    auto make = [&](const char* name, int samples, bool active) -> AudioSource& {
        auto& o = CreateObject(name, &dj.GetTransform());
        auto& s = o.AddComponent<AudioSource>();
        s.PlayOnAwake = false;
        if (samples > 0) s.SetClip(AudioClip::Create(name, samples, 1, 44100, false));
        o.SetActive(active);
        return s;
    };
    auto& main = make("main", 44100, true);
    auto& other = make("under", 1000, true);
    auto& inactive = make("inactive", 44100, false);
    // Has no expectation of its own: the jump has to get past a source without a clip and still
    // reach the others.
    make("no clip", 0, true);
    // Sits on the root itself, so the search must cover DJRoot as well as its children.
    auto& own = dj.AddComponent<AudioSource>();
    own.PlayOnAwake = false;
    own.SetClip(AudioClip::Create("own", 2000, 1, 44100, false));

    h.Step();
    h.Input().SetKey(KeyCode::Alpha9, true);
    h.Step();
    // Each source jumps by its own clip length: 1000 samples give 900 and 2000 give 1800. The
    // inactive source stays at 0.
    EXPECT_EQ(main.GetTimeSamples(), 39690);
    EXPECT_EQ(other.GetTimeSamples(), 900);
    EXPECT_EQ(own.GetTimeSamples(), 1800);
    EXPECT_EQ(inactive.GetTimeSamples(), 0);
}
