/*
 * Re-reads the target's position every frame and aims the transform at it, skipping frames without
 * a target.
 */
#include "game/Cameras/AlwaysLookAtThing.h"

namespace Kestrane::Cameras {

void AlwaysLookAtThing::OnFrame() {
    engine::Transform* target = ThingToLookAt.Get();
    if (target == nullptr) return;
    GetTransform().LookAt(target->GetPosition(), engine::Vector3::Up());
}

} // namespace Kestrane::Cameras
