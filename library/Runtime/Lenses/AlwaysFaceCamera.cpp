/*
 * Keeps a handle to the main camera's transform from switch-on and re-aims the object by it on
 * each frame; without a camera the rotation stays as it is.
 */
#include "library/Runtime/Lenses/AlwaysFaceCamera.h"

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"

namespace Quintaro::Lenses {

void AlwaysFaceCamera::OnSwitchedOn() {
    engine::Camera* main = engine::Camera::Main();
    m_mainCamTransform = main != nullptr ? &main->GetTransform() : nullptr;
}

void AlwaysFaceCamera::OnFrame() {
    engine::Transform* cam = m_mainCamTransform.Get();
    if (cam == nullptr) return;
    engine::Transform& own = GetTransform();
    // Own position minus camera position points away from the camera: object at z = 5, camera at z
    // = 2 gives +3 along z.
    own.SetRotation(engine::Quaternion::LookRotation(own.GetPosition() - cam->GetPosition()));
}

} // namespace Quintaro::Lenses
