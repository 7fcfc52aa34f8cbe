#pragma once
// Makes a deity figure pressable: the button listener presses it when a click's ray hits the
// figure's collider, and the nearest panel above judges the choice.
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "game/Interactions/IButtonHandler.h"

#include <cstdint>

namespace Kestrane::Mechanics::Manners {

class DeityButton : public engine::Behaviour, public Interactions::IButtonHandler {
public:
    enum class DeityPosition : int32_t { InvalidDefault = 0, UpperGod = 1, LowerGod = 2 };

    // Set on the figure's template by the content.
    DeityPosition PositionInPanel = DeityPosition::InvalidDefault;

    // Throws ArgumentException without a MannersPanel on this object or above, or for an
    // invalid position.
    void HandleButtonPress() override;
};

} // namespace Kestrane::Mechanics::Manners

ENGINE_ENUM_NAMES(Kestrane::Mechanics::Manners::DeityButton::DeityPosition, "DeityPosition",
                  {Kestrane::Mechanics::Manners::DeityButton::DeityPosition::InvalidDefault, "InvalidDefault"},
                  {Kestrane::Mechanics::Manners::DeityButton::DeityPosition::UpperGod, "UpperGod"},
                  {Kestrane::Mechanics::Manners::DeityButton::DeityPosition::LowerGod, "LowerGod"})
