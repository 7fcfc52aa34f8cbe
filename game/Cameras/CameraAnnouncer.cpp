/*
 * Turns camera cuts reported by the brain on this object into a timed series of transition events.
 * Switching on publishes the brain in world state, sets its blend time and subscribes to cuts; a
 * cut restarts the timeline, and switching off drops the subscription and the registration. The
 * static brain and offset queries read the registered brain, and without one they give null or a
 * zero offset.
 */
#include "game/Cameras/CameraAnnouncer.h"

#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorldContext.h"
#include "game/Sections/SectionTransitions.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"

namespace Kestrane::Cameras {

using Quintaro::SimpleEvents::CameraEventTypes;
using Quintaro::SimpleEvents::EventBinder;

namespace {
struct BrainState {
    engine::Handle<engine::CameraBrain> Brain;
};

engine::Handle<engine::CameraBrain>& RegisteredBrain() { return engine::WorldState<BrainState>().Brain; }
} // namespace

float CameraAnnouncer::TransitionTime() { return Sections::SectionTransitions::TransitionTime(); }

engine::CameraBrain* CameraAnnouncer::Brain() { return RegisteredBrain().Get(); }

// Needs a registered brain, an active camera that is a VirtualCamera, and a FramingTransposer on
// it; if one is absent the offset is zero.
engine::Vector3 CameraAnnouncer::GetCameraTrackingOffset() {
    engine::CameraBrain* brain = Brain();
    if (brain == nullptr) return engine::Vector3::Zero();
    auto* standard = dynamic_cast<engine::VirtualCamera*>(brain->ActiveVirtualCamera());
    if (standard == nullptr) return engine::Vector3::Zero();
    auto* framing = standard->GetPipelineComponent<engine::FramingTransposer>();
    if (framing == nullptr) return engine::Vector3::Zero();
    return framing->TrackedObjectOffset;
}

engine::Routine CameraAnnouncer::TransitionTimeline() {
    // Read once, so the series keeps its pace if the setting changes midway. The waits add up:
    // with t = 6 the events are due at 0, 2, 3, 4, 6, 7.5 and 9.
    const float t = TransitionTime();
    EventBinder::Trigger(CameraEventTypes::TransitionBegan);
    co_await ProgressDelay(t / 3.0f);
    EventBinder::Trigger(CameraEventTypes::Transition33PctComplete);
    co_await ProgressDelay(t / 6.0f);
    EventBinder::Trigger(CameraEventTypes::Transition50PctComplete);
    co_await ProgressDelay(t / 6.0f);
    EventBinder::Trigger(CameraEventTypes::Transition66PctComplete);
    co_await ProgressDelay(t / 3.0f);
    EventBinder::Trigger(CameraEventTypes::TransitionComplete);
    co_await ProgressDelay(t * 0.25f);
    EventBinder::Trigger(CameraEventTypes::Transition125PctComplete);
    co_await ProgressDelay(t * 0.25f);
    EventBinder::Trigger(CameraEventTypes::Transition150PctComplete);
}

void CameraAnnouncer::OnSwitchedOn() {
    auto* brain = GetComponent<engine::CameraBrain>();
    if (brain == nullptr)
        throw engine::MissingComponentException("CameraAnnouncer needs a CameraBrain on '" +
                                                GetGameObject().GetName() + "'.");
    RegisteredBrain() = brain;
    brain->DefaultBlendTime = TransitionTime();
    // The callback captures this, so the subscription has to be dropped in OnSwitchedOff.
    m_cutSubscription = brain->SubscribeCameraCut([this](engine::CameraBrain& b) { OnTransitionBegin(b); });
}

void CameraAnnouncer::OnSwitchedOff() {
    m_cutSubscription.Reset();
    RegisteredBrain() = nullptr;
}

void CameraAnnouncer::OnTransitionBegin(engine::CameraBrain& /*brain*/) {
    // A new cut ends the running series where it is.
    StopAllRoutines();
    // Events left in a stopped series are not sent, so a listener may see TransitionBegan twice
    // with no TransitionComplete between.
    StartRoutine(TransitionTimeline());
}

} // namespace Kestrane::Cameras
