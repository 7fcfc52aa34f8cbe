#pragma once
// Single-precision scalar helpers. Every function works in float on purpose: game formulas that
// were tuned against float arithmetic (fmod, pow, rounding) must give the same bits here.

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159274f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float (a denormal), as game code uses it for "not exactly zero".
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    [[nodiscard]] static constexpr float Abs(float v) noexcept { return v < 0.0f ? -v : v; }
    [[nodiscard]] static constexpr int Abs(int v) noexcept { return v < 0 ? -v : v; }
    [[nodiscard]] static constexpr float Min(float a, float b) noexcept { return a < b ? a : b; }
    [[nodiscard]] static constexpr float Max(float a, float b) noexcept { return a > b ? a : b; }
    [[nodiscard]] static constexpr int Min(int a, int b) noexcept { return a < b ? a : b; }
    [[nodiscard]] static constexpr int Max(int a, int b) noexcept { return a > b ? a : b; }

    [[nodiscard]] static constexpr float Clamp(float v, float min, float max) noexcept {
        return v < min ? min : (v > max ? max : v);
    }
    [[nodiscard]] static constexpr int Clamp(int v, int min, int max) noexcept {
        return v < min ? min : (v > max ? max : v);
    }
    [[nodiscard]] static constexpr float Clamp01(float v) noexcept { return Clamp(v, 0.0f, 1.0f); }

    [[nodiscard]] static constexpr float Lerp(float a, float b, float t) noexcept {
        return a + (b - a) * Clamp01(t);
    }
    [[nodiscard]] static constexpr float LerpUnclamped(float a, float b, float t) noexcept {
        return a + (b - a) * t;
    }
    // Where value lies between a and b, clamped to 0..1; 0 when a == b.
    [[nodiscard]] static constexpr float InverseLerp(float a, float b, float value) noexcept {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }

    // Relative comparison with a floor, so values near zero still compare sensibly.
    [[nodiscard]] static constexpr bool Approximately(float a, float b) noexcept {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), 1.17549435e-38f * 8.0f);
    }

    [[nodiscard]] static float Sqrt(float v) noexcept { return std::sqrt(v); }
    [[nodiscard]] static float Sin(float radians) noexcept { return std::sin(radians); }
    [[nodiscard]] static float Cos(float radians) noexcept { return std::cos(radians); }
    [[nodiscard]] static float Tan(float radians) noexcept { return std::tan(radians); }
    [[nodiscard]] static float Asin(float v) noexcept { return std::asin(v); }
    [[nodiscard]] static float Acos(float v) noexcept { return std::acos(v); }
    [[nodiscard]] static float Atan(float v) noexcept { return std::atan(v); }
    [[nodiscard]] static float Atan2(float y, float x) noexcept { return std::atan2(y, x); }
    [[nodiscard]] static float Exp(float v) noexcept { return std::exp(v); }
    [[nodiscard]] static float Log(float v) noexcept { return std::log(v); }
    [[nodiscard]] static float Log(float v, float base) noexcept { return std::log(v) / std::log(base); }
    [[nodiscard]] static float Log10(float v) noexcept { return std::log10(v); }
    [[nodiscard]] static float Floor(float v) noexcept { return std::floor(v); }
    [[nodiscard]] static float Ceil(float v) noexcept { return std::ceil(v); }
    // Remainder with the sign of the dividend, in single precision (the C library's fmodf).
    [[nodiscard]] static float FmodF(float x, float y) noexcept { return std::fmod(x, y); }
    [[nodiscard]] static float PowF(float base, float exponent) noexcept { return std::pow(base, exponent); }
    [[nodiscard]] static float Pow(float base, float exponent) noexcept { return PowF(base, exponent); }

    // Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
    // Written out rather than relying on the current floating-point rounding mode.
    [[nodiscard]] static float Round(float v) noexcept {
        if (!std::isfinite(v)) return v;
        const float lower = std::floor(v);
        const float fraction = v - lower;  // exact for floats
        if (fraction > 0.5f) return lower + 1.0f;
        if (fraction < 0.5f) return lower;
        return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
    }
    [[nodiscard]] static int RoundToInt(float v) noexcept { return static_cast<int>(Round(v)); }
    [[nodiscard]] static int FloorToInt(float v) noexcept { return static_cast<int>(std::floor(v)); }
    [[nodiscard]] static int CeilToInt(float v) noexcept { return static_cast<int>(std::ceil(v)); }

    // 1 for zero and positive values, -1 for negative ones.
    [[nodiscard]] static constexpr float Sign(float v) noexcept { return v >= 0.0f ? 1.0f : -1.0f; }

    // t wrapped into [0, length].
    [[nodiscard]] static float Repeat(float t, float length) noexcept {
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // t bounced between 0 and length.
    [[nodiscard]] static float PingPong(float t, float length) noexcept {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }

    [[nodiscard]] static constexpr float MoveTowards(float current, float target, float maxDelta) noexcept {
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }

    // Hermite 3t^2 - 2t^3 ease between from and to, t clamped to 0..1.
    [[nodiscard]] static constexpr float SmoothStep(float from, float to, float t) noexcept {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }

    // Critically damped spring towards target. smoothTime and deltaTime in seconds;
    // currentVelocity is the caller's state, carried between calls.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) noexcept {
        if (!(deltaTime > 0.0f)) return current;
        smoothTime = Max(0.0001f, smoothTime);
        const float omega = 2.0f / smoothTime;
        const float x = omega * deltaTime;
        const float expo = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        const float originalTo = target;
        const float maxChange = maxSpeed * smoothTime;
        const float change = Clamp(current - target, -maxChange, maxChange);
        target = current - change;
        const float temp = (currentVelocity + omega * change) * deltaTime;
        currentVelocity = (currentVelocity - omega * temp) * expo;
        float output = target + (change + temp) * expo;
        // Never overshoot the target.
        if ((originalTo - current > 0.0f) == (output > originalTo)) {
            output = originalTo;
            currentVelocity = (output - originalTo) / deltaTime;
        }
        return output;
    }

    // Shortest signed difference target - current in degrees, in (-180, 180].
    [[nodiscard]] static float DeltaAngle(float current, float target) noexcept {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    // Lerp of angles in degrees, the shortest way round.
    [[nodiscard]] static float LerpAngle(float a, float b, float t) noexcept {
        return a + DeltaAngle(a, b) * Clamp01(t);
    }
    [[nodiscard]] static float MoveTowardsAngle(float current, float target, float maxDelta) noexcept {
        const float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) return target;
        return MoveTowards(current, current + delta, maxDelta);
    }

    [[nodiscard]] static constexpr bool IsPowerOfTwo(int v) noexcept { return v > 0 && (v & (v - 1)) == 0; }
    // Smallest power of two >= v (v itself when it is one); 0 for v <= 0.
    [[nodiscard]] static constexpr int NextPowerOfTwo(int v) noexcept {
        if (v <= 0) return 0;
        uint32_t u = static_cast<uint32_t>(v) - 1u;
        u |= u >> 1;
        u |= u >> 2;
        u |= u >> 4;
        u |= u >> 8;
        u |= u >> 16;
        return static_cast<int>(u + 1u);
    }
};

}  // namespace engine
