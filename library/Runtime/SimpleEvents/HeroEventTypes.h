/*
 * Defines the hero's event values and registers their names, from which EventBinder builds keys
 * such as "HeroEventTypes-100" for Spawned.
 */
#pragma once
// Events of the hero's life.
#include "engine/core/EnumNames.h"

#include <cstdint>

namespace Quintaro::SimpleEvents {

enum class HeroEventTypes : int32_t {
    InvalidIgnore = 0,
    Spawned = 100,
    Died = 110,
    // The amount gained is not passed to value handlers.
    GainedLifePoints = 120,
    // Separate from Died: raising one does not call handlers bound to the other.
    OutOfLifePoints = 150,
};

} // namespace Quintaro::SimpleEvents

ENGINE_ENUM_NAMES(Quintaro::SimpleEvents::HeroEventTypes, "HeroEventTypes",
                  {Quintaro::SimpleEvents::HeroEventTypes::InvalidIgnore, "InvalidIgnore"},
                  {Quintaro::SimpleEvents::HeroEventTypes::Spawned, "Spawned"},
                  {Quintaro::SimpleEvents::HeroEventTypes::Died, "Died"},
                  {Quintaro::SimpleEvents::HeroEventTypes::GainedLifePoints, "GainedLifePoints"},
                  {Quintaro::SimpleEvents::HeroEventTypes::OutOfLifePoints, "OutOfLifePoints"})
