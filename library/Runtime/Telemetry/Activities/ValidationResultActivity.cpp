/*
 * Adds the problem list to the record after the base fields.
 */
#include "library/Runtime/Telemetry/Activities/ValidationResultActivity.h"

#include <nlohmann/json.hpp>

namespace Quintaro::Telemetry {

void ValidationResultActivity::WriteFields(nlohmann::ordered_json& record) const {
    ActivityBase::WriteFields(record);
    // Starts as an array, so an empty Problems is written as [] and not null.
    nlohmann::ordered_json problems = nlohmann::ordered_json::array();
    for (const std::string& problem : Problems) problems.push_back(ToAscii(problem));
    record["Problems"] = std::move(problems);
}

} // namespace Quintaro::Telemetry
