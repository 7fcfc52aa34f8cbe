#pragma once
// Keyframed float curve: cubic Hermite segments between keys, wrap modes before and after the
// key range. Keys stay sorted by time, one key per time.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/EnumNames.h"

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope (value per unit time) arriving at the key
    float outTangent = 0.0f;  // slope leaving the key; an infinite one holds the value (a step)
};

enum class WrapMode : int {
    Clamp = 0,  // hold the first / last key's value
    Loop = 1,   // repeat the key range
    PingPong = 2,  // run the key range forwards then backwards
    Once = Clamp,
};

// "Clamp", "Loop", "PingPong"; the decimal value for an unnamed one.
[[nodiscard]] std::string ToString(WrapMode mode);
// Accepts the names above and "Once" (as Clamp); throws std::invalid_argument otherwise.
[[nodiscard]] WrapMode WrapModeFromName(std::string_view name);

}  // namespace engine

ENGINE_ENUM_NAMES(engine::WrapMode, "WrapMode", {engine::WrapMode::Clamp, "Clamp"}, {engine::WrapMode::Loop, "Loop"},
                  {engine::WrapMode::PingPong, "PingPong"})

namespace engine {

class AnimationCurve {
public:
    WrapMode PreWrapMode = WrapMode::Clamp;
    WrapMode PostWrapMode = WrapMode::Clamp;

    AnimationCurve() = default;
    // Keys are sorted by time (stable); keys at an equal time are all kept.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

    // Straight line from (t0, v0) to (t1, v1); a single key when t0 == t1.
    [[nodiscard]] static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Smooth start and end (zero tangents); a single key when t0 == t1.
    [[nodiscard]] static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    // Two flat keys holding value.
    [[nodiscard]] static AnimationCurve Constant(float t0, float t1, float value);

    // Value at time t (any time; the wrap modes cover the outside of the key range).
    [[nodiscard]] float Evaluate(float t) const;

    // Inserts a key with flat tangents. Returns its index, or -1 (and changes nothing) when a key
    // already sits at that time.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    // Replaces key index by key and returns its new index. When another key already sits at
    // key.time, the moved key keeps its old time.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);
    void SetKeys(std::vector<Keyframe> keys);
    void ClearKeys() noexcept { m_keys.clear(); }

    [[nodiscard]] const std::vector<Keyframe>& Keys() const noexcept { return m_keys; }
    // Number of keys.
    [[nodiscard]] int Length() const noexcept { return static_cast<int>(m_keys.size()); }
    [[nodiscard]] const Keyframe& operator[](int index) const;

private:
    void CheckIndex(int index) const;
    [[nodiscard]] float EvaluateInside(float t) const;

    std::vector<Keyframe> m_keys;
};

}  // namespace engine
