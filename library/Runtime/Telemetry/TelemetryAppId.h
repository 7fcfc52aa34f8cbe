#pragma once
// Which application sends telemetry; the value's name is the first segment of every record's path.
#include "engine/core/EnumNames.h"

#include <cstdint>

namespace Quintaro::Telemetry {

enum class TelemetryAppId : int32_t {
    InvalidDefault = 0, // not set
    Brellock = 1,       // another application built on this library
    Nuvaro = 2,         // this game
};

} // namespace Quintaro::Telemetry

ENGINE_ENUM_NAMES(Quintaro::Telemetry::TelemetryAppId, "TelemetryAppId",
                  {Quintaro::Telemetry::TelemetryAppId::InvalidDefault, "InvalidDefault"},
                  {Quintaro::Telemetry::TelemetryAppId::Brellock, "Brellock"},
                  {Quintaro::Telemetry::TelemetryAppId::Nuvaro, "Nuvaro"})
