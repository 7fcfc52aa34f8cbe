#include "game/ActorMovers/DeviceInputs/PlatformKeyboard.h"

#include "library/PlatformAssemblies/_PlatformContracts/PlatformManager.h"

namespace Kestrane::ActorMovers::DeviceInputs {

bool PlatformReportsPhysicalKeyboard() {
    using Quintaro::PlatformAware::PlatformManager;
    // The platform registers before the first scene; until then there is no keyboard to trust.
    return PlatformManager::HasPlatform() && PlatformManager::Platform().HasPhysicalKeyboard();
}

} // namespace Kestrane::ActorMovers::DeviceInputs
