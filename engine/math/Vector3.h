/*
 * Provides the 3D float vector that Quaternion rotates and takes as axes, directions and Euler
 * angles. Its structure follows Vector2: lengths derive from SqrMagnitude, and projections, angles
 * and reflection derive from Dot. Cross adds the turn direction that SignedAngle needs. Moving
 * between 2D and 3D takes an explicit constructor or the ToVector3 and ToVector2 helpers at the
 * end.
 */
#pragma once
// Three-component float vector. Left-handed, Y up, forward is +z.

#include <cmath>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() noexcept = default;
    // z may be left out, so Vector3{1, 2} lies in the z = 0 plane. Being non-explicit, it also
    // allows the braced returns used throughout.
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) noexcept : x(x_), y(y_), z(z_) {}
    // Vector2 -> Vector3 is explicit so that mixed 2D/3D arithmetic never compiles by accident.
    constexpr explicit Vector3(const Vector2& v, float z_ = 0.0f) noexcept : x(v.x), y(v.y), z(z_) {}

    [[nodiscard]] static constexpr Vector3 Zero() noexcept { return {0.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 One() noexcept { return {1.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector3 Up() noexcept { return {0.0f, 1.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 Down() noexcept { return {0.0f, -1.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 Left() noexcept { return {-1.0f, 0.0f, 0.0f}; }
    // Also the axis that Quaternion::ToAngleAxis reports when there is no rotation to derive one
    // from.
    [[nodiscard]] static constexpr Vector3 Right() noexcept { return {1.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 Forward() noexcept { return {0.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector3 Back() noexcept { return {0.0f, 0.0f, -1.0f}; }
    // Suits the start of a running Min, since any finite point replaces it; NegativeInfinity does
    // the same for Max.
    [[nodiscard]] static constexpr Vector3 PositiveInfinity() noexcept {
        return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    }
    [[nodiscard]] static constexpr Vector3 NegativeInfinity() noexcept {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    // Returns a reference, so a loop over 0..2 can write the components. Any other index throws.
    [[nodiscard]] constexpr float& operator[](int i) {
        switch (i) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            default: throw std::out_of_range("Invalid Vector3 index");
        }
    }
    [[nodiscard]] constexpr float operator[](int i) const {
        switch (i) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            default: throw std::out_of_range("Invalid Vector3 index");
        }
    }

    [[nodiscard]] constexpr float SqrMagnitude() const noexcept { return x * x + y * y + z * z; }
    [[nodiscard]] float Magnitude() const noexcept { return std::sqrt(SqrMagnitude()); }
    // Unit vector in the same direction; a (near) zero vector gives zero.
    [[nodiscard]] Vector3 Normalized() const noexcept {
        const float m = Magnitude();
        // Lengths of 1e-5 or less, and NaN lengths, skip the division. Code needing the direction
        // of very short vectors has to scale them up first, as Quaternion::LookRotation does its
        // own division with a much lower limit.
        if (m > 1e-5f) return {x / m, y / m, z / m};
        return Zero();
    }
    void Normalize() noexcept { *this = Normalized(); }
    void Set(float x_, float y_, float z_) noexcept { x = x_; y = y_; z = z_; }

    constexpr Vector3& operator+=(const Vector3& o) noexcept { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(const Vector3& o) noexcept { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float s) noexcept { x *= s; y *= s; z *= s; return *this; }
    constexpr Vector3& operator/=(float s) noexcept { x /= s; y /= s; z /= s; return *this; }

    [[nodiscard]] static constexpr float Dot(const Vector3& a, const Vector3& b) noexcept {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // Right x Up gives Forward: (1, 0, 0) x (0, 1, 0) = (0, 0, 1). Swapping the operands flips the
    // sign, and parallel vectors give zero.
    [[nodiscard]] static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) noexcept {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    [[nodiscard]] static float Distance(const Vector3& a, const Vector3& b) noexcept {
        return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}.Magnitude();
    }
    // t is used as given, so values outside 0..1 continue past a or b on the same line.
    [[nodiscard]] static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) noexcept {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    [[nodiscard]] static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) noexcept {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // This header defines operator* for scalars only, so unlike with Vector2 the component-wise
    // product has to be requested by this name.
    [[nodiscard]] static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) noexcept {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    [[nodiscard]] static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) noexcept {
        const Vector3 d{target.x - current.x, target.y - current.y, target.z - current.z};
        const float sq = d.SqrMagnitude();
        // Coincident points return early, which avoids dividing by zero below. A step that reaches
        // the target returns it exactly, so a loop can end on an equality test. Negative steps are
        // kept out because their square would look like a forward reach.
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
        const float dist = std::sqrt(sq);
        // For a gap of (1, 2, 2), whose length is 3, a step of 1.5 gives k = 0.5 and moves by
        // (0.5, 1, 1). With a negative step k is negative and the point retreats.
        const float k = maxDistanceDelta / dist;
        return {current.x + d.x * k, current.y + d.y * k, current.z + d.z * k};
    }
    [[nodiscard]] static Vector3 ClampMagnitude(const Vector3& v, float maxLength) noexcept {
        const float sq = v.SqrMagnitude();
        // A vector within the limit is returned untouched, without rounding. For (0, 3, 4) and a
        // limit of 1, 25 > 1, so k = 1 / 5 and the result is (0, 0.6, 0.8). A zero vector never
        // gets here with a zero limit, so the root is not zero.
        if (sq > maxLength * maxLength) {
            const float k = maxLength / std::sqrt(sq);
            return {v.x * k, v.y * k, v.z * k};
        }
        return v;
    }
    [[nodiscard]] static Vector3 Project(const Vector3& v, const Vector3& onNormal) noexcept {
        const float sq = onNormal.SqrMagnitude();
        // Without a usable direction the projection is zero, which in turn makes ProjectOnPlane
        // return v unchanged.
        if (sq < 1e-12f) return Zero();
        // The squared length in the divisor cancels the scale of onNormal: (2, 3, 4) onto (0, 2,
        // 0) gives k = 6 / 4 = 1.5 and the result (0, 3, 0).
        const float k = Dot(v, onNormal) / sq;
        return {onNormal.x * k, onNormal.y * k, onNormal.z * k};
    }
    // Removes the part along the normal, so (2, 3, 4) with normal (0, 2, 0) leaves (2, 0, 4). The
    // normal may have any length above the limit in Project.
    [[nodiscard]] static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) noexcept {
        const Vector3 p = Project(v, planeNormal);
        return {v.x - p.x, v.y - p.y, v.z - p.z};
    }
    // Unsigned angle between the directions, in degrees (0..180); 0 when either is zero.
    [[nodiscard]] static float Angle(const Vector3& from, const Vector3& to) noexcept {
        // The product is taken in double because two squared lengths of 1e20 already multiply to
        // 1e40, beyond float range.
        const double denom = std::sqrt(double(from.SqrMagnitude()) * double(to.SqrMagnitude()));
        if (denom < 1e-15) return 0.0f;
        double c = double(Dot(from, to)) / denom;
        // Keeps the cosine inside the domain of acos when rounding carries it slightly past 1 or
        // -1.
        c = c < -1.0 ? -1.0 : (c > 1.0 ? 1.0 : c);
        return static_cast<float>(std::acos(c) * (180.0 / 3.14159265358979323846));
    }
    // Angle from -> to in degrees, signed by the turn's sense about axis.
    [[nodiscard]] static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) noexcept {
        const float a = Angle(from, to);
        // Only the sign of the dot matters, so axis need not be unit length. Turning Right to Up
        // has a cross product along +z: about Forward it gives 90, about Back -90. When the dot is
        // zero, as with a zero axis, the angle stays positive.
        return Dot(axis, Cross(from, to)) < 0.0f ? -a : a;
    }
    // Taken per component, so with Max it yields the corners of the axis-aligned box around two
    // points.
    [[nodiscard]] static constexpr Vector3 Min(const Vector3& a, const Vector3& b) noexcept {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    [[nodiscard]] static constexpr Vector3 Max(const Vector3& a, const Vector3& b) noexcept {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // Needs a unit normal, because k does not divide by its squared length. (1, -2, 3) against Up
    // has dot -2, so k is 4 and the result is (1, 2, 3): only the part along the normal flips.
    [[nodiscard]] static constexpr Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal) noexcept {
        const float k = -2.0f * Dot(inNormal, inDirection);
        return {inNormal.x * k + inDirection.x, inNormal.y * k + inDirection.y, inNormal.z * k + inDirection.z};
    }
    // Same point within eps (distance).
    [[nodiscard]] static bool Approximately(const Vector3& a, const Vector3& b, float eps = 1e-5f) noexcept {
        // The bound is inclusive, so an eps of 0 still accepts identical points. A NaN component
        // makes the comparison false.
        return Distance(a, b) <= eps;
    }
};

[[nodiscard]] constexpr Vector3 operator+(const Vector3& a, const Vector3& b) noexcept { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
[[nodiscard]] constexpr Vector3 operator-(const Vector3& a, const Vector3& b) noexcept { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
[[nodiscard]] constexpr Vector3 operator-(const Vector3& a) noexcept { return {-a.x, -a.y, -a.z}; }
[[nodiscard]] constexpr Vector3 operator*(const Vector3& a, float s) noexcept { return {a.x * s, a.y * s, a.z * s}; }
[[nodiscard]] constexpr Vector3 operator*(float s, const Vector3& a) noexcept { return {a.x * s, a.y * s, a.z * s}; }
[[nodiscard]] constexpr Vector3 operator/(const Vector3& a, float s) noexcept { return {a.x / s, a.y / s, a.z / s}; }
// Exact comparison; use Approximately for a tolerance.
[[nodiscard]] constexpr bool operator==(const Vector3& a, const Vector3& b) noexcept { return a.x == b.x && a.y == b.y && a.z == b.z; }
[[nodiscard]] constexpr bool operator!=(const Vector3& a, const Vector3& b) noexcept { return !(a == b); }

[[nodiscard]] inline bool Approximately(const Vector3& a, const Vector3& b, float eps = 1e-5f) noexcept {
    return Vector3::Approximately(a, b, eps);
}
// Named route from 2D to 3D, needed because the matching constructor is explicit. Converting back
// with ToVector2 returns the same x and y.
[[nodiscard]] constexpr Vector3 ToVector3(const Vector2& v, float z = 0.0f) noexcept { return {v.x, v.y, z}; }
// Drops z.
[[nodiscard]] constexpr Vector2 ToVector2(const Vector3& v) noexcept { return {v.x, v.y}; }

}  // namespace engine
