#pragma once
// Keeps a non-character body in its section's plane: when switched on, takes the plane of the
// SceneRoot above it and sets the body's freeze flags from it. Later plane changes are not
// followed. Uses OnSwitchedOn.
#include "engine/core/Component.h"
#include "game/Projection/ProjectionXYZ.h"

namespace Kestrane::Projection {

class ProjectedRigidBodyConstrainer : public engine::Behaviour {
public:
    // Leave rotation about the plane normal free.
    bool RotatesOnLocalZ = true;
    // The plane taken from the scene root.
    ProjectionXYZ Projection = ProjectionXYZ::InvalidProjection;

    void OnSwitchedOn() override;
};

} // namespace Kestrane::Projection
