/*
 * Drives the demo frame by frame and observes it through two separate channels. Bus events are
 * appended by name to `events` from the end of SetUp until TearDown, while activity texts are read
 * from the records that reached the local server and from the sender's queue. The helpers that
 * wait step the harness until a condition holds or a limit passes, and fail the test in the latter
 * case. A test first starts from the title, then waits for a section to be in play, and only then
 * acts on the hero; activity texts are best read after a drain.
 */
#include "tests/e2e/demo/DemoRun.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Actors/Heroes/HeroFinder.h"
#include "game/Mechanics/Zones/ExitZone.h"
#include "game/Sections/Section.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"
#include "library/Runtime/Telemetry/ActivitySender.h"
#include "tests/support/TitleInput.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace demo_e2e {

namespace {
using Kestrane::Sections::SceneIndexes;
using Quintaro::SimpleEvents::CameraEventTypes;
using Quintaro::SimpleEvents::EventBinder;
using Quintaro::SimpleEvents::HandlerId;
using Quintaro::SimpleEvents::HeroEventTypes;
using Quintaro::SimpleEvents::SectionEventTypes;

// Binds one handler per event, under an id made from the owner and the event's name, so Forget can
// rebuild the id without a stored token. The handler keeps a reference to `into`, which must
// therefore outlive the binding.
template <class E>
void Record(std::vector<std::string>& into, const void* owner, std::initializer_list<E> values) {
    for (E value : values) {
        EventBinder::Bind(value, HandlerId::Named(owner, engine::EnumName(value)),
                          [&into, value] { into.push_back(engine::EnumName(value)); });
    }
}
// Needs the same owner and the same values as the matching Record call, or the ids differ and the
// handlers stay bound.
template <class E>
void Forget(const void* owner, std::initializer_list<E> values) {
    for (E value : values) EventBinder::Unbind(value, HandlerId::Named(owner, engine::EnumName(value)));
}

// An event missing from these lists is not recorded, so CountEvent gives 0 for it and a check for
// zero passes without proving anything. Add an event here before testing for it.
constexpr std::initializer_list<SectionEventTypes> SECTION_EVENTS = {
    SectionEventTypes::Exited, SectionEventTypes::AllCompleted, SectionEventTypes::MustRestart,
    SectionEventTypes::SceneLoaded, SectionEventTypes::SceneUnloaded};
constexpr std::initializer_list<HeroEventTypes> HERO_EVENTS = {HeroEventTypes::Spawned, HeroEventTypes::Died};
constexpr std::initializer_list<CameraEventTypes> CAMERA_EVENTS = {CameraEventTypes::SceneWipeShouldObscure,
                                                                   CameraEventTypes::TransitionBegan};
} // namespace

void DemoRun::SetUp() {
    ::setenv(Quintaro::Telemetry::ActivitySender::ENDPOINT_SETTING, server.SchemeHost().c_str(), 1);
    ::setenv(Quintaro::Telemetry::ActivitySender::TOKEN_SETTING, TOKEN, 1);
    // Both registries are emptied before the content registers itself, so entries left by an
    // earlier test in the same process are not run or found again.
    engine::SceneManager::ClearRegistry();
    engine::StartupHooks::Clear();
    Kestrane::Content::RegisterContent();
    engine::StartupHooks::RunAll();
    // Recording starts after the startup hooks have run, so events raised by the hooks themselves
    // are not in `events`.
    Record(events, this, SECTION_EVENTS);
    Record(events, this, HERO_EVENTS);
    Record(events, this, CAMERA_EVENTS);
}

void DemoRun::TearDown() {
    // The handlers refer to `events`, which is destroyed with the fixture after TearDown, so they
    // are unbound here.
    Forget(this, SECTION_EVENTS);
    Forget(this, HERO_EVENTS);
    Forget(this, CAMERA_EVENTS);
    engine::SceneManager::ClearRegistry();
    engine::StartupHooks::Clear();
    ::unsetenv(Quintaro::Telemetry::ActivitySender::ENDPOINT_SETTING);
    ::unsetenv(Quintaro::Telemetry::ActivitySender::TOKEN_SETTING);
}

std::vector<std::string> DemoRun::Activities() const {
    std::vector<std::string> texts;
    for (const auto& put : server.Received()) {
        // With exceptions switched off, a malformed body parses to a discarded value, for which
        // is_object() is false, and the record is skipped.
        const auto record = nlohmann::json::parse(put.Body, nullptr, false);
        if (record.is_object() && record.contains("FullMessage")) texts.push_back(record["FullMessage"].get<std::string>());
    }
    for (std::string& queued : Quintaro::Telemetry::ActivitySender::QueuedMessages()) texts.push_back(std::move(queued));
    return texts;
}

int DemoRun::CountActivity(const std::string& text) const {
    // Activities() builds a new vector on each call; begin and end must come from the same one,
    // hence the local copy.
    const auto all = Activities();
    return static_cast<int>(std::count(all.begin(), all.end(), text));
}

// Counts by name alone across the three event enums and since SetUp. Tests that care about one
// step compare the count before and after it.
int DemoRun::CountEvent(const std::string& name) const {
    return static_cast<int>(std::count(events.begin(), events.end(), name));
}

// The key is down for one frame and up for one frame, so a second Tap of the same key is a fresh
// press.
void DemoRun::Tap(engine::KeyCode key) {
    h.Input().SetKey(key, true);
    h.Step();
    h.Input().SetKey(key, false);
    h.Step();
}

