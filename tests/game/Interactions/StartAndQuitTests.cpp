/*
 * Plays the way from the title to a game scene and back with simulated keys, joystick buttons and
 * clicks. A press queues an activity message, triggers the scene wipe and starts a delay, after
 * which the next scene is built; the tests count all three to show that repeated input has no
 * further effect. The fixture's scene builders run the setup functions, so a test has to set these
 * before it loads the scene. Event bindings, the scene registry and the activity queue are shared
 * by all tests, which is why the fixture clears or unbinds them.
 */
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "game/Interactions/ButtonPressListener.h"
#include "game/Interactions/CloseGameListener.h"
#include "game/Interactions/QuitListener.h"
#include "game/Interactions/SceneLoadButton.h"
#include "game/Interactions/TitleScreenStartGame.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"
#include "library/Runtime/Telemetry/ActivitySender.h"
#include "tests/support/TestPlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace engine;
using namespace Kestrane::Interactions;
using Kestrane::Sections::SceneIndexes;
using Quintaro::SimpleEvents::CameraEventTypes;
using Quintaro::SimpleEvents::EventBinder;
using Quintaro::SimpleEvents::HandlerId;
using Quintaro::Telemetry::ActivitySender;

namespace {
// Scenes 0 (title), 1 (main) and 4 (a section) count their builds; the test fills scene 0 and 1
// through setup functions. Wipe events are counted.
class Flow : public ::testing::Test {
protected:
    engine::testing::Harness h;
    // Indexed by scene build index. Only the three registered scenes ever count up.
    int builds[13] = {};
    int wipes = 0;
    std::function<void()> titleSetup = [] {};
    std::function<void()> mainSetup = [] {};

    void SetUp() override {
        TestPlatform::Install(true);
        // The queue is static, so messages left by an earlier test would otherwise be added to the
        // counts here.
        ActivitySender::ClearQueue();
        SceneManager::ClearRegistry();
        for (int index : {0, 1, 4}) {
            // The lambda looks up titleSetup and mainSetup when the scene is built, not when it is
            // registered. A test can therefore replace them after SetUp, and they run again on
            // each later load.
            SceneManager::RegisterScene(index, "scene" + std::to_string(index), [this, index] {
                ++builds[index];
                if (index == 0) titleSetup();
                if (index == 1) mainSetup();
            });
        }
        EventBinder::Bind(CameraEventTypes::SceneWipeShouldObscure, HandlerId::Named(this, "wipes"), [this] { ++wipes; });
    }
    void TearDown() override {
        // The bound handler and the scene builders capture this fixture, so both must go before it
        // is destroyed.
        EventBinder::Unbind(CameraEventTypes::SceneWipeShouldObscure, HandlerId::Named(this, "wipes"));
        SceneManager::ClearRegistry();
    }

    // Counts whole messages that equal the given text; partial matches do not count.
    int Count(const std::string& activity) const {
        const auto queued = ActivitySender::QueuedMessages();
        return static_cast<int>(std::count(queued.begin(), queued.end(), activity));
    }
    // One frame with the key down and one with it up, so that the next Tap is a new press and not
    // a continued hold.
    void Tap(KeyCode key) {
        h.Input().SetKey(key, true);
        h.Step();
        h.Input().SetKey(key, false);
        h.Step();
    }
    int ActiveIndex() const { return SceneManager::GetActiveScene().BuildIndex(); }
};
} // namespace

TEST_F(Flow, TitleShowsPromptAndStartsOnceTwoSecondsAfterTheTrigger) {
    titleSetup = [] {
        auto& o = CreateObject("title");
        auto& label = o.AddComponent<TextLabel>();
        auto& title = o.AddComponent<TitleScreenStartGame>();
        title.PromptLabel = &label;
        title.PromptTemplate = "~ {0} ~";
    };
    h.LoadScene(0);
    EXPECT_EQ(FindObjectOfType<TextLabel>()->Text, "~ Press the Start Button ~");
    h.Step();

    // Held for several frames, then pressed again within the delay.
    h.Input().SetKey(KeyCode::Return, true);
    h.Step(5);
    h.Input().SetKey(KeyCode::Return, false);
    h.Step();
    Tap(KeyCode::KeypadEnter);
    EXPECT_EQ(Count("GAME_STARTED"), 1);
    EXPECT_EQ(wipes, 1);
    EXPECT_TRUE(h.HasLog("Loading scene Torvane"));
    EXPECT_EQ(builds[1], 0);

    // Eight frames have already passed since the key went down. With 1.7 s more the total is still
    // under 2 s; the next 0.5 s takes it past.
    h.StepSeconds(1.7f);
    EXPECT_EQ(builds[1], 0) << "the load waits 2 s of game time";
    h.StepSeconds(0.5f);
    EXPECT_EQ(builds[1], 1);
    EXPECT_EQ(ActiveIndex(), 1);
}

