/*
 * Stamps an activity when it is made and turns it into its JSON body. ToEncodedJson calls ToJson,
 * which lets the virtual WriteFields fill an ordered record, so the insertion order there is the
 * order of the fields in the body.
 */
#include "library/Runtime/Telemetry/Activities/ActivityBase.h"

#include "engine/core/Clock.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Quintaro::Telemetry {

ActivityBase::ActivityBase(std::string message) : FullMessage(std::move(message)), Timestamp(engine::Clock::LocalNow()) {}

std::string ActivityBase::FormatTimestamp(const engine::DateTime& t) {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(),
                       t.Second(), t.Millisecond());
}

std::string ActivityBase::ToAscii(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        // The lead byte gives the expected length, and the loop below stops early at a byte that
        // is no continuation. E2 82 AC gives one "?", while E2 82 41 gives "?A", so a cut-off
        // character does not swallow its neighbour.
        size_t length = (c >= 0xF0 && c <= 0xF7) ? 4 : (c >= 0xE0) ? 3 : (c >= 0xC0) ? 2 : 1;
        size_t n = 1;
        while (n < length && i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
        out.push_back('?');
        i += n;
    }
    return out;
}

void ActivityBase::WriteFields(nlohmann::ordered_json& record) const {
    record["FullMessage"] = ToAscii(FullMessage);
    record["Timestamp"] = FormatTimestamp(Timestamp);
}

std::string ActivityBase::ToJson() const {
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    WriteFields(record);
    return record.dump();
}

std::vector<uint8_t> ActivityBase::ToEncodedJson() const {
    const std::string text = ToJson();
    return {text.begin(), text.end()};
}

} // namespace Quintaro::Telemetry
