/*
 * Provides a 2D float vector as a plain value type, with geometry in static functions and
 * arithmetic in free operators. Lengths run from SqrMagnitude through Magnitude into Normalized
 * and Distance, and Approximately rests on Distance. Dot feeds Project, Angle and Reflect, and
 * ProjectOnPlane and SignedAngle build on those results. Normalized, Project and Angle catch
 * near-zero input with thresholds before dividing, while the division operators pass a zero
 * divisor straight to float arithmetic.
 */
#pragma once
// Two-component float vector (x right, y up).

#include <cmath>
#include <stdexcept>

#include "engine/math/Mathf.h"

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() noexcept = default;
    // Not explicit, so functions returning Vector2 can return a braced pair such as {-v.y, v.x}.
    constexpr Vector2(float x_, float y_) noexcept : x(x_), y(y_) {}

    [[nodiscard]] static constexpr Vector2 Zero() noexcept { return {0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector2 One() noexcept { return {1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector2 Up() noexcept { return {0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector2 Down() noexcept { return {0.0f, -1.0f}; }
    [[nodiscard]] static constexpr Vector2 Left() noexcept { return {-1.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector2 Right() noexcept { return {1.0f, 0.0f}; }

    // Returns a reference, so v[1] = 3 writes y. Indexes other than 0 and 1, negative ones
    // included, throw instead of reading past the members.
    [[nodiscard]] constexpr float& operator[](int i) {
        switch (i) {
            case 0: return x;
            case 1: return y;
            default: throw std::out_of_range("Invalid Vector2 index");
        }
    }
    [[nodiscard]] constexpr float operator[](int i) const {
        switch (i) {
            case 0: return x;
            case 1: return y;
            default: throw std::out_of_range("Invalid Vector2 index");
        }
    }

    // Avoids the square root, which is enough for comparing lengths: (3, 4) gives 25, to be
    // compared with a squared limit.
    [[nodiscard]] constexpr float SqrMagnitude() const noexcept { return x * x + y * y; }
    [[nodiscard]] float Magnitude() const noexcept { return std::sqrt(SqrMagnitude()); }
    // Unit vector in the same direction; a (near) zero vector gives zero.
    [[nodiscard]] Vector2 Normalized() const noexcept {
        const float m = Magnitude();
        // The threshold keeps a tiny length from blowing rounding noise up into a direction. A NaN
        // length also fails this comparison and falls through to Zero.
        if (m > 1e-5f) return {x / m, y / m};
        return Zero();
    }
    void Normalize() noexcept { *this = Normalized(); }
    void Set(float x_, float y_) noexcept { x = x_; y = y_; }

    constexpr Vector2& operator+=(const Vector2& o) noexcept { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(const Vector2& o) noexcept { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) noexcept { x *= s; y *= s; return *this; }
    constexpr Vector2& operator/=(float s) noexcept { x /= s; y /= s; return *this; }

    [[nodiscard]] static constexpr float Dot(const Vector2& a, const Vector2& b) noexcept { return a.x * b.x + a.y * b.y; }
    // z of the 3D cross product (a.x, a.y, 0) x (b.x, b.y, 0).
    [[nodiscard]] static constexpr float Cross(const Vector2& a, const Vector2& b) noexcept { return a.x * b.y - a.y * b.x; }
    // Quarter turn counter-clockwise with the length kept: (1, 0) becomes (0, 1), and (0, 1)
    // becomes (-1, 0).
    [[nodiscard]] static constexpr Vector2 Perpendicular(const Vector2& v) noexcept { return {-v.y, v.x}; }
    [[nodiscard]] static float Distance(const Vector2& a, const Vector2& b) noexcept {
        return Vector2{a.x - b.x, a.y - b.y}.Magnitude();
    }
    // t outside 0..1 extrapolates: from x = 0 to x = 10, t = 1.5 gives 15. At t = 1 rounding can
    // leave the result slightly off b.
    [[nodiscard]] static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) noexcept {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    [[nodiscard]] static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) noexcept {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    [[nodiscard]] static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) noexcept { return {a.x * b.x, a.y * b.y}; }
    [[nodiscard]] static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) noexcept {
        const Vector2 d{target.x - current.x, target.y - current.y};
        const float sq = d.SqrMagnitude();
        // The zero test protects the division below. The sign test is needed because squaring
        // hides the sign: a step of -5 would otherwise count as 25 and snap to a target 3 away.
        // Returning target itself prevents overshoot and makes repeated calls end exactly on it.
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
        // k is the share of the gap to cover. From (0, 0) to (3, 4) with a step of 2, k = 2 / 5 =
        // 0.4 and the result is (1.2, 1.6). A negative step makes k negative and moves away from
        // target.
        const float k = maxDistanceDelta / std::sqrt(sq);
        return {current.x + d.x * k, current.y + d.y * k};
    }
    [[nodiscard]] static Vector2 ClampMagnitude(const Vector2& v, float maxLength) noexcept {
        const float sq = v.SqrMagnitude();
        // Comparing squares means the root is taken only when v is too long. For (6, 8) and a
        // limit of 5, 100 > 25, so k = 5 / 10 and the result is (3, 4). The limit should be zero
        // or more, because its sign is lost in the square.
        if (sq > maxLength * maxLength) {
            const float k = maxLength / std::sqrt(sq);
            return {v.x * k, v.y * k};
        }
        return v;
    }
    [[nodiscard]] static Vector2 Project(const Vector2& v, const Vector2& onNormal) noexcept {
        const float sq = onNormal.SqrMagnitude();
        // The limit applies to a squared length, so it corresponds to a length of 1e-6.
        if (sq < 1e-12f) return Zero();
        // Dividing by the squared length means onNormal need not be a unit vector: (3, 4) onto (2,
        // 0) gives k = 6 / 4 = 1.5 and the result (3, 0).
        const float k = Dot(v, onNormal) / sq;
        return {onNormal.x * k, onNormal.y * k};
    }
    // The part of v along the line (plane in 2D) with the given normal.
    [[nodiscard]] static Vector2 ProjectOnPlane(const Vector2& v, const Vector2& planeNormal) noexcept {
        // A near-zero normal makes p zero, so v then comes back unchanged.
        const Vector2 p = Project(v, planeNormal);
        return {v.x - p.x, v.y - p.y};
    }
    // Unsigned angle in degrees (0..180); 0 when either is zero.
    [[nodiscard]] static float Angle(const Vector2& from, const Vector2& to) noexcept {
        // Multiplying the squared lengths in double leaves room for products beyond float range,
        // and a single root then gives the product of both lengths.
        const double denom = std::sqrt(double(from.SqrMagnitude()) * double(to.SqrMagnitude()));
        if (denom < 1e-15) return 0.0f;
        double c = double(Dot(from, to)) / denom;
        // Rounding can push the cosine of parallel vectors just past 1 or -1, where acos would
        // return NaN.
        c = c < -1.0 ? -1.0 : (c > 1.0 ? 1.0 : c);
        return static_cast<float>(std::acos(c) * (180.0 / 3.14159265358979323846));
    }
    // Signed angle in degrees, positive counter-clockwise (x towards y).
    [[nodiscard]] static float SignedAngle(const Vector2& from, const Vector2& to) noexcept {
        const float a = Angle(from, to);
        // The cross product supplies the turn's sense: (1, 0) to (0, 1) has cross 1 and gives 90,
        // the reverse gives -90. A cross of zero keeps the positive sign, so (1, 0) to (-1, 0) is
        // 180.
        return Cross(from, to) < 0.0f ? -a : a;
    }
    // Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
    [[nodiscard]] static constexpr Vector2 Min(const Vector2& a, const Vector2& b) noexcept {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    [[nodiscard]] static constexpr Vector2 Max(const Vector2& a, const Vector2& b) noexcept {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    // inNormal must have unit length, since k is not divided by its squared length. For (1, -1)
    // against (0, 1), the dot is -1, k is 2 and the result is (1, 1).
    [[nodiscard]] static constexpr Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal) noexcept {
        const float k = -2.0f * Dot(inNormal, inDirection);
        return {inNormal.x * k + inDirection.x, inNormal.y * k + inDirection.y};
    }
    [[nodiscard]] static bool Approximately(const Vector2& a, const Vector2& b, float eps = 1e-5f) noexcept {
        return Distance(a, b) <= eps;
    }
};

[[nodiscard]] constexpr Vector2 operator+(const Vector2& a, const Vector2& b) noexcept { return {a.x + b.x, a.y + b.y}; }
[[nodiscard]] constexpr Vector2 operator-(const Vector2& a, const Vector2& b) noexcept { return {a.x - b.x, a.y - b.y}; }
[[nodiscard]] constexpr Vector2 operator-(const Vector2& a) noexcept { return {-a.x, -a.y}; }
[[nodiscard]] constexpr Vector2 operator*(const Vector2& a, float s) noexcept { return {a.x * s, a.y * s}; }
[[nodiscard]] constexpr Vector2 operator*(float s, const Vector2& a) noexcept { return {a.x * s, a.y * s}; }
[[nodiscard]] constexpr Vector2 operator/(const Vector2& a, float s) noexcept { return {a.x / s, a.y / s}; }
// Component-wise product and quotient.
[[nodiscard]] constexpr Vector2 operator*(const Vector2& a, const Vector2& b) noexcept { return {a.x * b.x, a.y * b.y}; }
[[nodiscard]] constexpr Vector2 operator/(const Vector2& a, const Vector2& b) noexcept { return {a.x / b.x, a.y / b.y}; }
// Exact comparison; use Approximately for a tolerance.
[[nodiscard]] constexpr bool operator==(const Vector2& a, const Vector2& b) noexcept { return a.x == b.x && a.y == b.y; }
[[nodiscard]] constexpr bool operator!=(const Vector2& a, const Vector2& b) noexcept { return !(a == b); }

// Free form of the static function, so callers can compare without naming the type; Vector3 offers
// the same pair.
[[nodiscard]] inline bool Approximately(const Vector2& a, const Vector2& b, float eps = 1e-5f) noexcept {
    return Vector2::Approximately(a, b, eps);
}

}  // namespace engine
