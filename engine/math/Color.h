/*
 * Holds colours in two forms: float channels for arithmetic and 8-bit channels for compact pixels.
 * Float arithmetic treats alpha like the other channels and does not clamp, so results may leave
 * 0..1 until a caller or a conversion clamps them. Bytes widen to floats implicitly, while floats
 * narrow to bytes only on explicit request, because clamping and rounding lose information.
 */
#pragma once
// Linear RGBA colour with float channels in 0..1 (values outside are allowed, e.g. HDR).

#include <cstdint>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Opaque by default, so a default-constructed colour is opaque black, not Clear().
    float a = 1.0f;

    constexpr Color() noexcept = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) noexcept : r(r_), g(g_), b(b_), a(a_) {}

    [[nodiscard]] static constexpr Color White() noexcept { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Black() noexcept { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Red() noexcept { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Green() noexcept { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Blue() noexcept { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Yellow() noexcept { return {1.0f, 1.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Cyan() noexcept { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Magenta() noexcept { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Gray() noexcept { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    [[nodiscard]] static constexpr Color Grey() noexcept { return Gray(); }
    // Transparent black, so blending from it also darkens: Lerp(Clear(), White(), 0.5) is 0.5 in
    // all four channels, not half-transparent white.
    [[nodiscard]] static constexpr Color Clear() noexcept { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Index order is r, g, b, a. Any other index throws, which is why this is not noexcept.
    [[nodiscard]] constexpr float& operator[](int i) {
        switch (i) {
            case 0: return r;
            case 1: return g;
            case 2: return b;
            case 3: return a;
            default: throw std::out_of_range("Invalid Color index");
        }
    }
    [[nodiscard]] constexpr float operator[](int i) const {
        switch (i) {
            case 0: return r;
            case 1: return g;
            case 2: return b;
            case 3: return a;
            default: throw std::out_of_range("Invalid Color index");
        }
    }

    // Same colour with another alpha.
    [[nodiscard]] constexpr Color WithAlpha(float alpha) const noexcept { return {r, g, b, alpha}; }
    // The weights add up to 1, so a grey keeps its value: white gives 1, while pure green gives
    // 0.587. Alpha plays no part.
    [[nodiscard]] constexpr float Grayscale() const noexcept { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Alpha is left out, so a result above 1 means that a colour channel itself is beyond the
    // displayable range.
    [[nodiscard]] constexpr float MaxColorComponent() const noexcept { return Mathf::Max(Mathf::Max(r, g), b); }
    [[nodiscard]] constexpr Vector4 ToVector4() const noexcept { return {r, g, b, a}; }
    [[nodiscard]] static constexpr Color FromVector4(const Vector4& v) noexcept { return {v.x, v.y, v.z, v.w}; }

    // A t outside 0..1 extrapolates: from 0.2 to 0.6 at t = 1.5 gives 0.8. Lerp clamps t first and
    // shares this formula.
    [[nodiscard]] static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) noexcept {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    [[nodiscard]] static constexpr Color Lerp(const Color& x, const Color& y, float t) noexcept {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }

    // Hue, saturation and value, each in 0..1 (hue 0 = red, 1/3 = green, 2/3 = blue).
    static void RGBToHSV(const Color& rgb, float& h, float& s, float& v) noexcept;
    // Alpha is 1. With hdr false the result is clamped to 0..1.
    [[nodiscard]] static Color HSVToRGB(float h, float s, float v, bool hdr = true) noexcept;

    // The tolerance is absolute and applies to each channel on its own, alpha included; a
    // difference of exactly eps still passes.
    [[nodiscard]] static bool Approximately(const Color& x, const Color& y, float eps = 1e-5f) noexcept {
        return Mathf::Abs(x.r - y.r) <= eps && Mathf::Abs(x.g - y.g) <= eps && Mathf::Abs(x.b - y.b) <= eps &&
               Mathf::Abs(x.a - y.a) <= eps;
    }
};

// Alpha is summed too: Red() + Green() has alpha 2. Use WithAlpha on the result where opacity must
// stay put.
[[nodiscard]] constexpr Color operator+(const Color& x, const Color& y) noexcept { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
// Subtracting two opaque colours leaves alpha 0.
[[nodiscard]] constexpr Color operator-(const Color& x, const Color& y) noexcept { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
[[nodiscard]] constexpr Color operator*(const Color& x, const Color& y) noexcept { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
// Scales alpha as well, so halving an opaque colour also makes it half transparent.
[[nodiscard]] constexpr Color operator*(const Color& x, float s) noexcept { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
[[nodiscard]] constexpr Color operator*(float s, const Color& x) noexcept { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
// No check for zero: dividing by 0 follows float rules and yields infinities or NaN.
[[nodiscard]] constexpr Color operator/(const Color& x, float s) noexcept { return {x.r / s, x.g / s, x.b / s, x.a / s}; }
constexpr Color& operator+=(Color& x, const Color& y) noexcept { return x = x + y; }
constexpr Color& operator-=(Color& x, const Color& y) noexcept { return x = x - y; }
constexpr Color& operator*=(Color& x, const Color& y) noexcept { return x = x * y; }
constexpr Color& operator*=(Color& x, float s) noexcept { return x = x * s; }
// Exact comparison; use Color::Approximately for a tolerance.
[[nodiscard]] constexpr bool operator==(const Color& x, const Color& y) noexcept {
    // A NaN channel makes a colour unequal even to itself.
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
[[nodiscard]] constexpr bool operator!=(const Color& x, const Color& y) noexcept { return !(x == y); }

// 8-bit RGBA colour (textures, PNG pixels).
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    constexpr Color32() noexcept = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) noexcept : r(r_), g(g_), b(b_), a(a_) {}
    // Each channel clamped to 0..1, scaled to 0..255 and rounded to nearest.
    explicit Color32(const Color& c) noexcept
        : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

    // Dividing by 255, not 256, maps byte 255 to exactly 1. ToByte's rounding absorbs the float
    // error, so byte to float and back returns the same byte.
    [[nodiscard]] constexpr Color ToColor() const noexcept { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    // Implicit, so a Color32 can be passed wherever a Color is expected, including the float
    // operators above; the result is then a Color.
    constexpr operator Color() const noexcept { return ToColor(); }

    [[nodiscard]] static Color32 FromColor(const Color& c) noexcept { return Color32(c); }

private:
    static uint8_t ToByte(float v) noexcept {
        // Clamping comes first because a value beyond 0..255 would wrap in the byte cast: 1.7
        // becomes 255 and -0.2 becomes 0. Adding 0.5 before the floor rounds to nearest: 0.5 gives
        // 127.5 + 0.5 = 128, and 1 gives 255.5, floored to 255.
        return static_cast<uint8_t>(Mathf::FloorToInt(Mathf::Clamp01(v) * 255.0f + 0.5f));
    }
};

[[nodiscard]] constexpr bool operator==(const Color32& x, const Color32& y) noexcept {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
[[nodiscard]] constexpr bool operator!=(const Color32& x, const Color32& y) noexcept { return !(x == y); }

}  // namespace engine
