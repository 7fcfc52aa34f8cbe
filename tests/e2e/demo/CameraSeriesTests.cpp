// The camera series of the section changes, frame by frame at 1/60 s over the whole route: one
// series per arrival, starting in the frame of the section's SceneLoaded; one per restart; none
// when the main scene loads or after the game is complete.
#include "tests/e2e/demo/DemoRun.h"

#include "content/Route.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/Cameras/CameraAnnouncer.h"
#include "game/Actors/Heroes/HeroFinder.h"
#include "game/Actors/IActorController.h"
#include "game/Cheats/PauseSkipOrRestartCheat.h"
#include "game/Interactions/MobileInputOverlay.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace demo_e2e;
using Kestrane::Content::ROUTE;
using Kestrane::Sections::SceneIndexes;
using Quintaro::SimpleEvents::CameraEventTypes;
using Quintaro::SimpleEvents::EventBinder;
using Quintaro::SimpleEvents::HandlerId;
using Quintaro::SimpleEvents::SectionEventTypes;

namespace {

struct Stamp {
    std::string what;
    uint64_t frame;
    float time;
};

class CameraSeries : public DemoRun {
protected:
    std::vector<Stamp> stamps;
    bool overlayShown = false;

    void SetUp() override {
        DemoRun::SetUp();
        h.SetFrameDelta(1.0f / 60.0f);
        for (SectionEventTypes e : {SectionEventTypes::SceneLoaded, SectionEventTypes::Exited, SectionEventTypes::MustRestart,
                                    SectionEventTypes::AllCompleted})
            EventBinder::Bind(e, HandlerId::Named(&stamps, engine::EnumName(e)), [this, e] { Mark(engine::EnumName(e)); });
        for (CameraEventTypes e : {CameraEventTypes::TransitionBegan, CameraEventTypes::TransitionComplete})
            EventBinder::Bind(e, HandlerId::Named(&stamps, engine::EnumName(e)), [this, e] { Mark(engine::EnumName(e)); });
    }
    void TearDown() override {
        for (SectionEventTypes e : {SectionEventTypes::SceneLoaded, SectionEventTypes::Exited, SectionEventTypes::MustRestart,
                                    SectionEventTypes::AllCompleted})
            EventBinder::Unbind(e, HandlerId::Named(&stamps, engine::EnumName(e)));
        for (CameraEventTypes e : {CameraEventTypes::TransitionBegan, CameraEventTypes::TransitionComplete})
            EventBinder::Unbind(e, HandlerId::Named(&stamps, engine::EnumName(e)));
        DemoRun::TearDown();
    }

    void Mark(const std::string& what) {
        stamps.push_back({what, engine::Time::GetFrameCount(), engine::Time::GetTime()});
        // The series starts because the arriving section's own camera went live.
        if (what == "TransitionBegan") {
            engine::CameraBrain* brain = Kestrane::Cameras::CameraAnnouncer::Brain();
            const engine::VirtualCameraBase* live = brain != nullptr ? brain->ActiveVirtualCamera() : nullptr;
            ASSERT_NE(live, nullptr);
            engine::Transform* hero = Kestrane::Actors::Heroes::HeroFinder::HeroTransform();
            ASSERT_NE(hero, nullptr);
            EXPECT_EQ(live->GetGameObject().GetScene().BuildIndex(), hero->GetGameObject().GetScene().BuildIndex());
            EXPECT_GE(live->GetGameObject().GetScene().BuildIndex(), static_cast<int>(SceneIndexes::LightTheWay));
        }
    }

    // One frame, then a look at the touch overlay: its turning on is stamped too (a keyboard
    // keeps it out of sight, so what counts is whether it would show on a touch screen).
    void Frame() {
        h.Step();
        auto* overlay = engine::FindObjectOfType<Kestrane::Interactions::MobileInputOverlay>();
        const bool shown = overlay != nullptr && !overlay->OverlayDisabled();
        if (shown && !overlayShown) Mark("OverlayShown");
        overlayShown = shown;
    }
    void Frames(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) Frame();
    }
    void FramesUntil(const std::function<bool()>& done, int maxFrames, const char* what) {
        for (int i = 0; i < maxFrames && !done(); ++i) Frame();
        ASSERT_TRUE(done()) << what;
    }
    [[nodiscard]] int Count(const std::string& what) const {
        return static_cast<int>(std::count_if(stamps.begin(), stamps.end(), [&](const Stamp& s) { return s.what == what; }));
    }
    // The exit by the advance cheat, held until its next check.
    void Advance() {
        const int exits = Count("Exited");
        h.Input().SetKey(Kestrane::Cheats::PauseSkipOrRestartCheat::ADVANCE_KEY, true);
        FramesUntil([&] { return Count("Exited") > exits; }, 90, "the advance cheat");
        h.Input().SetKey(Kestrane::Cheats::PauseSkipOrRestartCheat::ADVANCE_KEY, false);
    }
    void ArriveAt(SceneIndexes scene) {
        const int loads = Count("SceneLoaded");
        FramesUntil([&] { return Count("SceneLoaded") > loads; }, 240, engine::EnumName(scene).c_str());
        Frames(3.3f); // past the series' TransitionComplete
    }
};

