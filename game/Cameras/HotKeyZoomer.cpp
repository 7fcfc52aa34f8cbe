#include "game/Cameras/HotKeyZoomer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Kestrane::Cameras {

void HotKeyZoomer::OnSwitchedOn() { _camera = GetComponent<engine::Camera>(); }

void HotKeyZoomer::OnFrame() {
    if (_camera.Get() == nullptr) return;
    const float step = ZoomSpeed * engine::Time::GetDeltaTime();
    // Both keys held: both apply, in this order.
    if (engine::Input::GetKey(ZoomOutKey)) AdjustFOV(step);
    if (engine::Input::GetKey(ZoomInKey)) AdjustFOV(-step);
}

void HotKeyZoomer::OnSwitchedOff() { _camera = nullptr; }

void HotKeyZoomer::AdjustFOV(float delta) {
    engine::Camera* camera = _camera.Get();
    if (camera == nullptr) return;
    float fov = camera->FieldOfView + delta;
    if (fov < MinFOV) {
        fov = MinFOV;
    } else if (fov > MaxFOV) {
        fov = MaxFOV;
    }
    camera->FieldOfView = fov;
}

} // namespace Kestrane::Cameras
