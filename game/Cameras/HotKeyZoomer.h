#pragma once
// Zooms the field of view of the camera on its object while either of two keys is held. The
// camera is taken in OnSwitchedOn and let go in OnSwitchedOff; the keys are read in OnFrame.
#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"

namespace Kestrane::Cameras {

class HotKeyZoomer : public engine::Behaviour {
public:
    engine::KeyCode ZoomOutKey = engine::KeyCode::Minus;  // held: widen the view
    engine::KeyCode ZoomInKey = engine::KeyCode::Equals;  // held: narrow the view
    float MinFOV = 20.0f;    // lower bound of the vertical field of view, degrees
    float MaxFOV = 120.0f;   // upper bound, degrees
    float ZoomSpeed = 5.0f;  // degrees per second of game time

    void OnSwitchedOn() override;
    void OnFrame() override;
    void OnSwitchedOff() override;

    // Adds delta degrees to the field of view, then clamps to [MinFOV, MaxFOV]; without a camera
    // it does nothing.
    void AdjustFOV(float delta);

private:
    engine::Handle<engine::Camera> _camera;
};

} // namespace Kestrane::Cameras
