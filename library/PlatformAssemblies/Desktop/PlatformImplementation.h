#pragma once
// The desktop target: the default answers of PlatformBase under its own code. Built only into
// the Desktop variant.
#include "library/PlatformAssemblies/_PlatformContracts/PlatformBase.h"

#if KESTRANE_PLATFORM_DESKTOP
namespace Quintaro::PlatformAware {

class PlatformImplementation : public PlatformBase {
public:
    PlatformImplementation() : PlatformBase(PlatformTypes::DefaultFallback) {}

    // The start-up hook: makes one platform and registers it with PlatformManager.
    static void AutoRegister();

    [[nodiscard]] PlatformTypes TargetPlatform() const override { return PlatformTypes::DefaultFallback; }
};

} // namespace Quintaro::PlatformAware
#endif
