#pragma once
// The scene component that owns the platform's lifetime: the first one created becomes the
// active manager, survives scene loads, starts the registered platform, runs its per-frame work
// (OnFrame) and writes one queued platform message to the log every 0.1 s of game time
// (OnSwitchedOn starts that routine). A later manager removes its own object at creation.
//
// The platform itself is registered before the first scene by the variant's start-up hook
// (RegisterPlatformHooks). Tests that need one call PlatformImplementation::AutoRegister().
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "library/PlatformAssemblies/_PlatformContracts/IPlatform.h"

#include <memory>
#include <string>

namespace Quintaro::PlatformAware {

class PlatformManager : public engine::Behaviour {
public:
    // The platform code's name once the manager has woken (for information only).
    std::string PlatformName = "Unknown";

    void OnCreated() override;
    void OnSwitchedOn() override;
    void OnFrame() override;
    void OnDestroyed() override;

    // The first registration wins; later ones are ignored.
    static void Register(std::shared_ptr<IPlatform> platform);
    // The registered platform; throws MissingReferenceException when none is registered.
    [[nodiscard]] static IPlatform& Platform();
    [[nodiscard]] static bool HasPlatform() noexcept;
    // A platform is registered and started.
    [[nodiscard]] static bool PlatformIsReady();
    // The active manager, or null.
    [[nodiscard]] static PlatformManager* Instance() noexcept;

private:
    engine::Routine DrainMessages();
    [[nodiscard]] bool IsActiveManager() const noexcept;

    engine::RoutineHandle m_drain;
};

} // namespace Quintaro::PlatformAware
