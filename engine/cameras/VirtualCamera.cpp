/*
 * A standard virtual camera builds its state from its own transform and field of view, then passes
 * it through the pipeline components on its object, each editing what the last one left. Switching
 * a camera on or off updates the world's registry, and that list is what the brain chooses from.
 * The brain asks for a state only from the camera it has live.
 */
#include "engine/cameras/VirtualCamera.h"

#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/detail/CameraRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
    t = Mathf::Clamp01(t);
    CameraState s;
    s.Position = Vector3::Lerp(a.Position, b.Position, t);
    s.Rotation = Quaternion::Slerp(a.Rotation, b.Rotation, t);
    // From 60 to 40 degrees at t = 0.25 this gives 55.
    s.FieldOfView = a.FieldOfView + (b.FieldOfView - a.FieldOfView) * t;
    return s;
}

bool VirtualCameraBase::IsLive() const { return CameraBrain::FindBrainFor(*this) != nullptr; }

std::vector<VirtualCameraBase*> VirtualCameraBase::AllSwitchedOn() {
    World* world = World::CurrentOrNull();
    // Without a world there are no cameras to list, so callers get an empty vector.
    if (world == nullptr) return {};
    return world->GetSystem<detail::CameraRegistry>().SwitchedOn();
}

// Each switch-on takes a new, larger number, so turning a camera off and on again makes it win
// ties.
void VirtualCameraBase::OnSwitchedOn() { m_switchOnOrder = World::Current().GetSystem<detail::CameraRegistry>().Add(*this); }

void VirtualCameraBase::OnSwitchedOff() { World::Current().GetSystem<detail::CameraRegistry>().Remove(*this); }

CameraState VirtualCamera::ComputeState(float deltaSeconds) {
    CameraState state;
    state.Position = GetTransform().GetPosition();
    state.Rotation = GetTransform().GetRotation();
    state.FieldOfView = FieldOfView;
    std::vector<CameraPipelineComponent*> stages = GetGameObject().GetComponents<CameraPipelineComponent>();
    // Body sorts before Aim, and the stable sort keeps components of the same stage in the order
    // GetComponents returned them.
    std::stable_sort(stages.begin(), stages.end(), [](const CameraPipelineComponent* a, const CameraPipelineComponent* b) {
        return static_cast<int>(a->GetStage()) < static_cast<int>(b->GetStage());
    });
    for (CameraPipelineComponent* stage : stages) {
        if (stage->GetEnabled()) stage->MutateState(*this, state, deltaSeconds);
    }
    return state;
}

void FramingTransposer::MutateState(const VirtualCameraBase& owner, CameraState& state, float /*deltaSeconds*/) {
    Transform* follow = owner.Follow.Get();
    if (follow == nullptr) return;
    // The offset turns with the followed object, so it is measured along that object's own axes.
    const Vector3 tracked = follow->GetPosition() + follow->GetRotation() * TrackedObjectOffset;
    // Frustum size at the tracking distance, to turn the screen position into a shift.
    const float height = 2.0f * CameraDistance * std::tan(state.FieldOfView * 0.5f * Mathf::Deg2Rad);
    const float screenW = static_cast<float>(Input::ScreenWidth());
    const float screenH = static_cast<float>(Input::ScreenHeight());
    // A screen size of 0 falls back to a square view instead of dividing by zero.
    const float aspect = (screenW > 0.0f && screenH > 0.0f) ? screenW / screenH : 1.0f;
    const float width = height * aspect;
    const Vector3 forward = state.Rotation * Vector3::Forward();
    const Vector3 right = state.Rotation * Vector3::Right();
    const Vector3 up = state.Rotation * Vector3::Up();
    // The camera moves opposite to where the target should appear. At 60 degrees and distance 10
    // the view is about 11.5 high, or 20.5 wide at 16:9, so ScreenX 0.75 shifts the camera about
    // 5.1 left and the target shows right of centre. ScreenY counts from the top, so a larger
    // value raises the camera.
    state.Position = tracked - forward * CameraDistance - right * ((ScreenX - 0.5f) * width) +
                     up * ((ScreenY - 0.5f) * height);
}

} // namespace engine
