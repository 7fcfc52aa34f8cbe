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

    // The rotations carrying the scene's local +X and +Y onto each plane's world directions.
    struct Presets {
        Presets() = delete;
        static const engine::Quaternion front;
        static const engine::Quaternion right;
        static const engine::Quaternion left;
        static const engine::Quaternion back;
        static const engine::Quaternion top;
        static const engine::Quaternion bottom;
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
