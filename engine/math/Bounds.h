#pragma once
// Axis-aligned box given by its centre and half-size (extents). Faces count as inside.

#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size, each component >= 0 for a well-formed box

    constexpr Bounds() noexcept = default;
    constexpr Bounds(const Vector3& center_, const Vector3& size) noexcept : center(center_), extents(size * 0.5f) {}

    [[nodiscard]] constexpr Vector3 Size() const noexcept { return extents * 2.0f; }
    constexpr void SetSize(const Vector3& size) noexcept { extents = size * 0.5f; }
    [[nodiscard]] constexpr Vector3 Min() const noexcept { return center - extents; }
    [[nodiscard]] constexpr Vector3 Max() const noexcept { return center + extents; }
    constexpr void SetMinMax(const Vector3& min, const Vector3& max) noexcept {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    [[nodiscard]] constexpr bool Contains(const Vector3& p) const noexcept {
        const Vector3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Grows the box to hold the point.
    constexpr void Encapsulate(const Vector3& p) noexcept { SetMinMax(Vector3::Min(Min(), p), Vector3::Max(Max(), p)); }
    constexpr void Encapsulate(const Bounds& other) noexcept {
        SetMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
    }
    // Grows the size (not the extents) by amount on every axis.
    constexpr void Expand(float amount) noexcept { extents += Vector3{amount, amount, amount} * 0.5f; }
    constexpr void Expand(const Vector3& amount) noexcept { extents += amount * 0.5f; }
    // Touching boxes intersect.
    [[nodiscard]] constexpr bool Intersects(const Bounds& o) const noexcept {
        const Vector3 a0 = Min(), a1 = Max(), b0 = o.Min(), b1 = o.Max();
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
    }
    // The point itself when inside, else the nearest point on the surface.
    [[nodiscard]] constexpr Vector3 ClosestPoint(const Vector3& p) const noexcept { return Vector3::Min(Vector3::Max(p, Min()), Max()); }
    [[nodiscard]] constexpr float SqrDistance(const Vector3& p) const noexcept { return (ClosestPoint(p) - p).SqrMagnitude(); }
};

[[nodiscard]] constexpr bool operator==(const Bounds& a, const Bounds& b) noexcept { return a.center == b.center && a.extents == b.extents; }
[[nodiscard]] constexpr bool operator!=(const Bounds& a, const Bounds& b) noexcept { return !(a == b); }

}  // namespace engine
