#pragma once
// JSON form of curves, as the authoring tools save them and the game loads them:
// {"keys":[{"time":0,"value":0,"inTangent":0,"outTangent":1}, ...],
//  "preWrapMode":"Clamp","postWrapMode":"Loop"}
// Infinite tangents (steps) are written as the strings "Infinity" and "-Infinity".

#include <nlohmann/json.hpp>

#include "engine/math/AnimationCurve.h"

namespace engine {

void to_json(nlohmann::json& j, const Keyframe& key);
// Throws std::invalid_argument on a missing member or one that is not a number.
void from_json(const nlohmann::json& j, Keyframe& key);
void to_json(nlohmann::json& j, WrapMode mode);
void from_json(const nlohmann::json& j, WrapMode& mode);
void to_json(nlohmann::json& j, const AnimationCurve& curve);
// Keys may come in any order; they are sorted. Missing wrap modes are Clamp.
void from_json(const nlohmann::json& j, AnimationCurve& curve);

}  // namespace engine
