#pragma once
// Three-component integer vector (tilemap cells, grid positions).

#include <cmath>
#include <cstddef>
#include <functional>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() noexcept = default;
    constexpr Vector3Int(int x_, int y_, int z_ = 0) noexcept : x(x_), y(y_), z(z_) {}
    constexpr explicit Vector3Int(const Vector2Int& v, int z_ = 0) noexcept : x(v.x), y(v.y), z(z_) {}

    [[nodiscard]] static constexpr Vector3Int Zero() noexcept { return {0, 0, 0}; }
    [[nodiscard]] static constexpr Vector3Int One() noexcept { return {1, 1, 1}; }
    [[nodiscard]] static constexpr Vector3Int Up() noexcept { return {0, 1, 0}; }
    [[nodiscard]] static constexpr Vector3Int Down() noexcept { return {0, -1, 0}; }
    [[nodiscard]] static constexpr Vector3Int Left() noexcept { return {-1, 0, 0}; }
    [[nodiscard]] static constexpr Vector3Int Right() noexcept { return {1, 0, 0}; }
    [[nodiscard]] static constexpr Vector3Int Forward() noexcept { return {0, 0, 1}; }
    [[nodiscard]] static constexpr Vector3Int Back() noexcept { return {0, 0, -1}; }

    // Widening to float is lossless for the cell ranges in use, so it is implicit.
    constexpr operator Vector3() const noexcept {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    [[nodiscard]] constexpr int& operator[](int i) {
        switch (i) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            default: throw std::out_of_range("Invalid Vector3Int index");
        }
    }
    [[nodiscard]] constexpr int operator[](int i) const {
        switch (i) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            default: throw std::out_of_range("Invalid Vector3Int index");
        }
    }

    [[nodiscard]] constexpr int SqrMagnitude() const noexcept { return x * x + y * y + z * z; }
    [[nodiscard]] float Magnitude() const noexcept { return std::sqrt(static_cast<float>(SqrMagnitude())); }
    void Set(int x_, int y_, int z_) noexcept { x = x_; y = y_; z = z_; }

    constexpr Vector3Int& operator+=(const Vector3Int& o) noexcept { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3Int& operator-=(const Vector3Int& o) noexcept { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3Int& operator*=(int s) noexcept { x *= s; y *= s; z *= s; return *this; }
    constexpr Vector3Int& operator/=(int s) noexcept { x /= s; y /= s; z /= s; return *this; }

    [[nodiscard]] static float Distance(const Vector3Int& a, const Vector3Int& b) noexcept {
        return Vector3Int{a.x - b.x, a.y - b.y, a.z - b.z}.Magnitude();
    }
    [[nodiscard]] static constexpr Vector3Int Min(const Vector3Int& a, const Vector3Int& b) noexcept {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    [[nodiscard]] static constexpr Vector3Int Max(const Vector3Int& a, const Vector3Int& b) noexcept {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    [[nodiscard]] static constexpr Vector3Int Scale(const Vector3Int& a, const Vector3Int& b) noexcept {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    [[nodiscard]] static Vector3Int FloorToInt(const Vector3& v) noexcept {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    [[nodiscard]] static Vector3Int CeilToInt(const Vector3& v) noexcept {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
    [[nodiscard]] static Vector3Int RoundToInt(const Vector3& v) noexcept {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }
};

[[nodiscard]] constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b) noexcept { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
[[nodiscard]] constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b) noexcept { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
[[nodiscard]] constexpr Vector3Int operator-(const Vector3Int& a) noexcept { return {-a.x, -a.y, -a.z}; }
[[nodiscard]] constexpr Vector3Int operator*(const Vector3Int& a, int s) noexcept { return {a.x * s, a.y * s, a.z * s}; }
[[nodiscard]] constexpr Vector3Int operator*(int s, const Vector3Int& a) noexcept { return {a.x * s, a.y * s, a.z * s}; }
[[nodiscard]] constexpr Vector3Int operator*(const Vector3Int& a, const Vector3Int& b) noexcept { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// A float factor gives a float vector (never a truncated cell).
[[nodiscard]] constexpr Vector3 operator*(const Vector3Int& a, float s) noexcept { return static_cast<Vector3>(a) * s; }
[[nodiscard]] constexpr Vector3 operator*(float s, const Vector3Int& a) noexcept { return static_cast<Vector3>(a) * s; }
[[nodiscard]] constexpr Vector3 operator/(const Vector3Int& a, float s) noexcept { return static_cast<Vector3>(a) / s; }
// Integer division truncates towards zero.
[[nodiscard]] constexpr Vector3Int operator/(const Vector3Int& a, int s) noexcept { return {a.x / s, a.y / s, a.z / s}; }
[[nodiscard]] constexpr bool operator==(const Vector3Int& a, const Vector3Int& b) noexcept {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
[[nodiscard]] constexpr bool operator!=(const Vector3Int& a, const Vector3Int& b) noexcept { return !(a == b); }

[[nodiscard]] constexpr Vector3 ToVector3(const Vector3Int& v) noexcept { return static_cast<Vector3>(v); }

}  // namespace engine

template <>
struct std::hash<engine::Vector3Int> {
    std::size_t operator()(const engine::Vector3Int& v) const noexcept {
        std::size_t h = std::hash<int>{}(v.x);
        h ^= std::hash<int>{}(v.y) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h ^= std::hash<int>{}(v.z) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        return h;
    }
};
