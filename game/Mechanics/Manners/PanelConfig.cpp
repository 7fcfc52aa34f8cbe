/*
 * Draws a panel's two gods one after the other, adding the first to the exclusion list before the
 * second draw so that the pair cannot repeat.
 */
#include "game/Mechanics/Manners/PanelConfig.h"

#include "game/Mechanics/Manners/DeitiesExtensions.h"

#include <vector>

namespace Kestrane::Mechanics::Manners {

PanelConfig PanelConfig::FromRandom() {
    std::vector<Deities> exclusions = {Deities::Knowledge_Thoth, Deities::Sun_Ra};
    PanelConfig config;
    config.UpperGod = DeitiesExtensions::GetRandom(Deities::InvalidDefault, exclusions);
    exclusions.push_back(config.UpperGod);
    config.LowerGod = DeitiesExtensions::GetRandom(Deities::InvalidDefault, exclusions);
    return config;
}

} // namespace Kestrane::Mechanics::Manners
