#include "library/Runtime/Telemetry/Activities/ExceptionActivity.h"

#include "engine/core/StaticStores.h"
#include "library/Runtime/Telemetry/ActivitySender.h"

#include <nlohmann/json.hpp>

namespace Quintaro::Telemetry {

int ExceptionActivity::m_exceptionCount = 0;

ExceptionActivity::ExceptionActivity(std::string message) : ActivityBase(std::move(message)) {
    static const bool registered = [] {
        engine::StaticStores::Register("Quintaro.Telemetry.ExceptionActivity", [] { m_exceptionCount = 0; });
        return true;
    }();
    (void)registered;
    ++m_exceptionCount;
    if (m_exceptionCount >= MAX_EXCEPTIONS) ActivitySender::DisableExceptionLogging();
}

void ExceptionActivity::WriteFields(nlohmann::ordered_json& record) const {
    ActivityBase::WriteFields(record);
    record["StackTrace"] = ToAscii(StackTrace);
}

} // namespace Quintaro::Telemetry
