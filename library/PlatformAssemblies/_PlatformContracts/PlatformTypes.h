/*
 * Defines the codes that platforms return from TargetPlatform(), with the names that EnumName
 * gives for them in the first queued message and in PlatformManager's PlatformName.
 */
#pragma once
// The build targets a platform implementation can answer for.
#include "engine/core/EnumNames.h"

#include <cstdint>

namespace Quintaro::PlatformAware {

enum class PlatformTypes : int32_t {
    // The answer of PlatformBase itself; both concrete platforms override it.
    InvalidValue = 0,
    // The code of the Desktop variant, which does not tell Windows from MacOS.
    DefaultFallback = 1,
    // Values are written out, so inserting an enumerator does not renumber the others.
    Windows = 10,
    WindowsSteam = 11,
    iOS = 20,
    MacOS = 21,
    AppleTV = 22,
    Android = 30,
    NintendoSwitch = 40,
};

} // namespace Quintaro::PlatformAware

// Listed by hand: a new enumerator needs its own row here.
ENGINE_ENUM_NAMES(Quintaro::PlatformAware::PlatformTypes, "PlatformTypes",
                  {Quintaro::PlatformAware::PlatformTypes::InvalidValue, "InvalidValue"},
                  {Quintaro::PlatformAware::PlatformTypes::DefaultFallback, "DefaultFallback"},
                  {Quintaro::PlatformAware::PlatformTypes::Windows, "Windows"},
                  {Quintaro::PlatformAware::PlatformTypes::WindowsSteam, "WindowsSteam"},
                  {Quintaro::PlatformAware::PlatformTypes::iOS, "iOS"},
                  {Quintaro::PlatformAware::PlatformTypes::MacOS, "MacOS"},
                  {Quintaro::PlatformAware::PlatformTypes::AppleTV, "AppleTV"},
                  {Quintaro::PlatformAware::PlatformTypes::Android, "Android"},
                  {Quintaro::PlatformAware::PlatformTypes::NintendoSwitch, "NintendoSwitch"})
