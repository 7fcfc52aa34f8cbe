#include "tests/e2e/demo/DemoRun.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Actors/Heroes/CrawlyHero.h"
#include "game/Actors/Heroes/HeroFinder.h"
#include "game/Mechanics/Zones/ExitZone.h"
#include "game/Physics2D3D/SceneRoot.h"
#include "game/Sections/HeroEntrancer.h"
#include "game/Sections/Section.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"
#include "library/Runtime/Telemetry/ActivitySender.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

namespace demo_e2e {

namespace {
using Kestrane::Sections::SceneIndexes;
using Quintaro::SimpleEvents::CameraEventTypes;
using Quintaro::SimpleEvents::EventBinder;
using Quintaro::SimpleEvents::HandlerId;
using Quintaro::SimpleEvents::HeroEventTypes;
using Quintaro::SimpleEvents::SectionEventTypes;

// Until the section scenes are registered by the content, each stands in as the smallest valid
// section: a root, a crawling hero at entrance 0 and one exit zone (exit 99 in the last one).
void RegisterStandInSections() {
    for (int index = static_cast<int>(SceneIndexes::LightTheWay); index <= static_cast<int>(SceneIndexes::HathorGoddess); ++index) {
        if (engine::SceneManager::IsRegistered(index)) continue;
        const auto scene = static_cast<SceneIndexes>(index);
        engine::SceneManager::RegisterScene(index, engine::EnumName(scene), [scene] {
            engine::World::Current().Build([scene] {
                auto& root = engine::CreateObject(engine::EnumName(scene));
                root.AddComponent<Kestrane::Physics2D3D::SceneRoot>();
                auto& hero = engine::CreateObject("Hero", &root.GetTransform());
                hero.AddComponent<engine::Rigidbody>();
                hero.AddComponent<engine::SphereCollider>().SetRadius(0.4f);
                hero.AddComponent<Kestrane::Actors::Heroes::CrawlyHero>();
                auto& entrances = engine::CreateObject("Entrances", &root.GetTransform());
                auto& entrance = engine::CreateObject("Entrance0", &entrances.GetTransform());
                entrance.GetTransform().SetLocalPosition({-5.0f, 0.0f, 0.0f});
                auto& entrancer = entrances.AddComponent<Kestrane::Sections::HeroEntrancer>();
                entrancer.HeroInSection = &hero;
                entrancer.DefaultEntrance = &entrance.GetTransform();
                auto& exit = engine::CreateObject("Exit", &root.GetTransform());
                exit.GetTransform().SetLocalPosition({6.0f, 0.0f, 0.0f});
                auto& box = exit.AddComponent<engine::BoxCollider>();
                box.SetSize({2.0f, 3.0f, 2.0f});
                box.SetIsTrigger(true);
                exit.AddComponent<Kestrane::Mechanics::Zones::ExitZone>().ExitId =
                    scene == SceneIndexes::HathorGoddess ? Kestrane::Sections::ExitDestinations::EntireLevelComplete
                                                         : Kestrane::Sections::ExitDestinations::ZeroDefault;
            });
        });
    }
}

template <class E>
void Record(std::vector<std::string>& into, const void* owner, std::initializer_list<E> values) {
    for (E value : values) {
        EventBinder::Bind(value, HandlerId::Named(owner, engine::EnumName(value)),
                          [&into, value] { into.push_back(engine::EnumName(value)); });
    }
}
template <class E>
void Forget(const void* owner, std::initializer_list<E> values) {
    for (E value : values) EventBinder::Unbind(value, HandlerId::Named(owner, engine::EnumName(value)));
}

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
    engine::SceneManager::ClearRegistry();
    engine::StartupHooks::Clear();
    Kestrane::Content::RegisterContent();
    RegisterStandInSections();
    engine::StartupHooks::RunAll();
    Record(events, this, SECTION_EVENTS);
    Record(events, this, HERO_EVENTS);
    Record(events, this, CAMERA_EVENTS);
}

void DemoRun::TearDown() {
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
        const auto record = nlohmann::json::parse(put.Body, nullptr, false);
        if (record.is_object() && record.contains("FullMessage")) texts.push_back(record["FullMessage"].get<std::string>());
    }
    for (std::string& queued : Quintaro::Telemetry::ActivitySender::QueuedMessages()) texts.push_back(std::move(queued));
    return texts;
}

int DemoRun::CountActivity(const std::string& text) const {
    const auto all = Activities();
    return static_cast<int>(std::count(all.begin(), all.end(), text));
}

int DemoRun::CountEvent(const std::string& name) const {
    return static_cast<int>(std::count(events.begin(), events.end(), name));
}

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
    if (ActiveSceneIndex() != 0) h.LoadScene(0);
    h.Step(2);
    Tap(engine::KeyCode::Return);
    ASSERT_TRUE(h.StepUntil([] { return ActiveSceneIndex() == 1; }, 200));
}

void DemoRun::WaitUntilInPlay(SceneIndexes scene, int maxFrames) {
    const bool ok = h.StepUntil(
        [scene] {
            Kestrane::Sections::Section* section = PlaceholderFor(scene);
            if (section == nullptr || !section->IsFocused() || section->LoaderIsBusy()) return false;
            for (int i = static_cast<int>(SceneIndexes::LightTheWay); i <= static_cast<int>(SceneIndexes::HathorGoddess); ++i) {
                const auto other = static_cast<SceneIndexes>(i);
                if (LoadedCopies(other) != (other == scene ? 1 : 0)) return false;
            }
            engine::Transform* hero = Kestrane::Actors::Heroes::HeroFinder::HeroTransform();
            if (hero == nullptr || !Kestrane::Actors::Heroes::HeroFinder::ThereIsAHero()) return false;
            return hero->GetGameObject().GetScene().BuildIndex() == static_cast<int>(scene) &&
                   (hero->Root().GetPosition() - section->GetTransform().GetPosition()).Magnitude() < 0.01f;
        },
        maxFrames);
    ASSERT_TRUE(ok) << "section " << engine::EnumName(scene) << " never came into play";
}

void DemoRun::MoveHeroIntoExit() {
    engine::Transform* hero = Kestrane::Actors::Heroes::HeroFinder::HeroTransform();
    ASSERT_NE(hero, nullptr);
    Kestrane::Mechanics::Zones::ExitZone* exit = nullptr;
    for (auto* zone : engine::FindObjectsOfType<Kestrane::Mechanics::Zones::ExitZone>()) {
        if (zone->GetTransform().IsChildOf(hero->Root())) exit = zone;
    }
    ASSERT_NE(exit, nullptr) << "no exit zone in the hero's section";
    hero->SetPosition(exit->GetTransform().GetPosition());
}

void DemoRun::DrainTelemetry() {
    ASSERT_TRUE(h.StepUntil([] { return Quintaro::Telemetry::ActivitySender::QueueLength() == 0; }, 20000));
}

} // namespace demo_e2e
