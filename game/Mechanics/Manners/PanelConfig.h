#pragma once
// One panel's pair of deities.
#include "game/Mechanics/Manners/Deities.h"

namespace Kestrane::Mechanics::Manners {

struct PanelConfig {
    Deities UpperGod = Deities::InvalidDefault;
    Deities LowerGod = Deities::InvalidDefault;

    // Two different deities among Sobek, Bastet and Isis: upper first, then lower from the rest.
    [[nodiscard]] static PanelConfig FromRandom();
    [[nodiscard]] static PanelConfig FromConfig(Deities upper, Deities lower) { return PanelConfig{upper, lower}; }

    bool operator==(const PanelConfig&) const = default;
};

} // namespace Kestrane::Mechanics::Manners
