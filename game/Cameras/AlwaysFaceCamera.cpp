#include "game/Cameras/AlwaysFaceCamera.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"

namespace Kestrane::Cameras {

void AlwaysFaceCamera::OnSwitchedOn() {
    // Without a main camera now, the billboard stays still until a later switch-on finds one.
    engine::Camera* main = engine::Camera::Main();
    m_mainCamTransform = main != nullptr ? &main->GetTransform() : nullptr;
}

void AlwaysFaceCamera::OnFrame() {
    engine::Transform* cam = m_mainCamTransform.Get();
    if (cam == nullptr) return;
    engine::Transform& own = GetTransform();
    own.SetRotation(engine::Quaternion::LookRotation(own.GetPosition() - cam->GetPosition(), engine::Vector3::Up()));
}

} // namespace Kestrane::Cameras
