#include "game/Sections/SectionTransitions.h"

#include "engine/core/StaticStores.h"

namespace Kestrane::Sections {

namespace {
float& Seconds() {
    static float seconds = [] {
        engine::StaticStores::Register("SectionTransitions",
                                       [] { SectionTransitions::SetTransitionTime(SectionTransitions::DEFAULT_TRANSITION_SECONDS); });
        return SectionTransitions::DEFAULT_TRANSITION_SECONDS;
    }();
    return seconds;
}
} // namespace

float SectionTransitions::TransitionTime() { return Seconds(); }
void SectionTransitions::TransitionTime(float seconds) { Seconds() = seconds; }
void SectionTransitions::SetTransitionTime(float seconds) { Seconds() = seconds; }

} // namespace Kestrane::Sections