TEST_F(Flow, TitleWithoutPromptLabelWarnsAndStillStarts) {
    titleSetup = [] { CreateObject("title").AddComponent<TitleScreenStartGame>(); };
    h.LoadScene(0);
    EXPECT_TRUE(h.HasLog("TitleScreenStartGame: PromptLabel TextLabel is not assigned."));
    h.Step();
    Tap(KeyCode::Return);
    h.StepSeconds(2.1f);
    EXPECT_EQ(builds[1], 1);
}

TEST_F(Flow, SubmitKeysPressTheButtonOnceAndItLoadsAfterItsDelay) {
    GameObject* graphic = nullptr;
    // The setup stores the address of the hidden graphic in a local, which must outlive LoadScene
    // because the function runs during that call.
    titleSetup = [&graphic] {
        auto& hidden = CreateObject("button graphic");
        graphic = &hidden;
        auto& o = CreateObject("start button");
        auto& button = o.AddComponent<SceneLoadButton>();
        button.SceneToLoad = SceneIndexes::ScarabChase;
        button.LoadDelay = 0.5f;
        button.HideOnClick = &hidden;
        o.AddComponent<ButtonPressListener>().SubmitButtonHandler = &button;
    };
    h.LoadScene(0);
    h.Step();
    Tap(KeyCode::Return);
    // Space is a submit key as well, but the button is already loading, so this press must not add
    // a second message or wipe.
    Tap(KeyCode::Space);
    EXPECT_EQ(Count("GAME_STARTED"), 1);
    EXPECT_EQ(wipes, 1);
    EXPECT_TRUE(h.HasLog("Loading scene ScarabChase"));
    ASSERT_NE(graphic, nullptr);
    EXPECT_FALSE(graphic->ActiveSelf());
    // Just past the 0.5 s set above, and far short of the 2 s the button takes by default.
    h.StepSeconds(0.6f);
    EXPECT_EQ(builds[4], 1);
    EXPECT_EQ(ActiveIndex(), 4);
}

TEST_F(Flow, TealButtonPressesTheSubmitButtonWithItsDefaultDelay) {
    titleSetup = [] {
        auto& o = CreateObject("start button");
        auto& button = o.AddComponent<SceneLoadButton>();
        button.SceneToLoad = SceneIndexes::Torvane;
        o.AddComponent<ButtonPressListener>().SubmitButtonHandler = &button;
    };
    h.LoadScene(0);
    h.Input().SetButton("Joy1", true);
    // Held for three frames but counted once.
    h.Step(3);
    EXPECT_EQ(Count("GAME_STARTED"), 1);
    // The default delay is bracketed: nothing is loaded after 1.9 s, and the scene is there 0.2 s
    // later.
    h.StepSeconds(1.9f);
    EXPECT_EQ(builds[1], 0);
    h.StepSeconds(0.2f);
    EXPECT_EQ(builds[1], 1);
}

namespace {
// A button on its own collider, counting presses.
class CountingButton : public Behaviour, public IButtonHandler {
public:
    int Presses = 0;
    void HandleButtonPress() override { ++Presses; }
};

// A camera at the origin looking along +z at a 2 x 2 x 1 box 10 units ahead (layer 3).
CountingButton& BuildClickTarget(float distance = 10.0f) {
    auto& cam = CreateObject("camera");
    // The click ray starts from the camera with this tag; without one the listener logs an error,
    // as a later test shows.
    cam.SetTag(Camera::MAIN_CAMERA_TAG);
    cam.AddComponent<Camera>();
    auto& target = CreateObject("deity button");
    target.SetLayer(3);
    target.GetTransform().SetPosition({0.0f, 0.0f, distance});
    target.AddComponent<BoxCollider>();
    return target.AddComponent<CountingButton>();
}
} // namespace

