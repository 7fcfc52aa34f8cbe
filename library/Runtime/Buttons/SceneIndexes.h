#pragma once
// The library's own two scene build indexes (the game has its longer list).
#include "engine/core/EnumNames.h"

#include <cstdint>

namespace Quintaro::Buttons {

enum class SceneIndexes : int32_t { Title = 0, Runner = 1 };

} // namespace Quintaro::Buttons

ENGINE_ENUM_NAMES(Quintaro::Buttons::SceneIndexes, "SceneIndexes", {Quintaro::Buttons::SceneIndexes::Title, "Title"},
                  {Quintaro::Buttons::SceneIndexes::Runner, "Runner"})
