#pragma once
// Four-component float vector (shader vectors, homogeneous points).

#include <cmath>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() noexcept = default;
    constexpr Vector4(float x_, float y_, float z_, float w_ = 0.0f) noexcept : x(x_), y(y_), z(z_), w(w_) {}
    constexpr explicit Vector4(const Vector3& v, float w_ = 0.0f) noexcept : x(v.x), y(v.y), z(v.z), w(w_) {}
    constexpr explicit Vector4(const Vector2& v, float z_ = 0.0f, float w_ = 0.0f) noexcept : x(v.x), y(v.y), z(z_), w(w_) {}

    [[nodiscard]] static constexpr Vector4 Zero() noexcept { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector4 One() noexcept { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    [[nodiscard]] constexpr float& operator[](int i) {
        switch (i) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            case 3: return w;
            default: throw std::out_of_range("Invalid Vector4 index");
        }
    }
    [[nodiscard]] constexpr float operator[](int i) const {
        switch (i) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            case 3: return w;
            default: throw std::out_of_range("Invalid Vector4 index");
        }
    }

    [[nodiscard]] constexpr float SqrMagnitude() const noexcept { return x * x + y * y + z * z + w * w; }
    [[nodiscard]] float Magnitude() const noexcept { return std::sqrt(SqrMagnitude()); }
    [[nodiscard]] Vector4 Normalized() const noexcept {
        const float m = Magnitude();
        if (m > 1e-5f) return {x / m, y / m, z / m, w / m};
        return Zero();
    }
    void Normalize() noexcept { *this = Normalized(); }
    [[nodiscard]] constexpr Vector3 XYZ() const noexcept { return {x, y, z}; }

    constexpr Vector4& operator+=(const Vector4& o) noexcept { x += o.x; y += o.y; z += o.z; w += o.w; return *this; }
    constexpr Vector4& operator-=(const Vector4& o) noexcept { x -= o.x; y -= o.y; z -= o.z; w -= o.w; return *this; }
    constexpr Vector4& operator*=(float s) noexcept { x *= s; y *= s; z *= s; w *= s; return *this; }
    constexpr Vector4& operator/=(float s) noexcept { x /= s; y /= s; z /= s; w /= s; return *this; }

    [[nodiscard]] static constexpr float Dot(const Vector4& a, const Vector4& b) noexcept {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    [[nodiscard]] static float Distance(const Vector4& a, const Vector4& b) noexcept {
        return Vector4{a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}.Magnitude();
    }
    [[nodiscard]] static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) noexcept {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    [[nodiscard]] static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) noexcept {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    [[nodiscard]] static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) noexcept {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    [[nodiscard]] static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) noexcept {
        const Vector4 d{target.x - current.x, target.y - current.y, target.z - current.z, target.w - current.w};
        const float sq = d.SqrMagnitude();
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
        const float k = maxDistanceDelta / std::sqrt(sq);
        return {current.x + d.x * k, current.y + d.y * k, current.z + d.z * k, current.w + d.w * k};
    }
    [[nodiscard]] static Vector4 Project(const Vector4& a, const Vector4& b) noexcept {
        const float sq = b.SqrMagnitude();
        if (sq < 1e-12f) return Zero();
        const float k = Dot(a, b) / sq;
        return {b.x * k, b.y * k, b.z * k, b.w * k};
    }
    [[nodiscard]] static constexpr Vector4 Min(const Vector4& a, const Vector4& b) noexcept {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    [[nodiscard]] static constexpr Vector4 Max(const Vector4& a, const Vector4& b) noexcept {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
    [[nodiscard]] static bool Approximately(const Vector4& a, const Vector4& b, float eps = 1e-5f) noexcept {
        return Distance(a, b) <= eps;
    }
};

[[nodiscard]] constexpr Vector4 operator+(const Vector4& a, const Vector4& b) noexcept { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
[[nodiscard]] constexpr Vector4 operator-(const Vector4& a, const Vector4& b) noexcept { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
[[nodiscard]] constexpr Vector4 operator-(const Vector4& a) noexcept { return {-a.x, -a.y, -a.z, -a.w}; }
[[nodiscard]] constexpr Vector4 operator*(const Vector4& a, float s) noexcept { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
[[nodiscard]] constexpr Vector4 operator*(float s, const Vector4& a) noexcept { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
[[nodiscard]] constexpr Vector4 operator/(const Vector4& a, float s) noexcept { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
[[nodiscard]] constexpr bool operator==(const Vector4& a, const Vector4& b) noexcept {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
[[nodiscard]] constexpr bool operator!=(const Vector4& a, const Vector4& b) noexcept { return !(a == b); }

[[nodiscard]] inline bool Approximately(const Vector4& a, const Vector4& b, float eps = 1e-5f) noexcept {
    return Vector4::Approximately(a, b, eps);
}

}  // namespace engine
