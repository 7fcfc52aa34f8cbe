/*
 * Keeps a time-sorted list of keys and evaluates it as a piecewise cubic. Evaluate settles curves
 * with no key or one, folds a time outside the key range back into it by the wrap mode, and passes
 * it to EvaluateInside, which finds the segment and blends its two keys. The searches are binary,
 * so every edit has to leave m_keys in time order.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/math/Mathf.h"

namespace engine {

std::string ToString(WrapMode mode) { return EnumName(mode); }

WrapMode WrapModeFromName(std::string_view name) {
    WrapMode mode{};
    if (EnumTryParse(name, mode)) return mode;
    // Once has the same value as Clamp and no entry in the name table, so it is matched by hand;
    // ToString gives "Clamp" for it.
    if (name == "Once") return WrapMode::Clamp;
    throw std::invalid_argument("Unknown WrapMode name: \"" + std::string(name) + "\"");
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe{t0, v0}});
    // Equal slopes at both ends reduce the cubic to a straight line: (0, 1) to (2, 5) gives slope
    // 2. Equal times were handled above, as they would divide by zero.
    const float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({Keyframe{t0, v0, 0.0f, slope}, Keyframe{t1, v1, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe{t0, v0}});
    return AnimationCurve({Keyframe{t0, v0}, Keyframe{t1, v1}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    if (t0 == t1) return AnimationCurve({Keyframe{t0, value}});
    return AnimationCurve({Keyframe{t0, value}, Keyframe{t1, value}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // Among keys at an equal time the given order survives, and EvaluateInside takes the last of
    // them as the left key of the segment that follows.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    m_keys = std::move(keys);
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::lower_bound(m_keys.begin(), m_keys.end(), key.time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    if (at != m_keys.end() && at->time == key.time) return -1;
    const auto inserted = m_keys.insert(at, key);  // begin() only after a possible reallocation
    return static_cast<int>(inserted - m_keys.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    CheckIndex(index);
    Keyframe moved = key;
    const float oldTime = m_keys[index].time;
    // Erased before the search for a clash, so a key that keeps its own time does not collide with
    // itself.
    m_keys.erase(m_keys.begin() + index);
    const bool taken = std::any_of(m_keys.begin(), m_keys.end(), [&](const Keyframe& k) { return k.time == key.time; });
    // Only the time falls back; the new value and tangents still apply.
    if (taken) moved.time = oldTime;
    const auto at = std::upper_bound(m_keys.begin(), m_keys.end(), moved.time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
    const auto inserted = m_keys.insert(at, moved);
    return static_cast<int>(inserted - m_keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    CheckIndex(index);
    m_keys.erase(m_keys.begin() + index);
}

const Keyframe& AnimationCurve::operator[](int index) const {
    CheckIndex(index);
    return m_keys[index];
}

void AnimationCurve::CheckIndex(int index) const {
    if (index < 0 || index >= Length())
        throw std::out_of_range("AnimationCurve key index " + std::to_string(index) + " is outside 0.." +
                                std::to_string(Length() - 1));
}

float AnimationCurve::Evaluate(float t) const {
    if (m_keys.empty()) return 0.0f;
    const Keyframe& first = m_keys.front();
    const Keyframe& last = m_keys.back();
    if (m_keys.size() == 1) return first.value;
    const float length = last.time - first.time;
    if (t < first.time || t > last.time) {
        const WrapMode mode = t < first.time ? PreWrapMode : PostWrapMode;
        // The length test covers keys that all share one time: there is no range to repeat, so the
        // end value is held. With keys from 1 to 3, time 3.5 becomes 1.5 under Loop and 2.5 under
        // PingPong.
        if (mode == WrapMode::Loop && length > 0.0f) {
            t = first.time + Mathf::Repeat(t - first.time, length);
        } else if (mode == WrapMode::PingPong && length > 0.0f) {
            t = first.time + Mathf::PingPong(t - first.time, length);
        } else {
            return t < first.time ? first.value : last.value;
        }
    }
    return EvaluateInside(t);
}

float AnimationCurve::EvaluateInside(float t) const {
    // The segment whose left key is the last key at or before t.
    const auto right = std::upper_bound(m_keys.begin(), m_keys.end(), t,
                                        [](float time, const Keyframe& k) { return time < k.time; });
    // Reached at exactly the last key's time, where no right-hand key exists.
    if (right == m_keys.end()) return m_keys.back().value;
    if (right == m_keys.begin()) return m_keys.front().value;
    const Keyframe& k0 = *(right - 1);
    const Keyframe& k1 = *right;
    const float dt = k1.time - k0.time;  // > 0: k0.time <= t < k1.time
    // An infinite tangent on either side makes a step: the left value holds until the next key's
    // time. This must precede the blend, where infinity times a zero weight would give NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;

    const float s = (t - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are per unit of time while s runs from 0 to 1 over the segment, so they are scaled
    // by its duration.
    const float m0 = k0.outTangent * dt;
    const float m1 = k1.inTangent * dt;
    // The cubic Hermite weights. With flat tangents s = 0.5 weighs both values by 0.5, giving
    // their midpoint.
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * k0.value + (s3 - 2.0f * s2 + s) * m0 + (-2.0f * s3 + 3.0f * s2) * k1.value +
           (s3 - s2) * m1;
}

}  // namespace engine