TEST_F(Flow, ClickRayPressesTheButtonItHitsOnTheListenedLayersWithinReach) {
    // The first case is the hit, and each other case changes one value of it. A pointer at 1900 is
    // (1900 - 960) / 960 = 0.98 of the way from the centre to the right border. At distance 60 the
    // box's front face is at 59.5, still out of reach.
    struct Case {
        float distance;
        int mask;
        float pointerX;  // pixels of a 1920 x 1080 screen
        int presses;
    } cases[] = {
        {10.0f, 1 << 3, 960.0f, 1},   // straight ahead
        {10.0f, 1 << 4, 960.0f, 0},   // layer not listened to
        {10.0f, 1 << 3, 1900.0f, 0},  // pointer far to the right misses
        {60.0f, 1 << 3, 960.0f, 0},   // beyond 50 units
    };
    auto& button = BuildClickTarget();
    auto& submit = CreateObject("submit").AddComponent<SceneLoadButton>();
    auto& listener = CreateObject("listener").AddComponent<ButtonPressListener>();
    // Needed although the clicks aim at another button, because a listener without a submit
    // handler ignores all input.
    listener.SubmitButtonHandler = &submit;
    h.Step();
    for (const Case& c : cases) {
        button.Presses = 0;
        button.GetTransform().SetPosition({0.0f, 0.0f, c.distance});
        listener.layerMask = c.mask;
        h.Input().SetMousePosition({c.pointerX, 540.0f});
        h.Input().SetMouseButton(0, true);
        h.Step(3);  // held: one press only
        h.Input().SetMouseButton(0, false);
        // The frame with the button up makes the next case's click a new press.
        h.Step();
        EXPECT_EQ(button.Presses, c.presses) << c.distance << " " << c.mask << " " << c.pointerX;
    }
    // Clicking some other button must leave the submit button alone.
    EXPECT_FALSE(submit.IsLoading());
}

TEST_F(Flow, ListenerWithoutSubmitHandlerIgnoresClicksAndKeys) {
    auto& button = BuildClickTarget();
    // A mask with all bits set includes the target's layer, and the pointer is right on it, so
    // only the missing submit handler can explain that no press arrives.
    CreateObject("listener").AddComponent<ButtonPressListener>().layerMask = ~0;
    h.Input().SetMousePosition({960.0f, 540.0f});
    h.Input().SetMouseButton(0, true);
    h.Input().SetKey(KeyCode::Return, true);
    h.Step(2);
    EXPECT_EQ(button.Presses, 0);
}

TEST_F(Flow, ClickWithoutMainCameraFailsThatFrameBeforeTheKeyboard) {
    auto& submit = CreateObject("submit").AddComponent<SceneLoadButton>();
    auto& listener = CreateObject("listener").AddComponent<ButtonPressListener>();
    listener.SubmitButtonHandler = &submit;
    h.Step();
    // The click and the key go down in the same frame. The click is handled first and its failure
    // ends the listener's update, so Space is not looked at.
    h.Input().SetMouseButton(0, true);
    h.Input().SetKey(KeyCode::Space, true);
    h.Step();
    EXPECT_TRUE(h.HasLogContaining("Couldn't find the main camera."));
    EXPECT_FALSE(submit.IsLoading()) << "the keyboard check of that frame is skipped";
}

TEST_F(Flow, EscapeQuitsToTheTitleAfterTheQuitDelayOnce) {
    mainSetup = [] { CreateObject("quit").AddComponent<QuitListener>(); };
    h.LoadScene(1);
    h.Step();
    Tap(KeyCode::Escape);
    // The second Escape falls within the delay and must not start another quit.
    Tap(KeyCode::Escape);
    EXPECT_EQ(Count("GAME_QUIT"), 1);
    EXPECT_EQ(wipes, 1);
    h.StepSeconds(2.0f);
    EXPECT_EQ(builds[0], 0) << "the quit waits 2.2 s";
    h.StepSeconds(0.3f);
    EXPECT_EQ(builds[0], 1);
    EXPECT_EQ(ActiveIndex(), 0);
    // The title scene has no QuitListener, and the one unloaded with the main scene must have
    // cleared the static instance.
    EXPECT_EQ(QuitListener::Instance(), nullptr);
}