// Each SceneLoaded opens a series in its own frame (TransitionBegan right after it); the overlay
// shows 2 s and TransitionComplete comes 3 s after it (each wait ends in the first frame after it
// ran out, so up to a few frames late); and nothing else starts a series.
void ExpectOneSeriesPerArrival(const std::vector<Stamp>& stamps) {
    const float frame = 1.0f / 60.0f;
    int arrivals = 0;
    for (size_t i = 0; i < stamps.size(); ++i) {
        if (stamps[i].what == "TransitionBegan") {
            ASSERT_GT(i, 0u);
            EXPECT_EQ(stamps[i - 1].what, "SceneLoaded") << "a series that no arrival started, at " << stamps[i].time << " s";
            EXPECT_EQ(stamps[i - 1].frame, stamps[i].frame) << "not in the frame of the arrival";
        }
        if (stamps[i].what != "SceneLoaded") continue;
        ++arrivals;
        SCOPED_TRACE("arrival " + std::to_string(arrivals) + " at " + std::to_string(stamps[i].time) + " s");
        const float arrival = stamps[i].time;
        const auto next = [&](const char* what) -> const Stamp* {
            for (size_t j = i + 1; j < stamps.size(); ++j) {
                if (stamps[j].what == "SceneLoaded") return nullptr;
                if (stamps[j].what == what) return &stamps[j];
            }
            return nullptr;
        };
        const Stamp* shown = next("OverlayShown");
        const Stamp* complete = next("TransitionComplete");
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(complete, nullptr);
        EXPECT_GE(shown->time - arrival, 2.0f - 1e-4f);
        EXPECT_LE(shown->time - arrival, 2.0f + 4.5f * frame);
        EXPECT_GE(complete->time - arrival, 3.0f - 1e-4f);
        EXPECT_LE(complete->time - arrival, 3.0f + 5.5f * frame);
    }
}

} // namespace

TEST_F(CameraSeries, OneSeriesPerArrivalAndRestartFromTheSceneLoadedNoneAtTheStartOrAfterTheEnd) {
    ASSERT_FLOAT_EQ(Kestrane::Cameras::CameraAnnouncer::TransitionTime(), 3.0f);
    ASSERT_NO_FATAL_FAILURE(StartFromTitle());
    Frames(1.0f);
    EXPECT_EQ(Count("TransitionBegan"), 0) << "the main scene's own camera going live is no cut";

    ArriveAt(ROUTE.front().Scene);
    // A death's restart brings one series, from the reloaded section's SceneLoaded (the death
    // hid the overlay; the series shows it again).
    Kestrane::Actors::Heroes::HeroFinder::TheHero()->Die();
    ASSERT_EQ(Count("MustRestart"), 1);
    ArriveAt(ROUTE.front().Scene);

    for (size_t i = 1; i < ROUTE.size(); ++i) {
        Advance();
        ArriveAt(ROUTE[i].Scene);
    }
    // The last section's exit completes the game: the view falls back to the spare camera, which
    // then goes too; no series.
    ASSERT_NO_FATAL_FAILURE(MoveHeroIntoExit());
    FramesUntil([&] { return Count("AllCompleted") == 1; }, 30, "completion");
    Frames(5.0f);

    EXPECT_EQ(Count("SceneLoaded"), static_cast<int>(ROUTE.size()) + 1);
    EXPECT_EQ(Count("TransitionBegan"), Count("SceneLoaded"));
    EXPECT_EQ(Count("TransitionComplete"), Count("SceneLoaded"));
    ExpectOneSeriesPerArrival(stamps);
    if (::testing::Test::HasFailure())
        for (const Stamp& st : stamps) std::printf("%6llu %8.4f %s\n", static_cast<unsigned long long>(st.frame), st.time, st.what.c_str());
    EXPECT_EQ(h.CountLogs(engine::LogType::Exception), 0);
}
