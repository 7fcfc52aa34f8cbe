/*
 * Creates the phone platform and hands it to PlatformManager through a named start-up hook, and
 * supplies the vibration and tap answers; it compiles to nothing outside the Android variant.
 */
#include "library/PlatformAssemblies/Android/PlatformImplementation.h"

#if KESTRANE_PLATFORM_ANDROID
#include "engine/device/Haptics.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "library/PlatformAssemblies/_PlatformContracts/PlatformHooks.h"
#include "library/PlatformAssemblies/_PlatformContracts/PlatformManager.h"

namespace Quintaro::PlatformAware {

void PlatformImplementation::AutoRegister() { PlatformManager::Register(std::make_shared<PlatformImplementation>()); }

void PlatformImplementation::HapticBuzz() { engine::Haptics::Vibrate(); }

// Replaces the Return and keypad Enter test of PlatformBase.
bool PlatformImplementation::IsTitleScreenStartTriggered() const { return engine::Input::GetMouseButtonDown(0); }

// Passes AutoRegister as a pointer without calling it. The Desktop variant defines this same
// function, so a build can hold only one of the two.
void RegisterPlatformHooks() {
    engine::StartupHooks::Register("Quintaro.PlatformAware.PlatformImplementation.AutoRegister",
                                   &PlatformImplementation::AutoRegister);
}

} // namespace Quintaro::PlatformAware
#endif
