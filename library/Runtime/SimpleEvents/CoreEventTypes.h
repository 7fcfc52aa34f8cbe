/*
 * Defines two test values and the ignored zero, and registers their names so that they can be
 * bound and raised through EventBinder.
 */
#pragma once
// Library test events; nothing in the game raises them.
#include "engine/core/EnumNames.h"

#include <cstdint>

namespace Quintaro::SimpleEvents {

enum class CoreEventTypes : int32_t {
    InvalidIgnore = 0,
    // Its handlers are kept under the key "CoreEventTypes-1000".
    TestEventOrange = 1000,
    TestEventBlue = 1001,
};

} // namespace Quintaro::SimpleEvents

ENGINE_ENUM_NAMES(Quintaro::SimpleEvents::CoreEventTypes, "CoreEventTypes",
                  {Quintaro::SimpleEvents::CoreEventTypes::InvalidIgnore, "InvalidIgnore"},
                  {Quintaro::SimpleEvents::CoreEventTypes::TestEventOrange, "TestEventOrange"},
                  {Quintaro::SimpleEvents::CoreEventTypes::TestEventBlue, "TestEventBlue"})
