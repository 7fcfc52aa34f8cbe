/*
 * Checks what a platform object answers about itself and how PlatformManager registers, starts,
 * drives and stops one. A platform is registered first, then a manager component is added to an
 * object; the manager starts the platform, updates it once per frame and passes its queued
 * messages to the log at a fixed pace. Platform and manager are reached through static state, so
 * each test makes its own Harness before touching them. Expectations for PlatformImplementation
 * depend on KESTRANE_PLATFORM_ANDROID, while those for PlatformBase do not.
 */
#include "library/PlatformAssemblies/PlatformImplementation.h"
#include "library/PlatformAssemblies/_PlatformContracts/PlatformHooks.h"
#include "library/PlatformAssemblies/_PlatformContracts/PlatformManager.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/Haptics.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace Quintaro::PlatformAware;
using engine::KeyCode;
using engine::LogType;

namespace {

// Counts the per-frame work and the start/stop calls it receives.
class CountingPlatform : public PlatformBase {
public:
    CountingPlatform() : PlatformBase(PlatformTypes::Windows) {}
    [[nodiscard]] PlatformTypes TargetPlatform() const override { return PlatformTypes::Windows; }
    // Forwards to the base after counting, because the base keeps the initialized state that the
    // manager's readiness is checked against.
    void Startup() override {
        ++Startups;
        PlatformBase::Startup();
    }
    void Shutdown() override {
        ++Shutdowns;
        PlatformBase::Shutdown();
    }
    void PeriodicUpdate() override { ++Updates; }
    int Startups = 0, Shutdowns = 0, Updates = 0;
};

// Expected replies of one platform. The tests fill it by position, so reordering fields means
// reordering the initializers too.
struct Answers {
    PlatformTypes Target;
    std::string Prompt;
    bool MouseCursor;
    bool Keyboard;
    int Renderer;
    int VibrationsPerBuzz;
    std::string FirstMessage;
};

// Needs a freshly made platform: it expects exactly one queued message and a platform that has not
// been started. It leaves the queue empty and the platform shut down.
void ExpectAnswers(IPlatform& p, const Answers& a) {
    EXPECT_EQ(p.TargetPlatform(), a.Target);
    EXPECT_EQ(p.TitleScreenPrompt(), a.Prompt);
    EXPECT_EQ(p.HasMouseCursor(), a.MouseCursor);
    EXPECT_EQ(p.HasPhysicalKeyboard(), a.Keyboard);
    EXPECT_EQ(p.RendererDataIndex(), a.Renderer);
    // The vibration counter is shared between platforms, so the buzz is measured as a difference
    // and not as a total.
    int before = engine::Haptics::VibrateCount();
    p.HapticBuzz();
    EXPECT_EQ(engine::Haptics::VibrateCount() - before, a.VibrationsPerBuzz);
    // ASSERT_TRUE leaves this helper on failure, which keeps the next line from dequeuing an empty
    // queue. The calling test itself goes on.
    ASSERT_TRUE(p.HasLogMessages());
    EXPECT_EQ(p.DequeueOldestMessage().ToString(), a.FirstMessage);
    EXPECT_FALSE(p.HasLogMessages());
    EXPECT_FALSE(p.PlatformIsInitialized());
    p.Startup();
    EXPECT_TRUE(p.PlatformIsInitialized());
    p.Shutdown();
    EXPECT_FALSE(p.PlatformIsInitialized());
}

} // namespace

TEST(Platform, DefaultAndVariantAnswers) {
    engine::testing::Harness h;
    PlatformBase base;
    ExpectAnswers(base, {PlatformTypes::InvalidValue, "Press the Start Button", true, true, 0, 0, "Info: Platform is InvalidValue"});

    PlatformImplementation variant;
#if KESTRANE_PLATFORM_ANDROID
    ExpectAnswers(variant, {PlatformTypes::Android, "Tap Screen to Begin", false, false, 1, 1, "Info: Platform is Android"});
#else
    ExpectAnswers(variant,
                  {PlatformTypes::DefaultFallback, "Press the Start Button", true, true, 0, 0, "Info: Platform is DefaultFallback"});
#endif
    // ExpectAnswers took the one message, so the queue is empty, and dequeuing then throws instead
    // of returning a blank message.
    EXPECT_THROW((void)variant.DequeueOldestMessage(), engine::InvalidOperationException);
    EXPECT_EQ(engine::EnumName(PlatformTypes::NintendoSwitch), "NintendoSwitch");
    EXPECT_EQ(engine::ToUnderlying(PlatformTypes::AppleTV), 22);
}

