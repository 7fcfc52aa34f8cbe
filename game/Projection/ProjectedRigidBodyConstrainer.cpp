/*
 * Copies the scene root's plane and turns it into freeze flags for the body on the same object.
 */
#include "game/Projection/ProjectedRigidBodyConstrainer.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/Physics2D3D/SceneRoot.h"
#include "game/Projection/ProjectionXYZExtensions_RBConstraints.h"

namespace Kestrane::Projection {

void ProjectedRigidBodyConstrainer::OnSwitchedOn() {
    auto* root = GetComponentInParent<Physics2D3D::SceneRoot>();
    // Without a root, Projection and the body's flags stay as they were.
    if (root == nullptr) return;
    Projection = root->Projection;
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        // The front plane gives 8 | 48 = 56 with RotatesOnLocalZ, and 8 | 112 = 120 without.
        body->SetConstraints(static_cast<engine::RigidbodyConstraints>(
            ProjectionXYZExtensions_RBConstraints::GetRigidbodyConstraints(Projection, RotatesOnLocalZ)));
    }
}

} // namespace Kestrane::Projection
