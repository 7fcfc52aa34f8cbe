#pragma once
// An activity about an exception. The twentieth one made switches the log capture off, so that
// a storm of exceptions cannot flood telemetry.
#include "library/Runtime/Telemetry/Activities/ActivityBase.h"

namespace Quintaro::Telemetry {

class ExceptionActivity : public ActivityBase {
public:
    static constexpr int MAX_EXCEPTIONS = 20;

    explicit ExceptionActivity(std::string message);

    std::string StackTrace; // not set by the constructor

    // Instances made so far in this process.
    [[nodiscard]] static int ExceptionCount() noexcept { return m_exceptionCount; }

protected:
    void WriteFields(nlohmann::ordered_json& record) const override;

private:
    static int m_exceptionCount;
};

} // namespace Quintaro::Telemetry
