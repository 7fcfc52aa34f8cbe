#include "game/Cameras/ResolutionSetterMouseHider.h"

#include "library/PlatformAssemblies/_PlatformContracts/PlatformManager.h"

namespace Kestrane::Cameras {

using Quintaro::PlatformAware::PlatformManager;

void ResolutionSetterMouseHider::OnSwitchedOn() { PlatformManager::Platform().InitCursor(); }

void ResolutionSetterMouseHider::OnFirstFrame() { StartRoutine(SetUpScreen()); }

engine::Routine ResolutionSetterMouseHider::SetUpScreen() {
    co_await engine::WaitSeconds(STARTUP_DELAY);
    PlatformManager::Platform().InitScreen();
}

} // namespace Kestrane::Cameras
