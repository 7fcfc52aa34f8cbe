/*
 * Makes one component per world the active telemetry source and connects it to the log capture,
 * the send loop and the event bus. OnSwitchedOn claims the world's flag and OnSwitchedOff gives it
 * back, with m_isActive marking the component that holds it. Events arrive in the Log methods,
 * which pass them through SendUnless, so the names of unwanted values never reach the queue.
 */
#include "library/Runtime/Telemetry/ActivitySenderBehaviour.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/WorldContext.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"
#include "library/Runtime/Telemetry/ActivitySender.h"

#include <algorithm>
#include <initializer_list>

namespace Quintaro::Telemetry {

using namespace Quintaro::SimpleEvents;

namespace {

// Whether some telemetry component of this world is the active one.
struct ActiveState {
    bool Active = false;
};

// Returns a reference, so the same call reads and sets the flag.
bool& AlreadyActiveFlag() { return engine::WorldState<ActiveState>().Active; }

// Sends the value's name unless it is one of the frequent values not worth a record.
template <class E>
void SendUnless(E value, std::initializer_list<E> notSent) {
    if (std::find(notSent.begin(), notSent.end(), value) != notSent.end()) return;
    ActivitySender::SendActivity(engine::EnumName(value));
}

std::string FrameLine(const std::string& text) {
    // Each line comes out 45 wide, like the bars: text padded to 43, then "!!". After the leading
    // "!! " there is room for 40 characters; resize would cut a longer text.
    constexpr size_t WIDTH = 45;
    std::string line = "!! " + text;
    line.resize(WIDTH - 2, ' ');
    return line + "!!";
}
} // namespace

bool ActivitySenderBehaviour::AlreadyActive() noexcept { return AlreadyActiveFlag(); }

std::string ActivitySenderBehaviour::AppIdNotSetBanner() {
    const std::string bar(45, '!');
    return bar + "\n" + FrameLine("TELEMETRY APP ID NOT SET") + "\n" + FrameLine("ActivitySenderBehaviour.AppId is still") +
           "\n" + FrameLine("set to InvalidDefault. Please set it to") + "\n" + FrameLine("the correct TelemetryAppId in the") +
           "\n" + FrameLine("content editor's Inspector.") + "\n" + bar;
}

void ActivitySenderBehaviour::OnCreated() {
    // The flag is set only in OnSwitchedOn, so the first component finds it clear here. One
    // created while another is active does not have its object kept by this call.
    if (!AlreadyActiveFlag()) engine::DontDestroyOnLoad(GetGameObject());
}

void ActivitySenderBehaviour::OnSwitchedOn() {
    // An idle component leaves here with m_isActive still false, which is what makes its
    // OnSwitchedOff do nothing.
    if (AlreadyActiveFlag()) return;
    AlreadyActiveFlag() = true;
    m_isActive = true;
    // Capture is not on yet, so the banner stays out of telemetry.
    if (AppId == TelemetryAppId::InvalidDefault) engine::Log::Error(AppIdNotSetBanner());
    // Comes before the loop starts, because the app id is the first segment of each request path
    // and is read when the path is built, not when an activity is queued.
    ActivitySender::SetAppId(AppId);
    ActivitySender::EnableEngineLogCapture();
    ActivitySender::SendActivity("Application Logging started");
    StartRoutine(ActivitySender::SendLoop());
    // Each binding here needs its matching UnbindAll in OnSwitchedOff, with the same event type
    // and method.
    EventBinder::BindAll<HeroEventTypes>(this, &ActivitySenderBehaviour::LogHeroEvent);
    EventBinder::BindAll<SectionEventTypes>(this, &ActivitySenderBehaviour::LogSectionEvent);
    EventBinder::BindAll<CameraEventTypes>(this, &ActivitySenderBehaviour::LogCameraEvent);
    EventBinder::BindAll<CoreEventTypes>(this, &ActivitySenderBehaviour::LogCoreEvent);
    EventBinder::BindAll<NuvaroEventTypes>(this, &ActivitySenderBehaviour::LogNuvaroEvent);
    EventBinder::BindAll<BrellockEventTypes>(this, &ActivitySenderBehaviour::LogBrellockEvent);
}

void ActivitySenderBehaviour::OnSwitchedOff() {
    // Without this check, switching off an idle component would stop the capture and clear the
    // flag while the active one is still running.
    if (!m_isActive) return;
    EventBinder::UnbindAll<HeroEventTypes>(this, &ActivitySenderBehaviour::LogHeroEvent);
    EventBinder::UnbindAll<SectionEventTypes>(this, &ActivitySenderBehaviour::LogSectionEvent);
    EventBinder::UnbindAll<CameraEventTypes>(this, &ActivitySenderBehaviour::LogCameraEvent);
    EventBinder::UnbindAll<CoreEventTypes>(this, &ActivitySenderBehaviour::LogCoreEvent);
    EventBinder::UnbindAll<NuvaroEventTypes>(this, &ActivitySenderBehaviour::LogNuvaroEvent);
    EventBinder::UnbindAll<BrellockEventTypes>(this, &ActivitySenderBehaviour::LogBrellockEvent);
    ActivitySender::DisableEngineLogCapture();
    m_isActive = false;
    // Frees the place for the next component that is switched on. One that is already on but idle
    // does not take over by itself, since the flag is only looked at in OnSwitchedOn. Activities
    // still queued stay in the queue.
    AlreadyActiveFlag() = false;
}

void ActivitySenderBehaviour::LogHeroEvent(HeroEventTypes value) {
    SendUnless(value, {HeroEventTypes::InvalidIgnore, HeroEventTypes::Spawned});
}

// Exited and AllCompleted are the declared values that get through.
void ActivitySenderBehaviour::LogSectionEvent(SectionEventTypes value) {
    SendUnless(value, {SectionEventTypes::InvalidIgnore, SectionEventTypes::SceneLoaded, SectionEventTypes::SceneUnloaded,
                       SectionEventTypes::MustRestart});
}

void ActivitySenderBehaviour::LogCameraEvent(CameraEventTypes value) {
    SendUnless(value, {CameraEventTypes::InvalidIgnore, CameraEventTypes::SceneWipeShouldObscure,
                       CameraEventTypes::SceneWipeShouldReveal, CameraEventTypes::TransitionBegan,
                       CameraEventTypes::Transition50PctComplete, CameraEventTypes::Transition33PctComplete,
                       CameraEventTypes::Transition66PctComplete, CameraEventTypes::Transition125PctComplete,
                       CameraEventTypes::Transition150PctComplete, CameraEventTypes::TransitionComplete});
}

void ActivitySenderBehaviour::LogCoreEvent(CoreEventTypes value) {
    SendUnless(value, {CoreEventTypes::InvalidIgnore, CoreEventTypes::TestEventOrange, CoreEventTypes::TestEventBlue});
}

// With InvalidIgnore as the only declared value, none is sent so far. The binding is in place,
// though: a value added to the enumeration is sent without a change here.
void ActivitySenderBehaviour::LogNuvaroEvent(NuvaroEventTypes value) { SendUnless(value, {NuvaroEventTypes::InvalidIgnore}); }

void ActivitySenderBehaviour::LogBrellockEvent(BrellockEventTypes value) {
    SendUnless(value, {BrellockEventTypes::InvalidIgnore});
}

} // namespace Quintaro::Telemetry
