#pragma once
// Reads a plane back from a rotation by matching it against the six preset rotations.
#include "engine/math/Quaternion.h"
#include "game/Projection/ProjectionXYZ.h"

namespace engine {
class Transform;
}

namespace Kestrane::Physics2D3D {

class TransformToProjection {
public:
    TransformToProjection() = delete;

    // Per-component tolerance of a rotation match.
    static constexpr float ZEROish = 0.01f;

    // The rotations carrying the scene's local +X and +Y onto each plane's world directions:
    // Euler (0, 0, 0), (0, -90, 0), (0, 90, 0), (0, 180, 0), (90, 0, 0), (-90, 0, 0). Written out
    // as constants so that no static initialiser elsewhere can see them unset.
    struct Presets {
        Presets() = delete;
        static constexpr float HALF_SQRT2 = 0.7071068f;
        static constexpr engine::Quaternion front{0.0f, 0.0f, 0.0f, 1.0f};
        static constexpr engine::Quaternion right{0.0f, -HALF_SQRT2, 0.0f, HALF_SQRT2};
        static constexpr engine::Quaternion left{0.0f, HALF_SQRT2, 0.0f, HALF_SQRT2};
        static constexpr engine::Quaternion back{0.0f, 1.0f, 0.0f, 0.0f};
        static constexpr engine::Quaternion top{HALF_SQRT2, 0.0f, 0.0f, HALF_SQRT2};
        static constexpr engine::Quaternion bottom{-HALF_SQRT2, 0.0f, 0.0f, HALF_SQRT2};
    };

    // The plane of the transform's world rotation.
    [[nodiscard]] static Projection::ProjectionXYZ From(const engine::Transform& t);
    // The first preset (front, right, left, back, top, bottom) that matches; InvalidProjection
    // when none does.
    [[nodiscard]] static Projection::ProjectionXYZ From(const engine::Quaternion& rotation) noexcept;

    // Every component within ZEROish (strictly). A quaternion and its negation are the same
    // rotation, so b is also tried with its sign flipped.
    [[nodiscard]] static bool NearlyEqual(const engine::Quaternion& a, const engine::Quaternion& b) noexcept;
    [[nodiscard]] static bool NearlyEqual(float a, float b) noexcept;
};

} // namespace Kestrane::Physics2D3D
