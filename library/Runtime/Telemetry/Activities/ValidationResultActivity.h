#pragma once
// An activity listing the problems a validation found.
#include "library/Runtime/Telemetry/Activities/ActivityBase.h"

#include <string>
#include <vector>

namespace Quintaro::Telemetry {

class ValidationResultActivity : public ActivityBase {
public:
    explicit ValidationResultActivity(std::string message) : ActivityBase(std::move(message)) {}

    std::vector<std::string> Problems; // empty until the caller fills it

protected:
    void WriteFields(nlohmann::ordered_json& record) const override;
};

} // namespace Quintaro::Telemetry
