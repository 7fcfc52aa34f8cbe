/*
 * Creates the desktop platform and hands it to PlatformManager through a named start-up hook;
 * everything else comes from PlatformBase.
 */
#include "library/PlatformAssemblies/Desktop/PlatformImplementation.h"

#if KESTRANE_PLATFORM_DESKTOP
#include "engine/scene/Scene.h"
#include "library/PlatformAssemblies/_PlatformContracts/PlatformHooks.h"
#include "library/PlatformAssemblies/_PlatformContracts/PlatformManager.h"

namespace Quintaro::PlatformAware {

// PlatformManager keeps the first registration, so a second run leaves the earlier object in
// place.
void PlatformImplementation::AutoRegister() { PlatformManager::Register(std::make_shared<PlatformImplementation>()); }

void RegisterPlatformHooks() {
    engine::StartupHooks::Register("Quintaro.PlatformAware.PlatformImplementation.AutoRegister",
                                   &PlatformImplementation::AutoRegister);
}

} // namespace Quintaro::PlatformAware
#endif
