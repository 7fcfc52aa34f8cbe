#include "game/Cameras/PlatformCameraSetup.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "library/PlatformAssemblies/_PlatformContracts/PlatformManager.h"

namespace Kestrane::Cameras {

void PlatformCameraSetup::OnCreated() {
    auto* camera = GetComponent<engine::Camera>();
    if (camera == nullptr) throw engine::MissingComponentException("PlatformCameraSetup needs a Camera on its object.");
    camera->SetRenderer(Quintaro::PlatformAware::PlatformManager::Platform().RendererDataIndex());
}

} // namespace Kestrane::Cameras