TEST(Platform, StartTriggerFiresOnlyInTheFrameTheInputWentDown) {
    engine::testing::Harness h;
    PlatformBase base;
    PlatformImplementation variant;
    // One input and whether it should start the game on each platform. Press receives true to hold
    // the input down and false to let it go.
    struct Case {
        const char* Name;
        std::function<void(bool)> Press;
        bool BaseStarts;
        bool VariantStarts;
    };
#if KESTRANE_PLATFORM_ANDROID
    const bool phone = true;
#else
    const bool phone = false;
#endif
    const std::vector<Case> cases = {
        {"Return", [&](bool held) { h.Input().SetKey(KeyCode::Return, held); }, true, !phone},
        {"keypad Enter", [&](bool held) { h.Input().SetKey(KeyCode::KeypadEnter, held); }, true, !phone},
        {"Space", [&](bool held) { h.Input().SetKey(KeyCode::Space, held); }, false, false},
        {"pointer button 0", [&](bool held) { h.Input().SetMouseButton(0, held); }, false, phone},
        {"pointer button 1", [&](bool held) { h.Input().SetMouseButton(1, held); }, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Press(true);
        // The new input state is seen as "went down" in the frame this step runs, so the trigger
        // has to be read before stepping again.
        h.Step();
        EXPECT_EQ(base.IsTitleScreenStartTriggered(), c.BaseStarts);
        EXPECT_EQ(variant.IsTitleScreenStartTriggered(), c.VariantStarts);
        h.Step(); // still held: no longer the frame it went down
        EXPECT_FALSE(base.IsTitleScreenStartTriggered());
        EXPECT_FALSE(variant.IsTitleScreenStartTriggered());
        c.Press(false);
        // Gives the release a frame of its own, so the next case begins with nothing held.
        h.Step();
    }
}

TEST(PlatformManagerTest, FirstRegistrationWins) {
    engine::testing::Harness h;
    EXPECT_FALSE(PlatformManager::HasPlatform());
    EXPECT_FALSE(PlatformManager::PlatformIsReady());
    EXPECT_THROW((void)PlatformManager::Platform(), engine::MissingReferenceException);
    auto first = std::make_shared<CountingPlatform>();
    PlatformManager::Register(first);
    // The later registration is dropped without an exception or a log entry, and the first object
    // stays in place.
    PlatformManager::Register(std::make_shared<PlatformBase>());
    EXPECT_EQ(&PlatformManager::Platform(), first.get());
    EXPECT_EQ(h.Logs().size(), 0u);
}

TEST(PlatformManagerTest, StartupHookRegistersTheVariant) {
    engine::testing::Harness h;
    // RunAll runs whatever hooks are registered, so the list is emptied first to leave just the
    // platform hook, and emptied again afterwards for later tests.
    engine::StartupHooks::Clear();
    RegisterPlatformHooks();
    // RegisterPlatformHooks only stores the hook; the platform appears when the hooks run.
    EXPECT_FALSE(PlatformManager::HasPlatform());
    engine::StartupHooks::RunAll();
    engine::StartupHooks::Clear();
    ASSERT_TRUE(PlatformManager::HasPlatform());
    // The cast succeeds only if the registered object is a PlatformImplementation, so a plain
    // PlatformBase would fail here.
    EXPECT_NE(dynamic_cast<PlatformImplementation*>(&PlatformManager::Platform()), nullptr);
}

TEST(PlatformManagerTest, DrainsOneMessagePerTenthOfASecondAtItsLevel) {
    engine::testing::Harness h;
    // Registering already queues the "Platform is ..." message, which is why it comes out ahead of
    // the three added below.
    PlatformImplementation::AutoRegister();
    IPlatform& platform = PlatformManager::Platform();
    platform.LogWarning("careful");
    platform.LogError("broken");
    platform.EnqueueLogMessage("done", PlatformMessage::Levels::Info);

    auto& object = engine::CreateObject("Platform");
    // The manager starts the platform while the component is being added, so name, readiness and
    // instance can be checked before any frame has run.
    auto& manager = object.AddComponent<PlatformManager>();
#if KESTRANE_PLATFORM_ANDROID
    EXPECT_EQ(manager.PlatformName, "Android");
#else
    EXPECT_EQ(manager.PlatformName, "DefaultFallback");
#endif
    EXPECT_TRUE(PlatformManager::PlatformIsReady());
    EXPECT_EQ(PlatformManager::Instance(), &manager);

    // Half an interval passes with no output. It also puts the later samples at about 0.15, 0.25,
    // 0.35 and 0.45 s, midway between drain times, so small rounding errors cannot change the
    // counts.
    h.StepSeconds(0.05f);
    EXPECT_TRUE(h.Logs().empty());
    std::vector<size_t> countAt;
    for (float t : {0.1f, 0.1f, 0.1f, 0.1f, 0.3f}) {
        h.StepSeconds(t);
        countAt.push_back(h.Logs().size());
    }
    // Four messages leave in four intervals; the last 0.3 s adds nothing because the queue is
    // empty.
    EXPECT_EQ(countAt, (std::vector<size_t>{1, 2, 3, 4, 4}));
    ASSERT_EQ(h.Logs().size(), 4u);
    // The logged text is the bare message. The "Info: " prefix belongs to ToString() and is
    // replaced here by the log type.
    EXPECT_EQ(h.Logs()[0].Text, "Platform is " + manager.PlatformName);
    EXPECT_EQ(h.Logs()[0].Type, LogType::Log);
    EXPECT_EQ(h.Logs()[1].Text, "careful");
    EXPECT_EQ(h.Logs()[1].Type, LogType::Warning);
    EXPECT_EQ(h.Logs()[2].Text, "broken");
    EXPECT_EQ(h.Logs()[2].Type, LogType::Error);
    EXPECT_EQ(h.Logs()[3].Text, "done");
    EXPECT_EQ(h.Logs()[3].Type, LogType::Log);
}

TEST(PlatformManagerTest, DrainWaitsOnGameTime) {
    engine::testing::Harness h;
    PlatformImplementation::AutoRegister();
    engine::CreateObject("Platform").AddComponent<PlatformManager>();
    engine::Time::SetTimeScale(0.0f);
    // With a time scale of 0, half a second of stepping adds no game time, so the first interval
    // never completes.
    h.StepSeconds(0.5f);
    EXPECT_TRUE(h.Logs().empty());
    engine::Time::SetTimeScale(1.0f);
    // 0.15 s of running game time passes the 0.1 s mark once.
    h.StepSeconds(0.15f);
    EXPECT_EQ(h.Logs().size(), 1u);
}

TEST(PlatformManagerTest, SecondManagerRemovesItselfAndTheFirstKeepsRunning) {
    engine::testing::Harness h;
    auto platform = std::make_shared<CountingPlatform>();
    PlatformManager::Register(platform);
    auto& first = engine::CreateObject("First").AddComponent<PlatformManager>();
    h.Step(3);
    EXPECT_EQ(platform->Updates, 3);

    auto& secondObject = engine::CreateObject("Second");
    secondObject.AddComponent<PlatformManager>();
    // The second object is about to be destroyed, so a handle is used to ask whether it still
    // exists; the reference could not be used for that.
    engine::Handle<engine::GameObject> second(secondObject);
    h.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(PlatformManager::Instance(), &first);
    EXPECT_TRUE(PlatformManager::PlatformIsReady());
    EXPECT_EQ(platform->Startups, 1);
    // The surplus manager goes away without stopping the platform, which still belongs to the
    // first one.
    EXPECT_EQ(platform->Shutdowns, 0);
    EXPECT_EQ(platform->Updates, 4); // once per frame, not twice
    h.StepSeconds(0.35f);
    EXPECT_EQ(h.CountLogs(LogType::Log), 1); // one drain, not two

    // The active manager's end shuts the platform down.
    engine::DestroyImmediate(first.GetGameObject());
    EXPECT_EQ(platform->Shutdowns, 1);
    EXPECT_FALSE(PlatformManager::PlatformIsReady());
    EXPECT_EQ(PlatformManager::Instance(), nullptr);
}

TEST(PlatformManagerTest, WithoutPlatformLogsOnceAndStaysIdle) {
    engine::testing::Harness h;
    auto& manager = engine::CreateObject("Platform").AddComponent<PlatformManager>();
    h.StepSeconds(0.5f);
    // The error appears once, although many frames could have run in half a second.
    EXPECT_EQ(h.CountLogs(LogType::Error), 1);
    EXPECT_TRUE(h.HasLogContaining("PlatformManager has no registered platform"));
    EXPECT_EQ(manager.PlatformName, "Unknown");
    // A manager without a platform still becomes the instance, so having an Instance() does not
    // imply that the platform is ready.
    EXPECT_EQ(PlatformManager::Instance(), &manager);
    EXPECT_FALSE(PlatformManager::PlatformIsReady());
}
