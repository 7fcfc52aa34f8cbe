#pragma once
// The single root of a section scene: holds the scene's plane and maps points into and out of
// the root's unrotated (authored, front-plane) frame.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "game/Projection/ProjectionXYZ.h"
#include "game/Sections/SectionAssetsSO.h"

#include <memory>

namespace Kestrane::Physics2D3D {

class SceneRoot : public engine::Behaviour {
public:
    std::shared_ptr<Sections::SectionAssetsSO> SectionConfig;
    // Authored until the loader calls SetRootTransform.
    Projection::ProjectionXYZ Projection = Projection::ProjectionXYZ::Front_XplusYplus;

    // Takes t's world position, then its world rotation, then reads the plane from itself.
    void SetRootTransform(const engine::Transform& t);
    // Turns a world point about the root's position by the root's world rotation (its inverse
    // when invert is true).
    [[nodiscard]] engine::Vector3 ApplyRootRotation(const engine::Vector3& orbitInitial, bool invert) const;
    // The point as it would lie if the root were unrotated: x horizontal, y vertical.
    [[nodiscard]] engine::Vector3 RemoveRootRotation(const engine::Vector3& orbitInitial) const {
        return ApplyRootRotation(orbitInitial, true);
    }
};

} // namespace Kestrane::Physics2D3D
