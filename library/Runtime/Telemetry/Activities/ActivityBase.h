#pragma once
// One telemetry activity: a short text and the local time it was made. Its body on the wire is
// one JSON object of the public fields in declaration order, base fields first.
#include "engine/core/DateTime.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Quintaro::Telemetry {

class ActivityBase {
public:
    // Stamped with the local time of creation.
    explicit ActivityBase(std::string message);
    virtual ~ActivityBase() = default;
    ActivityBase(const ActivityBase&) = default;
    ActivityBase& operator=(const ActivityBase&) = default;

    std::string FullMessage;
    engine::DateTime Timestamp; // local time, to the millisecond

    // The JSON text, every character outside 7-bit ASCII written as "?".
    [[nodiscard]] std::string ToJson() const;
    // The same text as the request body's bytes.
    [[nodiscard]] std::vector<uint8_t> ToEncodedJson() const;

    // "yyyy-MM-ddTHH:mm:ss.fff", the form of Timestamp in the body.
    [[nodiscard]] static std::string FormatTimestamp(const engine::DateTime& time);
    // Each UTF-8 character (or stray byte) outside 7-bit ASCII becomes one "?".
    [[nodiscard]] static std::string ToAscii(const std::string& text);

protected:
    // A kind appends its own fields after the base's.
    virtual void WriteFields(nlohmann::ordered_json& record) const;

private:
    friend class ActivitySender;
    // Set when queued: how many activities of the same millisecond were queued before this one,
    // so that their leaves (and offline files) differ.
    int m_sameMillisecondIndex = 0;
};

} // namespace Quintaro::Telemetry
