#include "game/Cameras/FallbackCamera.h"

#include "engine/core/GameObject.h"

namespace Kestrane::Cameras {

void FallbackCamera::OnSwitchedOn() { StartRoutine(CheckCameras()); }

engine::Routine FallbackCamera::CheckCameras() {
    co_await engine::NextFrame();
    _fallbackCam = GetComponent<engine::Camera>();
    while (engine::Camera* own = _fallbackCam.Get()) {
        const std::vector<engine::Camera*> enabled = engine::Camera::AllCameras();
        const bool onlyUs = enabled.empty() || (enabled.size() == 1 && enabled.front() == own);
        own->SetEnabled(onlyUs);
        co_await engine::NextFrame();
    }
}

} // namespace Kestrane::Cameras
