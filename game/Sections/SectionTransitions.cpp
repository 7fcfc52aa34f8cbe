/*
 * Keeps one float in engine::WorldState, 3 seconds until changed. The getter and both setters go
 * through the same reference, and a new value is stored as given.
 */
#include "game/Sections/SectionTransitions.h"

#include "engine/core/WorldContext.h"

namespace Kestrane::Sections {

namespace {
struct TransitionState {
    float Seconds = SectionTransitions::DEFAULT_TRANSITION_SECONDS;
};

float& Seconds() { return engine::WorldState<TransitionState>().Seconds; }
} // namespace

float SectionTransitions::TransitionTime() { return Seconds(); }
void SectionTransitions::TransitionTime(float seconds) { Seconds() = seconds; }
void SectionTransitions::SetTransitionTime(float seconds) { Seconds() = seconds; }

} // namespace Kestrane::Sections
