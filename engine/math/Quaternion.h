#pragma once
// Unit quaternion rotation (x, y, z, w). Left-handed, Y up, forward +z: a positive turn about Y
// carries +X towards -Z. Euler angles are degrees applied z, then x, then y.

#include <stdexcept>

#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    // Default is the identity rotation, not the zero quaternion: a default transform must be usable.
    constexpr Quaternion() noexcept = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) noexcept : x(x_), y(y_), z(z_), w(w_) {}

    // Tolerance of operator== in degrees of rotation between the two.
    static constexpr float DEFAULT_TOLERANCE_DEGREES = 1e-3f;

    [[nodiscard]] static constexpr Quaternion Identity() noexcept { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    [[nodiscard]] constexpr float& operator[](int i) {
        switch (i) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            case 3: return w;
            default: throw std::out_of_range("Invalid Quaternion index");
        }
    }
    [[nodiscard]] constexpr float operator[](int i) const {
        switch (i) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            case 3: return w;
            default: throw std::out_of_range("Invalid Quaternion index");
        }
    }

    // Degrees; rotation about z first, then x, then y.
    [[nodiscard]] static Quaternion Euler(float xDeg, float yDeg, float zDeg) noexcept;
    [[nodiscard]] static Quaternion Euler(const Vector3& degrees) noexcept { return Euler(degrees.x, degrees.y, degrees.z); }
    // Euler angles (degrees) that rebuild this rotation, each in [0, 360). At the x = +-90 gimbal
    // lock the whole turn about the vertical is put on y and z is 0.
    [[nodiscard]] Vector3 EulerAngles() const noexcept;
    void SetEulerAngles(const Vector3& degrees) noexcept { *this = Euler(degrees); }

    [[nodiscard]] static Quaternion AngleAxis(float angleDeg, const Vector3& axis) noexcept;
    // Angle in degrees (0..360) and unit axis of this rotation.
    void ToAngleAxis(float& angleDeg, Vector3& axis) const noexcept;
    // Rotation whose forward (+z) looks along forward with its up as close to upwards as possible.
    // A zero forward gives the identity.
    [[nodiscard]] static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::Up()) noexcept;
    // Shortest rotation carrying direction from onto direction to.
    [[nodiscard]] static Quaternion FromToRotation(const Vector3& from, const Vector3& to) noexcept;

    [[nodiscard]] static Quaternion Inverse(const Quaternion& q) noexcept;
    [[nodiscard]] Quaternion Normalized() const noexcept;
    void Normalize() noexcept { *this = Normalized(); }
    [[nodiscard]] static Quaternion Normalize(const Quaternion& q) noexcept { return q.Normalized(); }

    [[nodiscard]] static constexpr float Dot(const Quaternion& a, const Quaternion& b) noexcept {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees (0..180) of the rotation carrying a onto b.
    [[nodiscard]] static float Angle(const Quaternion& a, const Quaternion& b) noexcept;

    // Spherical interpolation the short way round; t clamped to 0..1.
    [[nodiscard]] static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) noexcept;
    [[nodiscard]] static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) noexcept;
    // Normalised linear interpolation the short way round; t clamped to 0..1.
    [[nodiscard]] static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) noexcept;
    [[nodiscard]] static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) noexcept;
    // Turns from towards to by at most maxDegreesDelta degrees (negative turns away).
    [[nodiscard]] static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) noexcept;

    // Same rotation within toleranceDegrees of each other; q and -q are the same rotation.
    [[nodiscard]] static bool SameRotation(const Quaternion& a, const Quaternion& b,
                                           float toleranceDegrees = DEFAULT_TOLERANCE_DEGREES) noexcept;
    // Exact component equality (no folding of the sign).
    [[nodiscard]] static constexpr bool SameComponents(const Quaternion& a, const Quaternion& b) noexcept {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
};

// Composition: (a * b) applies b first, then a.
[[nodiscard]] constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) noexcept {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
// Rotates the vector.
[[nodiscard]] Vector3 operator*(const Quaternion& q, const Vector3& v) noexcept;
inline Quaternion& operator*=(Quaternion& a, const Quaternion& b) noexcept { return a = a * b; }

// Compares as rotations: q and -q are equal. See SameRotation.
[[nodiscard]] inline bool operator==(const Quaternion& a, const Quaternion& b) noexcept { return Quaternion::SameRotation(a, b); }
[[nodiscard]] inline bool operator!=(const Quaternion& a, const Quaternion& b) noexcept { return !(a == b); }

}  // namespace engine
