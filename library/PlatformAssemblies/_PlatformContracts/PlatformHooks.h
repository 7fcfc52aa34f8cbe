#pragma once
// Registers the start-up hook of the platform variant this build holds (Desktop or Android);
// the content calls it before the first scene.
namespace Quintaro::PlatformAware {

void RegisterPlatformHooks();

} // namespace Quintaro::PlatformAware
