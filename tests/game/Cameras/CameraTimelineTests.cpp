/*
 * Checks the timed series of camera events that follows a cut, along with the components around
 * it. A fixture handler records every camera event with its time; tests make a cut by adding a
 * virtual camera of higher priority and stepping one frame, then compare the record with the full
 * series. Further tests cover the tracking offset, the fake transition for a first spawn and the
 * spare camera. The announcer and the spare camera are reached through static access, so the tests
 * also check what is registered after a switch-off or a removal.
 */
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"
#include "game/Cameras/CameraAnnouncer.h"
#include "game/Cameras/FakeInitialCameraTransition.h"
#include "game/Cameras/SpareCameraForTransitions.h"
#include "game/Sections/SectionTransitions.h"
#include "library/Runtime/Animators/ScaleAfterDelay.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Kestrane::Cameras;
using engine::Vector3;
using Quintaro::SimpleEvents::CameraEventTypes;
using Quintaro::SimpleEvents::EventBinder;
using Quintaro::SimpleEvents::HandlerId;
using Quintaro::SimpleEvents::HeroEventTypes;
using Quintaro::SimpleEvents::SectionEventTypes;

namespace {

using Timeline = std::vector<std::pair<CameraEventTypes, float>>;

class CameraTimeline : public ::testing::Test {
protected:
    engine::testing::Harness h;
    Timeline seen;
    float startTime = 0.0f;

    void SetUp() override {
        // Bound before a test creates any camera, so the record misses nothing. Times are relative
        // to startTime, which stays 0 unless the test sets it.
        EventBinder::BindAll<CameraEventTypes>(HandlerId::Named(this, "all"), [this](CameraEventTypes e) {
            seen.emplace_back(e, engine::Time::GetTime() - startTime);
        });
    }

    std::vector<CameraEventTypes> Events() const {
        std::vector<CameraEventTypes> out;
        for (const auto& [e, t] : seen) out.push_back(e);
        return out;
    }

    // Among the cameras in these tests the one with the highest priority goes live at the next
    // step. Creating one is therefore not yet a cut; the step after it is.
    engine::VirtualCamera& MakeVirtualCamera(const char* name, int priority) {
        auto& cam = engine::CreateObject(name).AddComponent<engine::VirtualCamera>();
        cam.Priority = priority;
        return cam;
    }

