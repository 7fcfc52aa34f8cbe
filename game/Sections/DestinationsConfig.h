#pragma once
// Where each exit of a section leads, and by which entrance. Holds section placeholders by weak
// handle only: it stores and hands them out and never calls them.
#include "engine/core/Object.h"
#include "game/Sections/ExitDestinations.h"
#include "game/Sections/SectionEntrances.h"

namespace Kestrane::Sections {

class Section;

struct DestinationsConfig {
    // Exit 0, and every exit without a pair of its own, leads here.
    engine::Handle<Section> Section0;
    SectionEntrances Entrance0 = SectionEntrances::ZeroDefault;
    engine::Handle<Section> Section1;
    SectionEntrances Entrance1 = SectionEntrances::ZeroDefault;
    engine::Handle<Section> Section2;
    SectionEntrances Entrance2 = SectionEntrances::ZeroDefault;
    engine::Handle<Section> Section3;
    SectionEntrances Entrance3 = SectionEntrances::ZeroDefault;

    // Exits 1..3 use their own section; an empty one logs "Bad Exit ID" and falls back to
    // Section0. Any other exit gives Section0 (which may be empty).
    [[nodiscard]] engine::Handle<Section> GetDestinationSection(ExitDestinations exitId) const;
    // Follows the exit even when the section fell back to Section0.
    [[nodiscard]] SectionEntrances GetDestinationEntryId(ExitDestinations exitId) const noexcept;
};

} // namespace Kestrane::Sections
