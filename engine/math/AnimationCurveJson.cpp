/*
 * Converts keyframes, wrap modes and curves to and from JSON through to_json and from_json
 * overloads, which nlohmann finds by argument-dependent lookup. The curve converters rely on those
 * for keys and modes, and each float passes through one helper pair so that infinite tangents
 * survive. Malformed input that the checks here catch raises std::invalid_argument.
 */
#include "engine/math/AnimationCurveJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

nlohmann::json FloatToJson(float v) {
    // JSON has no infinities; nlohmann would write null and lose the step.
    if (std::isinf(v)) return v > 0.0f ? "Infinity" : "-Infinity";
    if (std::isnan(v)) return "NaN";
    // The shortest text that reads back as the same float, so files show 0.1 rather than
    // 0.10000000149011612.
    char buf[32];
    // The shortest form of a float takes far fewer than 32 characters, which leaves room for the
    // terminator strtod needs.
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    *res.ptr = '\0';
    // Parsed as a double, because that is how the library stores and prints numbers: 0.1f becomes
    // the text "0.1", then the double that prints as 0.1.
    return std::strtod(buf, nullptr);
}

float FloatFromJson(const nlohmann::json& j, const char* member) {
    const auto it = j.find(member);
    if (it == j.end()) throw std::invalid_argument(std::string("Keyframe JSON is missing \"") + member + "\"");
    if (it->is_number()) return it->get<float>();
    // Accepts just the three spellings FloatToJson writes; other strings, null and other types
    // fall through to the throw.
    if (it->is_string()) {
        const std::string& s = it->get_ref<const std::string&>();
        if (s == "Infinity") return std::numeric_limits<float>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
        if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
    }
    throw std::invalid_argument(std::string("Keyframe JSON member \"") + member + "\" is not a number: " + it->dump());
}

}  // namespace

void to_json(nlohmann::json& j, const Keyframe& key) {
    j = nlohmann::json{{"time", FloatToJson(key.time)},
                       {"value", FloatToJson(key.value)},
                       {"inTangent", FloatToJson(key.inTangent)},
                       {"outTangent", FloatToJson(key.outTangent)}};
}

void from_json(const nlohmann::json& j, Keyframe& key) {
    if (!j.is_object()) throw std::invalid_argument("Keyframe JSON is not an object: " + j.dump());
    key.time = FloatFromJson(j, "time");
    key.value = FloatFromJson(j, "value");
    key.inTangent = FloatFromJson(j, "inTangent");
    key.outTangent = FloatFromJson(j, "outTangent");
}

void to_json(nlohmann::json& j, WrapMode mode) { j = ToString(mode); }

// "Once" is accepted and becomes Clamp, so it is written back as "Clamp".
void from_json(const nlohmann::json& j, WrapMode& mode) {
    if (!j.is_string()) throw std::invalid_argument("WrapMode JSON is not a name: " + j.dump());
    mode = WrapModeFromName(j.get_ref<const std::string&>());
}

void to_json(nlohmann::json& j, const AnimationCurve& curve) {
    nlohmann::json keys = nlohmann::json::array();
    // push_back converts each key through the Keyframe overload above.
    for (const Keyframe& k : curve.Keys()) keys.push_back(k);
    j = nlohmann::json{{"keys", std::move(keys)}, {"preWrapMode", curve.PreWrapMode}, {"postWrapMode", curve.PostWrapMode}};
}

void from_json(const nlohmann::json& j, AnimationCurve& curve) {
    if (!j.is_object()) throw std::invalid_argument("AnimationCurve JSON is not an object");
    const auto keys = j.find("keys");
    if (keys == j.end() || !keys->is_array()) throw std::invalid_argument("AnimationCurve JSON needs a \"keys\" array");
    std::vector<Keyframe> parsed;
    parsed.reserve(keys->size());
    for (const auto& k : *keys) parsed.push_back(k.get<Keyframe>());
    // The constructor sorts, so keys may stand in any order in the file. Building a local curve
    // and moving it out at the end leaves the caller's curve untouched when a key or mode throws.
    AnimationCurve result(std::move(parsed));
    // Both modes are optional and stay Clamp when absent; one that is present but not a known name
    // still throws.
    if (const auto it = j.find("preWrapMode"); it != j.end()) result.PreWrapMode = it->get<WrapMode>();
    if (const auto it = j.find("postWrapMode"); it != j.end()) result.PostWrapMode = it->get<WrapMode>();
    curve = std::move(result);
}

}  // namespace engine
