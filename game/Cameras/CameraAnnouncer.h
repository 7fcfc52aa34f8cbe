#pragma once
// Publishes the camera transition timeline on the event bus at every camera cut the brain on
// its own object reports, and sets the brain's default blend to the section transition time.
#include "engine/cameras/CameraBrain.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace Kestrane::Cameras {

class CameraAnnouncer : public engine::Behaviour {
public:
    CameraAnnouncer() = default;
    CameraAnnouncer(const CameraAnnouncer& other) : Behaviour(other) {}

    // SectionTransitions::TransitionTime(), read at each use.
    [[nodiscard]] static float TransitionTime();
    // The tracked-object offset of the live standard virtual camera's framing component; zero
    // when there is no registered brain, no live standard camera or no framing component.
    [[nodiscard]] static engine::Vector3 GetCameraTrackingOffset();
    // The registered brain, or null.
    [[nodiscard]] static engine::CameraBrain* Brain();

    // The series: TransitionBegan, 33 %, 50 %, 66 %, complete, 125 %, 150 %, spread over 1.5
    // transition times read once at its start.
    [[nodiscard]] static engine::Routine TransitionTimeline();
    [[nodiscard]] static engine::WaitSeconds ProgressDelay(float seconds) { return engine::WaitSeconds(seconds); }

    // Throws MissingComponentException when its object has no CameraBrain.
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

private:
    void OnTransitionBegin(engine::CameraBrain& brain);

    engine::CameraCutSubscription m_cutSubscription;
};

} // namespace Kestrane::Cameras
