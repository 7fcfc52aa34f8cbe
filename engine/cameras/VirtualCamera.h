#pragma once
// Virtual cameras: each one proposes a pose and lens for the real camera; the brain on the real
// camera (CameraBrain.h) makes the highest-priority switched-on one live and blends to it.
// A standard VirtualCamera computes its pose from pipeline components on its own object (a
// FramingTransposer for the body); other virtual camera kinds derive VirtualCameraBase directly.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace engine {

class Transform;

// What a virtual camera proposes for one frame.
struct CameraState {
    Vector3 Position = Vector3::Zero();
    Quaternion Rotation = Quaternion::Identity();
    float FieldOfView = 60.0f; // vertical, degrees

    // t in 0..1 (clamped): position and field of view linear, rotation spherical.
    [[nodiscard]] static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

class VirtualCameraBase : public Component {
public:
    // Higher wins; among equals the one switched on last wins.
    int Priority = 10;
    // What the camera follows and looks at; either may be none.
    Handle<Transform> Follow;
    Handle<Transform> LookAt;

    // This frame's proposal (deltaSeconds is the frame's delta; may be 0).
    [[nodiscard]] virtual CameraState ComputeState(float deltaSeconds) = 0;

    // Whether any brain of the current world has this camera live.
    [[nodiscard]] bool IsLive() const;

    // Every switched-on virtual camera of the current world, in switch-on order.
    [[nodiscard]] static std::vector<VirtualCameraBase*> AllSwitchedOn();

    // Register and unregister the camera; a derived camera that overrides them calls these.
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    // Place of the latest switch-on among all the world's cameras (larger is later; 0: never on).
    [[nodiscard]] uint64_t SwitchOnOrder() const noexcept { return m_switchOnOrder; }

protected:
    VirtualCameraBase() = default;
    VirtualCameraBase(const VirtualCameraBase& other) : Component(other), Priority(other.Priority), Follow(other.Follow), LookAt(other.LookAt) {}

private:
    uint64_t m_switchOnOrder = 0;
};

// A stage of a standard virtual camera's pipeline; it lives on the camera's own object.
class CameraPipelineComponent : public Component {
public:
    enum class Stage { Body, Aim };
    [[nodiscard]] virtual Stage GetStage() const noexcept = 0;
    // Changes the state the stages before it produced.
    virtual void MutateState(const VirtualCameraBase& owner, CameraState& state, float deltaSeconds) = 0;

protected:
    CameraPipelineComponent() = default;
    CameraPipelineComponent(const CameraPipelineComponent&) = default;
};

// The standard virtual camera: starts from its own transform and field of view, then runs the
// switched-on pipeline components of its object (body first, then aim).
class VirtualCamera final : public VirtualCameraBase {
public:
    float FieldOfView = 60.0f;

    [[nodiscard]] CameraState ComputeState(float deltaSeconds) override;

    // The first pipeline component of type T on this camera's object, or null.
    template <class T>
    [[nodiscard]] T* GetPipelineComponent() const {
        return GetComponent<T>();
    }
};

// Body stage that keeps the followed object (plus TrackedObjectOffset, in the followed object's
// world frame) at a screen position, CameraDistance in front of the camera. The camera keeps its
// own rotation.
class FramingTransposer final : public CameraPipelineComponent {
public:
    Vector3 TrackedObjectOffset = Vector3::Zero();
    float CameraDistance = 10.0f;
    // Screen position of the tracked point, 0..1 from the left and from the top; 0.5 is centre.
    float ScreenX = 0.5f;
    float ScreenY = 0.5f;

    [[nodiscard]] Stage GetStage() const noexcept override { return Stage::Body; }
    void MutateState(const VirtualCameraBase& owner, CameraState& state, float deltaSeconds) override;
};

} // namespace engine
