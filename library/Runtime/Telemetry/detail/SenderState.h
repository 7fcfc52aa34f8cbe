#pragma once
// The sender's process-wide state, shared by its source files. Reset between tests.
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
    // Activities queued per millisecond of their time stamps (recent ones only).
    std::map<int64_t, int> perMillisecond;
};

SenderState& State();

} // namespace Quintaro::Telemetry::detail
