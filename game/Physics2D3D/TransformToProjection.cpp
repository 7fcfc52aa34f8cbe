/*
 * Compares a rotation with the preset quaternions in turn and returns the plane of the first
 * match, using an absolute tolerance on each component.
 */
#include "game/Physics2D3D/TransformToProjection.h"

#include "engine/core/Transform.h"

#include <cmath>

namespace Kestrane::Physics2D3D {

using engine::Quaternion;
using Projection::ProjectionXYZ;

ProjectionXYZ TransformToProjection::From(const engine::Transform& t) { return From(t.GetRotation()); }

ProjectionXYZ TransformToProjection::From(const Quaternion& rotation) noexcept {
    // The presets lie much further apart than ZEROish, whichever sign is taken, so at most one can
    // match.
    if (NearlyEqual(rotation, Presets::front)) return ProjectionXYZ::Front_XplusYplus;
    if (NearlyEqual(rotation, Presets::right)) return ProjectionXYZ::Right_ZplusYplus;
    if (NearlyEqual(rotation, Presets::left)) return ProjectionXYZ::Left_ZminusYplus;
    if (NearlyEqual(rotation, Presets::back)) return ProjectionXYZ::Back_XminusYplus;
    if (NearlyEqual(rotation, Presets::top)) return ProjectionXYZ::Top_XplusZplus;
    if (NearlyEqual(rotation, Presets::bottom)) return ProjectionXYZ::Bot_XplusZminus;
    return ProjectionXYZ::InvalidProjection;
}

bool TransformToProjection::NearlyEqual(const Quaternion& a, const Quaternion& b) noexcept {
    // For example, (0, -1, 0, 0) misses the back preset with sign 1, where y differs by 2, but
    // matches with sign -1.
    auto same = [&](float sign) {
        return NearlyEqual(a.x, sign * b.x) && NearlyEqual(a.y, sign * b.y) && NearlyEqual(a.z, sign * b.z) &&
               NearlyEqual(a.w, sign * b.w);
    };
    return same(1.0f) || same(-1.0f);
}

// A NaN compares false, so a rotation containing one ends as InvalidProjection.
bool TransformToProjection::NearlyEqual(float a, float b) noexcept { return std::fabs(a - b) < ZEROish; }

} // namespace Kestrane::Physics2D3D
