#pragma once
// The scene component that switches telemetry on. The first one switched on becomes the active
// one: it starts the log capture and the send loop, keeps its object across scene loads and
// sends the names of the bus events of interest. Later ones stay idle.
// Lifecycle: OnCreated, OnSwitchedOn, OnSwitchedOff.
#include "engine/core/Component.h"
#include "library/Runtime/SimpleEvents/BrellockEventTypes.h"
#include "library/Runtime/SimpleEvents/CameraEventTypes.h"
#include "library/Runtime/SimpleEvents/CoreEventTypes.h"
#include "library/Runtime/SimpleEvents/HeroEventTypes.h"
#include "library/Runtime/SimpleEvents/NuvaroEventTypes.h"
#include "library/Runtime/SimpleEvents/SectionEventTypes.h"
#include "library/Runtime/Telemetry/TelemetryAppId.h"

#include <string>

namespace Quintaro::Telemetry {

class ActivitySenderBehaviour : public engine::Behaviour {
public:
    // Which application sends; content sets it (this game is Nuvaro).
    TelemetryAppId AppId = TelemetryAppId::InvalidDefault;

    ActivitySenderBehaviour() = default;
    // A copy is never the active one.
    ActivitySenderBehaviour(const ActivitySenderBehaviour& other) : engine::Behaviour(other), AppId(other.AppId) {}
    ActivitySenderBehaviour& operator=(const ActivitySenderBehaviour&) = delete;

    void OnCreated() override;
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    void LogHeroEvent(SimpleEvents::HeroEventTypes value);
    void LogSectionEvent(SimpleEvents::SectionEventTypes value);
    void LogCameraEvent(SimpleEvents::CameraEventTypes value);
    void LogCoreEvent(SimpleEvents::CoreEventTypes value);
    void LogNuvaroEvent(SimpleEvents::NuvaroEventTypes value);
    void LogBrellockEvent(SimpleEvents::BrellockEventTypes value);

    // Whether some telemetry component is the active one.
    [[nodiscard]] static bool AlreadyActive() noexcept;
    [[nodiscard]] bool IsTheActiveOne() const noexcept { return m_isActive; }

    // The seven-line error logged when AppId was left at InvalidDefault.
    [[nodiscard]] static std::string AppIdNotSetBanner();

private:
    bool m_isActive = false;
};

} // namespace Quintaro::Telemetry