    // The brain with a resting camera already live (the first live camera is no cut), so the
    // next camera that goes live is one.
    engine::CameraBrain& MakeAnnouncedBrain() {
        auto& real = engine::CreateObject("Main Camera");
        // The brain has to be on the object before the announcer, which looks for it when it
        // switches on and fails without it.
        auto& brain = real.AddComponent<engine::CameraBrain>();
        real.AddComponent<CameraAnnouncer>();
        MakeVirtualCamera("Resting", 0);
        h.Step();
        return brain;
    }
};

// In the order of firing. The first test lines its expected times up with this list by index.
const std::vector<CameraEventTypes> FULL_SERIES = {
    CameraEventTypes::TransitionBegan,         CameraEventTypes::Transition33PctComplete,
    CameraEventTypes::Transition50PctComplete, CameraEventTypes::Transition66PctComplete,
    CameraEventTypes::TransitionComplete,      CameraEventTypes::Transition125PctComplete,
    CameraEventTypes::Transition150PctComplete};

TEST_F(CameraTimeline, CutStartsTheSeriesOverOneAndAHalfTransitionTimes) {
    engine::CameraBrain& brain = MakeAnnouncedBrain();
    EXPECT_FLOAT_EQ(brain.DefaultBlendTime, 3.0f) << "the blend takes the transition time";
    EXPECT_EQ(CameraAnnouncer::Brain(), &brain);
    EXPECT_TRUE(seen.empty());
    MakeVirtualCamera("First", 10);
    // Taken before the step that makes the cut, so the first event is recorded within about a
    // frame of 0.
    startTime = engine::Time::GetTime();
    h.Step();
    h.StepSeconds(5.0f);
    ASSERT_EQ(Events(), FULL_SERIES);
    // With a transition time of 3 s the marks fall at a third (1.0), a half (1.5), two thirds
    // (2.0), the whole (3.0), 1.25 times (3.75) and 1.5 times (4.5). The 5 s stepped above cover
    // the last one.
    const float expected[] = {0.0f, 1.0f, 1.5f, 2.0f, 3.0f, 3.75f, 4.5f};
    const float frame = h.FrameDelta();
    for (size_t i = 0; i < seen.size(); ++i) {
        // Successive waits each end in the first frame after they ran out.
        EXPECT_GE(seen[i].second, expected[i]) << i;
        // Each wait may end up to a frame late and the next one starts from there, so the delay
        // adds up. The allowance grows with the index, from 1.5 frames for the first event to 7.5
        // for the last.
        EXPECT_LE(seen[i].second, expected[i] + (static_cast<float>(i) + 1.5f) * frame) << i;
    }
}

TEST_F(CameraTimeline, ANewCutEndsTheRunningSeriesWhereItIs) {
    MakeAnnouncedBrain();
    MakeVirtualCamera("First", 10);
    h.Step();
    // 1.2 s lies between the marks at 1.0 and 1.5, so exactly two events of the first series have
    // fired when the second cut comes. Nine are expected in total: those two and a full series of
    // seven.
    h.StepSeconds(1.2f);
    MakeVirtualCamera("Second", 20);
    h.Step();
    h.StepSeconds(5.0f);
    std::vector<CameraEventTypes> expected = {CameraEventTypes::TransitionBegan, CameraEventTypes::Transition33PctComplete};
    expected.insert(expected.end(), FULL_SERIES.begin(), FULL_SERIES.end());
    EXPECT_EQ(Events(), expected);
}

TEST_F(CameraTimeline, PausedTimeHoldsTheSeries) {
    MakeAnnouncedBrain();
    MakeVirtualCamera("First", 10);
    h.Step();
    // The first event has already fired with the cut. The 3 s stepped at scale 0 would otherwise
    // reach the completion mark, so any progress during the pause would add events.
    engine::Time::SetTimeScale(0.0f);
    h.StepSeconds(3.0f);
    EXPECT_EQ(Events(), std::vector<CameraEventTypes>{CameraEventTypes::TransitionBegan});
    engine::Time::SetTimeScale(1.0f);
    // Counts from the cut as if the pause had not happened: 1.1 s passes the mark at 1.0 but not
    // the one at 1.5.
    h.StepSeconds(1.1f);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(CameraTimeline, AnnouncerWithoutABrainFailsToSwitchOnAndRegistersNothing) {
    engine::CreateObject("No brain").AddComponent<CameraAnnouncer>();
    EXPECT_TRUE(h.HasLogContaining("CameraAnnouncer needs a CameraBrain"));
    EXPECT_EQ(CameraAnnouncer::Brain(), nullptr);
}

// Goes through the cases on one brain by adding cameras of rising priority, 10, 20 and 30, so that
// each new one takes over from the last at the next step.
TEST_F(CameraTimeline, TrackingOffsetComesFromTheLiveStandardCamerasFraming) {
    EXPECT_EQ(CameraAnnouncer::GetCameraTrackingOffset(), Vector3::Zero()) << "no announcer";
    engine::CameraBrain& brain = MakeAnnouncedBrain();
    engine::VirtualCamera& plain = MakeVirtualCamera("Plain", 10);
    h.Step();
    ASSERT_EQ(brain.ActiveVirtualCamera(), &plain);
    EXPECT_EQ(CameraAnnouncer::GetCameraTrackingOffset(), Vector3::Zero()) << "no framing component";

    engine::VirtualCamera& framed = MakeVirtualCamera("Framed", 20);
    framed.GetGameObject().AddComponent<engine::FramingTransposer>().TrackedObjectOffset = {0, 1.5f, 0};
    h.Step();
    EXPECT_EQ(CameraAnnouncer::GetCameraTrackingOffset(), Vector3(0, 1.5f, 0));

    // A virtual camera that is not made of pipeline components gives zero too.
    struct Fixed final : engine::VirtualCameraBase {
        engine::CameraState ComputeState(float) override { return {}; }
    };
    auto& fixed = engine::CreateObject("Fixed").AddComponent<Fixed>();
    fixed.Priority = 30;
    // The framing component carries a distinctive offset, so a lookup that ignored the kind of
    // camera would return (9, 9, 9) instead of zero.
    fixed.GetGameObject().AddComponent<engine::FramingTransposer>().TrackedObjectOffset = {9, 9, 9};
    h.Step();
    EXPECT_EQ(CameraAnnouncer::GetCameraTrackingOffset(), Vector3::Zero());

    brain.GetGameObject().GetComponent<CameraAnnouncer>()->SetEnabled(false);
    EXPECT_EQ(CameraAnnouncer::Brain(), nullptr);
    EXPECT_EQ(CameraAnnouncer::GetCameraTrackingOffset(), Vector3::Zero());
}

TEST_F(CameraTimeline, FakeInitialTransitionRunsOnceOnSpawnedThenRemovesItself) {
    engine::Transform* holder = &engine::CreateObject("Holder").GetTransform();
    holder->GetGameObject().AddComponent<FakeInitialCameraTransition>();
    h.Step();
    EXPECT_TRUE(seen.empty());
    EventBinder::Trigger(HeroEventTypes::Spawned);
    // Waits for the number of events, not for a fixed time, because the removal check below needs
    // the very frame in which the series ends. The limit of 400 steps keeps a stalled series from
    // looping on.
    ASSERT_TRUE(h.StepUntil([&] { return seen.size() == FULL_SERIES.size(); }, 400));
    EXPECT_EQ(Events(), FULL_SERIES);
    // The series ends in this frame; one more frame, then the component goes.
    EXPECT_NE(holder->GetGameObject().GetComponent<FakeInitialCameraTransition>(), nullptr);
    h.Step();
    EXPECT_EQ(holder->GetGameObject().GetComponent<FakeInitialCameraTransition>(), nullptr);
    // A second spawn must not start another series. One second of stepping is plenty to see one,
    // as its first event comes at the start.
    EventBinder::Trigger(HeroEventTypes::Spawned);
    h.StepSeconds(1.0f);
    EXPECT_EQ(seen.size(), FULL_SERIES.size()) << "gone, and unbound with it";
}

TEST_F(CameraTimeline, SpareCameraIsPlacedWithItsScaleReplayedAndLeavesAfterCompletion) {
    auto target = &engine::CreateObject("Leaving hero").GetTransform();
    target->SetPositionAndRotation({4, 5, 6}, engine::Quaternion::Euler({0, 45, 0}));
    SpareCameraForTransitions::PositionSpareCameraAt(*target); // none registered: nothing happens
    EXPECT_EQ(h.CountLogs(engine::LogType::Error) + h.CountLogs(engine::LogType::Exception), 0);

    auto& spareObj = engine::CreateObject("Spare");
    spareObj.AddComponent<SpareCameraForTransitions>();
    auto& scale = spareObj.AddComponent<Quintaro::Animators::ScaleAfterDelay>();
    // Differs from the object's normal scale, so the check below shows that placing the camera
    // starts the scaling again from this value.
    scale.StartScale = {0.25f, 0.25f, 0.25f};
    SpareCameraForTransitions::PositionSpareCameraAt(*target);
    EXPECT_EQ(spareObj.GetTransform().GetPosition(), Vector3(4, 5, 6));
    EXPECT_LT((spareObj.GetTransform().GetLocalScale() - Vector3(0.25f, 0.25f, 0.25f)).Magnitude(), 1e-5f);

    EventBinder::Trigger(SectionEventTypes::AllCompleted);
    // The object outlives the completion event by about a second: it is still there after 0.9 s
    // and gone after 1.1 s.
    h.StepSeconds(0.9f);
    EXPECT_NE(engine::World::Current().FindObject("Spare"), nullptr);
    h.StepSeconds(0.2f);
    EXPECT_EQ(engine::World::Current().FindObject("Spare"), nullptr);
    EXPECT_EQ(SpareCameraForTransitions::Instance(), nullptr);
    // With the spare gone, this is the same case as the first call in this test, reached after a
    // removal.
    SpareCameraForTransitions::PositionSpareCameraAt(*target);
}

TEST_F(CameraTimeline, AnAnnouncedCameraCopiedFromATemplateAnnouncesItsOwnCuts) {
    auto& templ = engine::World::Current().CreateTemplate("Main Camera");
    templ.AddComponent<engine::CameraBrain>();
    templ.AddComponent<CameraAnnouncer>();
    templ.AddComponent<SpareCameraForTransitions>();
    // The static accessors must lead to the copy and not to the template, whose components were
    // added first.
    auto& copy = engine::World::Current().Instantiate(templ);
    EXPECT_EQ(CameraAnnouncer::Brain(), copy.GetComponent<engine::CameraBrain>());
    EXPECT_EQ(SpareCameraForTransitions::Instance(), copy.GetComponent<SpareCameraForTransitions>());
    MakeVirtualCamera("Resting", 0);
    h.Step();
    EXPECT_TRUE(seen.empty()) << "the first live camera is no cut";
    MakeVirtualCamera("First", 10);
    h.Step();
    EXPECT_EQ(Events(), std::vector<CameraEventTypes>{CameraEventTypes::TransitionBegan});
}

TEST_F(CameraTimeline, ATransitionTimeChangeIsReadAtTheNextSeriesStart) {
    // Set before the brain exists. The announcer passes the value on as the brain's blend time,
    // and the series takes its marks from it.
    Kestrane::Sections::SectionTransitions::TransitionTime(6.0f);
    EXPECT_FLOAT_EQ(CameraAnnouncer::TransitionTime(), 6.0f);
    engine::CameraBrain& brain = MakeAnnouncedBrain();
    EXPECT_FLOAT_EQ(brain.DefaultBlendTime, 6.0f);
    MakeVirtualCamera("First", 10);
    h.Step();
    h.StepSeconds(1.5f);
    EXPECT_EQ(seen.size(), 1u) << "a third of six seconds is two";
    h.StepSeconds(0.6f);
    EXPECT_EQ(seen.size(), 2u);
}

} // namespace