TEST_F(Flow, JoystickChordQuitsButEitherButtonAloneDoesNot) {
    mainSetup = [] { CreateObject("quit").AddComponent<QuitListener>(); };
    h.LoadScene(1);
    h.Input().SetButton("Joy0", true);
    h.Step(3);
    h.Input().SetButton("Joy0", false);
    h.Input().SetButton("Joy2", true);
    h.Step(3);
    EXPECT_EQ(Count("GAME_QUIT"), 0);
    // Joy2 is still held from the steps above, so the chord completes although the two buttons did
    // not go down together.
    h.Input().SetButton("Joy0", true);
    h.Step();
    EXPECT_EQ(Count("GAME_QUIT"), 1);
}

TEST_F(Flow, TriggerQuitTwiceQuitsOnceAndWithoutListenerLogsTheError) {
    // No scene has been loaded yet, so there is no instance. The call logs an error and returns
    // without a wipe.
    QuitListener::TriggerQuit();
    EXPECT_TRUE(h.HasLog("QuitListener.TriggerQuit() could not find behaviour instance."));
    EXPECT_EQ(wipes, 0);

    mainSetup = [] { CreateObject("quit").AddComponent<QuitListener>().QuitDelay = 1.0f; };
    h.LoadScene(1);
    QuitListener::TriggerQuit();  // out of lives
    QuitListener::TriggerQuit();  // the completion's
    EXPECT_EQ(Count("GAME_QUIT"), 1);
    EXPECT_EQ(wipes, 1);
    h.StepSeconds(1.1f);
    EXPECT_EQ(builds[0], 1);
    // Three more seconds would reveal a second load scheduled by the repeated trigger.
    h.StepSeconds(3.0f);
    EXPECT_EQ(builds[0], 1);

    // A switched-off listener is no longer reachable.
    h.LoadScene(1);
    // Disabling the component is enough to withdraw the instance; its object stays active.
    FindObjectOfType<QuitListener>()->SetEnabled(false);
    // The same error was logged at the start of this test, so without clearing, the check below
    // would pass in any case.
    h.ClearLogs();
    QuitListener::TriggerQuit();
    EXPECT_TRUE(h.HasLog("QuitListener.TriggerQuit() could not find behaviour instance."));
}

TEST_F(Flow, EscapeWithQuitAndCloseListenersDoesBothInOneFrame) {
    mainSetup = [] {
        CreateObject("quit").AddComponent<QuitListener>();
        CreateObject("close").AddComponent<CloseGameListener>();
    };
    h.LoadScene(1);
    h.Step();
    EXPECT_FALSE(Application::IsQuitting());
    // Both listeners read the same key in the same frame, and neither uses it up for the other.
    h.Input().SetKey(KeyCode::Escape, true);
    h.Step();
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_EQ(Count("GAME_QUIT"), 1);
}

TEST_F(Flow, EscapeWithoutCloseListenerLeavesTheApplicationRunning) {
    mainSetup = [] { CreateObject("quit").AddComponent<QuitListener>(); };
    h.LoadScene(1);
    Tap(KeyCode::Escape);
    h.StepSeconds(3.0f);
    EXPECT_FALSE(Application::IsQuitting());
    EXPECT_EQ(ActiveIndex(), 0);
}

TEST_F(Flow, TitleToMainAndBackStartsAgainWithFreshComponents) {
    titleSetup = [] { CreateObject("title").AddComponent<TitleScreenStartGame>(); };
    mainSetup = [] { CreateObject("quit").AddComponent<QuitListener>(); };
    h.LoadScene(0);
    // The second round proves that the once-only guards belong to the components of one scene
    // load: new components accept a new start and a new quit.
    for (int round = 1; round <= 2; ++round) {
        h.Step();
        Tap(KeyCode::Return);
        h.StepSeconds(2.1f);
        ASSERT_EQ(ActiveIndex(), 1) << round;
        QuitListener::TriggerQuit();  // as the life counter does at zero lives
        h.StepSeconds(2.3f);
        ASSERT_EQ(ActiveIndex(), 0) << round;
    }
    EXPECT_EQ(Count("GAME_STARTED"), 2);
    EXPECT_EQ(Count("GAME_QUIT"), 2);
    // One wipe for each start and each quit, over two rounds: 2 x 2 = 4.
    EXPECT_EQ(wipes, 4);
    // The title has no prompt label here, which is logged on each load, but not as an error.
    EXPECT_EQ(h.CountLogs(LogType::Error), 0);
}