int DemoRun::ActiveSceneIndex() { return engine::SceneManager::GetActiveScene().BuildIndex(); }

int DemoRun::LoadedCopies(SceneIndexes scene) {
    int n = 0;
    for (int i = 0; i < engine::SceneManager::SceneCount(); ++i) {
        engine::Scene s = engine::SceneManager::GetSceneAt(i);
        // A scene that is listed but not yet loaded is left out. The comparison relies on the
        // SceneIndexes values being the build indexes.
        if (s.IsLoaded() && s.BuildIndex() == static_cast<int>(scene)) ++n;
    }
    return n;
}

Kestrane::Sections::Section* DemoRun::PlaceholderFor(SceneIndexes scene) {
    for (Kestrane::Sections::Section* s : engine::FindObjectsOfType<Kestrane::Sections::Section>()) {
        if (s->SceneForSection() == scene) return s;
    }
    return nullptr;
}

void DemoRun::StartFromTitle() {
    // A second game may begin with the title already active, as after the quit sequence; it is
    // then used as it stands.
    if (ActiveSceneIndex() != 0) h.LoadScene(0);
    h.Step(2);
#if defined(KESTRANE_PLATFORM_ANDROID)
    // On the phone a finger still down from play is lifted first.
    h.Input().SetMouseButton(0, false);
    h.Input().SetTouchCount(0);
    h.Step();
#endif
    TestSupport::PressTitleStart(h);
    h.Step();
    ASSERT_TRUE(h.StepUntil([] { return ActiveSceneIndex() == 1; }, 200));
#if defined(KESTRANE_PLATFORM_ANDROID)
    Steer(0.0f, 0.0f); // the player's finger is down from here, or the world runs at a tenth of its speed
#endif
}

// The default of 600 frames is 20 s at a step of 1/30 s.
void DemoRun::WaitUntilInPlay(SceneIndexes scene, int maxFrames) {
    const bool ok = h.StepUntil(
        [scene] {
            Kestrane::Sections::Section* section = PlaceholderFor(scene);
            if (section == nullptr || !section->IsFocused() || section->LoaderIsBusy()) return false;
            // Relies on the section scenes lying without gaps between these two values. On the way
            // from LightTheWay to IntroTranslation, a LightTheWay still loaded counts 1 where 0 is
            // wanted, so the wait goes on until the old section is gone.
            for (int i = static_cast<int>(SceneIndexes::LightTheWay); i <= static_cast<int>(SceneIndexes::HathorGoddess); ++i) {
                const auto other = static_cast<SceneIndexes>(i);
                if (LoadedCopies(other) != (other == scene ? 1 : 0)) return false;
            }
            engine::Transform* hero = Kestrane::Actors::Heroes::HeroFinder::HeroTransform();
            if (hero == nullptr || !Kestrane::Actors::Heroes::HeroFinder::ThereIsAHero()) return false;
            // The hero found must belong to the new scene, not the old one, and its root must have
            // been moved onto the placeholder.
            return hero->GetGameObject().GetScene().BuildIndex() == static_cast<int>(scene) &&
                   (hero->Root().GetPosition() - section->GetTransform().GetPosition()).Magnitude() < 0.01f;
        },
        maxFrames);
    ASSERT_TRUE(ok) << "section " << engine::EnumName(scene) << " never came into play";
}


void DemoRun::MoveHeroIntoExit() {
    // A section may open its exit only once its goal is met (the lamps of LightTheWay).
    ASSERT_TRUE(h.StepUntil([] { return !ZonesInHeroSection<Kestrane::Mechanics::Zones::ExitZone>().empty(); }, 90))
        << "no open exit zone in the hero's section";
    // The zones are looked up again because the wait reports only that some exist.
    auto exits = ZonesInHeroSection<Kestrane::Mechanics::Zones::ExitZone>();
    ASSERT_EQ(exits.size(), 1u) << "one exit zone per section";
    Kestrane::Actors::Heroes::HeroFinder::HeroTransform()->SetPosition(exits.front()->GetTransform().GetPosition());
}

void DemoRun::DrainTelemetry() {
    // The queue is sent in order: once a marker queued last has arrived, so has all before it
    // (including the one in flight while the queue looked empty).
    const std::string marker = "e2e drain " + std::to_string(++m_drains);
    // The counter makes each marker new, so the arrival of an earlier drain's marker cannot end
    // this wait. The marker is itself an activity and shows up in Activities() afterwards.
    Quintaro::Telemetry::ActivitySender::SendActivity(marker);
    const auto arrived = [this, &marker] {
        for (const auto& put : server.Received()) {
            if (put.Body.find(marker) != std::string::npos) return true;
        }
        return false;
    };
    // The transfer is real traffic to a real server thread, so its time is the machine's, not the
    // frames': a count of frames is over in moments on a loaded machine. Frames go on (the sender
    // paces itself in game seconds) up to a generous wall-clock limit instead.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!arrived() && std::chrono::steady_clock::now() < deadline) {
        h.Step();
    }
    // The loop ends on arrival or on the deadline, so the server's records are searched once more
    // to tell which it was.
    ASSERT_TRUE(arrived()) << "the telemetry queue was not delivered within 60 s";
}

} // namespace demo_e2e
