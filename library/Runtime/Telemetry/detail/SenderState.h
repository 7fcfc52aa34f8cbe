#pragma once
// The sender's state, shared by its source files; each world has its own.
#include "engine/core/Log.h"
#include "library/Runtime/Telemetry/Activities/ActivityBase.h"
#include "library/Runtime/Telemetry/TelemetryAppId.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace Quintaro::Telemetry::detail {

struct SenderState {
    TelemetryAppId appId = TelemetryAppId::InvalidDefault;
    std::deque<std::unique_ptr<ActivityBase>> queue;
    std::optional<std::string> sessionId;
    std::optional<std::string> installationId;
    bool engineLogCaptureEnabled = false;
    engine::Log::Subscription capture;
    std::unordered_map<std::string, int> errorCounts;
    bool warnedNoEndpoint = false;
    bool refusedPlainEndpoint = false;
    // How many activities were queued per millisecond and offline stem (recent ones only).
    std::map<std::pair<int64_t, std::string>, int> sameStem;
};

SenderState& State();

} // namespace Quintaro::Telemetry::detail
