/*
 * Maps an exit to its target section and arrival entrance through two separate switches, which
 * have to be extended together when an exit is added. Exits without a case use slot 0.
 */
#include "game/Sections/DestinationsConfig.h"

#include "engine/core/Log.h"

namespace Kestrane::Sections {

engine::Handle<Section> DestinationsConfig::GetDestinationSection(ExitDestinations exitId) const {
    const engine::Handle<Section>* own = nullptr;
    switch (exitId) {
        case ExitDestinations::One: own = &Section1; break;
        case ExitDestinations::Two: own = &Section2; break;
        case ExitDestinations::Three_ProgressPoint: own = &Section3; break;
        // Returns early without a log entry, so own is non-null below the switch.
        default: return Section0;
    }
    // An unset section for a listed exit is logged and replaced by Section0.
    if (*own) return *own;
    engine::Log::Error("Bad Exit ID");
    return Section0;
}

SectionEntrances DestinationsConfig::GetDestinationEntryId(ExitDestinations exitId) const noexcept {
    switch (exitId) {
        case ExitDestinations::One: return Entrance1;
        case ExitDestinations::Two: return Entrance2;
        case ExitDestinations::Three_ProgressPoint: return Entrance3;
        default: return Entrance0;
    }
}

} // namespace Kestrane::Sections
