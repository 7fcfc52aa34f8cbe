/*
 * Represents exact integer 2D coordinates that can also serve as keys in hashed containers.
 * Arithmetic with int operands stays in int, while a float factor or the implicit conversion leads
 * to Vector2. The way back is through FloorToInt, CeilToInt or RoundToInt, so the caller chooses
 * the rounding. The std::hash specialization at the end works together with operator==, and both
 * must cover the same fields.
 */
#pragma once
// Two-component integer vector (tile cells, pixel sizes).

#include <cmath>
#include <cstddef>
#include <functional>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() noexcept = default;
    constexpr Vector2Int(int x_, int y_) noexcept : x(x_), y(y_) {}

    [[nodiscard]] static constexpr Vector2Int Zero() noexcept { return {0, 0}; }
    [[nodiscard]] static constexpr Vector2Int One() noexcept { return {1, 1}; }
    [[nodiscard]] static constexpr Vector2Int Up() noexcept { return {0, 1}; }
    [[nodiscard]] static constexpr Vector2Int Down() noexcept { return {0, -1}; }
    [[nodiscard]] static constexpr Vector2Int Left() noexcept { return {-1, 0}; }
    [[nodiscard]] static constexpr Vector2Int Right() noexcept { return {1, 0}; }

    // Widening to float is lossless for the cell ranges in use, so it is implicit.
    constexpr operator Vector2() const noexcept { return {static_cast<float>(x), static_cast<float>(y)}; }

    // Writable access by index, x at 0 and y at 1; other values throw.
    [[nodiscard]] constexpr int& operator[](int i) {
        switch (i) {
            case 0: return x;
            case 1: return y;
            default: throw std::out_of_range("Invalid Vector2Int index");
        }
    }
    [[nodiscard]] constexpr int operator[](int i) const {
        switch (i) {
            case 0: return x;
            case 1: return y;
            default: throw std::out_of_range("Invalid Vector2Int index");
        }
    }

    // Computed in int, so the sum must fit: with a 32-bit int, components up to 32767 in magnitude
    // are fine, as 2 * 32767 * 32767 = 2147352578.
    [[nodiscard]] constexpr int SqrMagnitude() const noexcept { return x * x + y * y; }
    // The sum is formed in int before the conversion to float, so the range limit of SqrMagnitude
    // applies here and in Distance too.
    [[nodiscard]] float Magnitude() const noexcept { return std::sqrt(static_cast<float>(SqrMagnitude())); }
    void Set(int x_, int y_) noexcept { x = x_; y = y_; }

    constexpr Vector2Int& operator+=(const Vector2Int& o) noexcept { x += o.x; y += o.y; return *this; }
    constexpr Vector2Int& operator-=(const Vector2Int& o) noexcept { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2Int& operator*=(int s) noexcept { x *= s; y *= s; return *this; }
    // Each quotient drops its fraction, so (-3, 5) divided by 2 becomes (-1, 2). s must not be
    // zero, because integer division by zero is undefined.
    constexpr Vector2Int& operator/=(int s) noexcept { x /= s; y /= s; return *this; }

    [[nodiscard]] static float Distance(const Vector2Int& a, const Vector2Int& b) noexcept {
        return Vector2Int{a.x - b.x, a.y - b.y}.Magnitude();
    }
    // With Max, gives the opposite corners of the rectangle spanned by two cells: (1, 5) and (3,
    // 2) give (1, 2) and (3, 5).
    [[nodiscard]] static constexpr Vector2Int Min(const Vector2Int& a, const Vector2Int& b) noexcept {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    [[nodiscard]] static constexpr Vector2Int Max(const Vector2Int& a, const Vector2Int& b) noexcept {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    [[nodiscard]] static constexpr Vector2Int Scale(const Vector2Int& a, const Vector2Int& b) noexcept {
        return {a.x * b.x, a.y * b.y};
    }
    // Flooring differs from a plain int cast below zero: -0.5 floors to -1, while the cast gives 0
    // and would merge the cells on both sides of the origin.
    [[nodiscard]] static Vector2Int FloorToInt(const Vector2& v) noexcept { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    [[nodiscard]] static Vector2Int CeilToInt(const Vector2& v) noexcept { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
    // How an exact half such as 2.5 is rounded is decided by Mathf::RoundToInt.
    [[nodiscard]] static Vector2Int RoundToInt(const Vector2& v) noexcept { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
};

[[nodiscard]] constexpr Vector2Int operator+(const Vector2Int& a, const Vector2Int& b) noexcept { return {a.x + b.x, a.y + b.y}; }
[[nodiscard]] constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b) noexcept { return {a.x - b.x, a.y - b.y}; }
[[nodiscard]] constexpr Vector2Int operator-(const Vector2Int& a) noexcept { return {-a.x, -a.y}; }
[[nodiscard]] constexpr Vector2Int operator*(const Vector2Int& a, int s) noexcept { return {a.x * s, a.y * s}; }
[[nodiscard]] constexpr Vector2Int operator*(int s, const Vector2Int& a) noexcept { return {a.x * s, a.y * s}; }
[[nodiscard]] constexpr Vector2Int operator*(const Vector2Int& a, const Vector2Int& b) noexcept { return {a.x * b.x, a.y * b.y}; }
// A float factor gives a float vector (never a truncated cell).
[[nodiscard]] constexpr Vector2 operator*(const Vector2Int& a, float s) noexcept { return static_cast<Vector2>(a) * s; }
[[nodiscard]] constexpr Vector2 operator*(float s, const Vector2Int& a) noexcept { return static_cast<Vector2>(a) * s; }
// The divisor's type selects the overload: (3, 1) / 2.0f gives (1.5, 0.5), whereas (3, 1) / 2
// gives the cell (1, 0).
[[nodiscard]] constexpr Vector2 operator/(const Vector2Int& a, float s) noexcept { return static_cast<Vector2>(a) / s; }
// Integer division truncates towards zero.
[[nodiscard]] constexpr Vector2Int operator/(const Vector2Int& a, int s) noexcept { return {a.x / s, a.y / s}; }
// Must stay in step with the hash below: vectors that compare equal have to produce equal hashes,
// or lookups in hashed containers fail.
[[nodiscard]] constexpr bool operator==(const Vector2Int& a, const Vector2Int& b) noexcept { return a.x == b.x && a.y == b.y; }
[[nodiscard]] constexpr bool operator!=(const Vector2Int& a, const Vector2Int& b) noexcept { return !(a == b); }

[[nodiscard]] constexpr Vector2 ToVector2(const Vector2Int& v) noexcept { return static_cast<Vector2>(v); }

}  // namespace engine

// Lets Vector2Int be the key of std::unordered_map or std::unordered_set without naming a hasher.
// It has to stand outside namespace engine, since a std template cannot be specialized from within
// it.
template <>
struct std::hash<engine::Vector2Int> {
    std::size_t operator()(const engine::Vector2Int& v) const noexcept {
        const std::size_t h = std::hash<int>{}(v.x);
        // Shifted copies of the x hash are added to the y hash before the XOR, so the order of the
        // components matters. A plain XOR would give (1, 2) and (2, 1) the same value and send
        // each (n, n) to 0. The arithmetic is unsigned, so overflow simply wraps.
        return h ^ (std::hash<int>{}(v.y) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
    }
};
