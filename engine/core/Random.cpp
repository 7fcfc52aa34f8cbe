/*
 * Turns 32-bit random words into integers, floats and points. Every draw gets its words from
 * NextUInt32, which asks the scripted source if one is set and the world's generator otherwise.
 * Results for a given seed depend on how many words each method takes and in what order, so
 * changing either shifts all later draws.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

#include "engine/core/WorldContext.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

struct Shared {
    std::mt19937 generator{static_cast<uint32_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count() ^
        (std::chrono::system_clock::now().time_since_epoch().count() >> 17))};
    std::function<uint32_t()> source;
};

// Each world has its own generator, seeded from the clock when the world first draws.
Shared& State() { return WorldState<Shared>(); }

constexpr double kTwoPi = 6.283185307179586;

}  // namespace

// Leaves a scripted source in place; while one is set, the seed does not affect the draws.
void Random::InitState(uint32_t seed) { State().generator.seed(seed); }

void Random::SetSource(std::function<uint32_t()> source) { State().source = std::move(source); }

void Random::ResetSource() { State().source = nullptr; }

uint32_t Random::NextUInt32() {
    Shared& s = State();
    if (s.source) return s.source();
    return static_cast<uint32_t>(s.generator());
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened first, because the distance between two ints can overflow an int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Multiply-shift maps the word onto the span with one draw; the bias is below span / 2^32.
    const uint64_t offset = (static_cast<uint64_t>(NextUInt32()) * span) >> 32;
    // With min 10 and maxExclusive 16 the span is 6; the word 0x80000000 gives offset 3, so 13.
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(offset));
}

float Random::Value() {
    // Divided as double, since a float cannot hold every 32-bit word; the top word gives exactly
    // 1.
    return static_cast<float>(static_cast<double>(NextUInt32()) / 4294967295.0);
}

float Random::Range(float min, float max) {
    const float t = Value();
    if (t >= 1.0f) return max;
    const float v = min + (max - min) * t;
    // Rounding of min + (max - min) * t may step just past an end.
    return min <= max ? Mathf::Clamp(v, min, max) : Mathf::Clamp(v, max, min);
}

Vector2 Random::InsideUnitCircle() {
    // The square root spreads points evenly by area: a quarter of the draws fall within radius
    // 0.5, which holds a quarter of the disc.
    const double r = std::sqrt(static_cast<double>(Value()));
    const double a = kTwoPi * Value();
    Vector2 p{static_cast<float>(r * std::cos(a)), static_cast<float>(r * std::sin(a))};
    if (p.SqrMagnitude() > 1.0f) p = p.Normalized();
    return p;
}

Vector3 Random::OnUnitSphere() {
    // Slices of equal height on a sphere have equal area, so an even z gives even cover.
    const double z = 2.0 * Value() - 1.0;
    const double a = kTwoPi * Value();
    const double r = std::sqrt(std::max(0.0, 1.0 - z * z));
    return {static_cast<float>(r * std::cos(a)), static_cast<float>(r * std::sin(a)), static_cast<float>(z)};
}

Vector3 Random::InsideUnitSphere() {
    const Vector3 dir = OnUnitSphere();
    // Volume grows with the cube of the radius, so a draw of 0.125 gives 0.5.
    const float radius = static_cast<float>(std::cbrt(static_cast<double>(Value())));
    Vector3 p = dir * radius;
    if (p.SqrMagnitude() > 1.0f) p = p.Normalized();
    return p;
}

}  // namespace engine
