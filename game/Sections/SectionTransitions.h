#pragma once
// The one length (seconds) from which the camera transition, the camera blend and the motion hold
// after a section starts are derived.
namespace Kestrane::Sections {

class SectionTransitions {
public:
    SectionTransitions() = delete;

    static constexpr float DEFAULT_TRANSITION_SECONDS = 3.0f;

    // Seconds.
    [[nodiscard]] static float TransitionTime();
    static void TransitionTime(float seconds);
    static void SetTransitionTime(float seconds);
};

} // namespace Kestrane::Sections
