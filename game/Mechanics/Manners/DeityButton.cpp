/*
 * Passes a press on a figure to the upper or lower handler of the MannersPanel found through its
 * parents, as PositionInPanel says.
 */
#include "game/Mechanics/Manners/DeityButton.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "game/Mechanics/Manners/MannersPanel.h"

namespace Kestrane::Mechanics::Manners {

void DeityButton::HandleButtonPress() {
    const std::string& name = GetGameObject().GetName();
    MannersPanel* panel = GetComponentInParent<MannersPanel>();
    if (panel == nullptr) {
        throw engine::ArgumentException("The DeityButton on " + name + " needs to be under a MannersPanel in the hierarchy.");
    }
    switch (PositionInPanel) {
    case DeityPosition::LowerGod: panel->HandleLowerGodPress(); break;
    case DeityPosition::UpperGod: panel->HandleUpperGodPress(); break;
    // InvalidDefault is the field's initial value, so a figure whose position was not set throws
    // when pressed instead of picking a side.
    default: throw engine::ArgumentException("The DeityButton on " + name + " needs a valid PanelPosition.");
    }
}

} // namespace Kestrane::Mechanics::Manners
