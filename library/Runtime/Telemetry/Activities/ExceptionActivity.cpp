/*
 * Counts the exception activities made in this world and adds the stack trace to the record.
 */
#include "library/Runtime/Telemetry/Activities/ExceptionActivity.h"

#include "engine/core/WorldContext.h"
#include "library/Runtime/Telemetry/ActivitySender.h"

#include <nlohmann/json.hpp>

namespace Quintaro::Telemetry {

namespace {
struct CountState {
    int Count = 0;
};

int& Count() { return engine::WorldState<CountState>().Count; }
} // namespace

int ExceptionActivity::ExceptionCount() noexcept { return Count(); }

ExceptionActivity::ExceptionActivity(std::string message) : ActivityBase(std::move(message)) {
    ++Count();
    // The twentieth instance stops the capture of all log lines, not just exceptions. Later
    // instances ask again, so a capture switched back on ends with the next one.
    if (Count() >= MAX_EXCEPTIONS) ActivitySender::DisableExceptionLogging();
}

void ExceptionActivity::WriteFields(nlohmann::ordered_json& record) const {
    ActivityBase::WriteFields(record);
    record["StackTrace"] = ToAscii(StackTrace);
}

} // namespace Quintaro::Telemetry
