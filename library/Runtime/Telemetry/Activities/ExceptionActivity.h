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

    // Instances made so far in this world.
    [[nodiscard]] static int ExceptionCount() noexcept;

protected:
    void WriteFields(nlohmann::ordered_json& record) const override;
};

} // namespace Quintaro::Telemetry
