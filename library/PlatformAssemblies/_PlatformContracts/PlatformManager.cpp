/*
 * Keeps one platform and one active manager in per-world state, and drives the platform from that
 * manager's callbacks. Register fills the platform slot, OnCreated claims the manager slot and
 * calls Startup, and OnFrame passes on the per-frame work. A routine moves queued messages to the
 * log, and OnDestroyed calls Shutdown and frees the manager slot. Registration has to precede
 * OnCreated, because Startup is called nowhere else here.
 */
#include "library/PlatformAssemblies/_PlatformContracts/PlatformManager.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/WorldContext.h"
#include "engine/core/World.h"

namespace Quintaro::PlatformAware {

namespace {

// The shared_ptr keeps the platform alive independently of any manager, so a later manager can
// start the same one again.
struct ManagerStore {
    engine::Handle<PlatformManager> s_instance;
    std::shared_ptr<IPlatform> m_platform;
};

ManagerStore& Store() { return engine::WorldState<ManagerStore>(); }

constexpr float MESSAGE_INTERVAL_SECONDS = 0.1f;

} // namespace

void PlatformManager::Register(std::shared_ptr<IPlatform> platform) {
    if (!Store().m_platform) Store().m_platform = std::move(platform);
}

IPlatform& PlatformManager::Platform() {
    if (!Store().m_platform) {
        throw engine::MissingReferenceException(
            "PlatformManager has no registered platform; a PlatformImplementation must register itself "
            "through the start-up hook before the first scene.");
    }
    return *Store().m_platform;
}

bool PlatformManager::HasPlatform() noexcept { return Store().m_platform != nullptr; }

// The order matters: the right side dereferences m_platform, which may be null.
bool PlatformManager::PlatformIsReady() { return HasPlatform() && Store().m_platform->PlatformIsInitialized(); }

PlatformManager* PlatformManager::Instance() noexcept { return Store().s_instance.Get(); }

bool PlatformManager::IsActiveManager() const noexcept { return Store().s_instance.Get() == this; }

void PlatformManager::OnCreated() {
    ManagerStore& store = Store();
    // The slot is taken, so this is a duplicate: it returns before touching the platform, which
    // must not be started twice.
    if (store.s_instance) {
        engine::Destroy(GetGameObject());
        return;
    }
    // Claimed before the platform check, so a manager without a platform still becomes the active
    // one.
    store.s_instance = this;
    engine::DontDestroyOnLoad(GetGameObject());
    if (!store.m_platform) {
        engine::Log::Error(
            "PlatformManager has no registered platform. A PlatformImplementation must register itself "
            "through the load-time hook (PlatformManager.Register).");
        return;
    }
    PlatformName = engine::EnumName(store.m_platform->TargetPlatform());
    store.m_platform->Startup();
}

void PlatformManager::OnSwitchedOn() {
    // A duplicate is on its way out; it must not drain or update alongside the active one.
    if (!IsActiveManager()) return;
    // Switching only the component off leaves its routine running: keep a single drain.
    if (!m_drain.IsRunning()) m_drain = StartRoutine(DrainMessages());
}

void PlatformManager::OnFrame() {
    if (IsActiveManager() && PlatformIsReady()) Store().m_platform->PeriodicUpdate();
}

void PlatformManager::OnDestroyed() {
    // A duplicate is destroyed too, and must not shut down the platform that the active manager is
    // running.
    if (!IsActiveManager()) return;
    if (Store().m_platform) Store().m_platform->Shutdown();
    // Frees the slot for the next manager; m_platform stays registered.
    Store().s_instance = nullptr;
}

engine::Routine PlatformManager::DrainMessages() {
    while (true) {
        // Waiting at the top means the continue below also passes through it; otherwise an empty
        // queue would loop without yielding.
        co_await engine::WaitSeconds(MESSAGE_INTERVAL_SECONDS);
        // Tested on each pass, so messages of a platform registered after the routine started are
        // still found.
        if (!HasPlatform() || !Store().m_platform->HasLogMessages()) continue;
        // One message per pass: ten queued lines take about a second to appear, oldest first.
        PlatformMessage message = Store().m_platform->DequeueOldestMessage();
        switch (message.Level) {
        case PlatformMessage::Levels::Info: engine::Log::Info(message.Text); break;
        case PlatformMessage::Levels::Warn: engine::Log::Warning(message.Text); break;
        case PlatformMessage::Levels::ERROR: engine::Log::Error(message.Text); break;
        }
    }
}

} // namespace Quintaro::PlatformAware
