/*
 * Turns bus events into animator triggers. Switch-on binds one handler per event enumeration and
 * switch-off unbinds the same four. Each handler passes its own pair list to Fire, which asks
 * FindAnimator only when a pair matches.
 */
#include "library/Runtime/Animators/TriggerEngineAnimatorOnSimpleEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Quintaro::Animators {

using SimpleEvents::CameraEventTypes;
using SimpleEvents::CoreEventTypes;
using SimpleEvents::EventBinder;
using SimpleEvents::HeroEventTypes;
using SimpleEvents::SectionEventTypes;
using Self = TriggerEngineAnimatorOnSimpleEvent;

void TriggerEngineAnimatorOnSimpleEvent::OnSwitchedOn() {
    // Not checked here: an object without an Animator still switches on, and the error waits until
    // a configured event is raised.
    m_engineAnimator = GetComponent<engine::Animator>();
    EventBinder::BindAll<HeroEventTypes>(this, &Self::OnHeroEvent);
    EventBinder::BindAll<SectionEventTypes>(this, &Self::OnSectionEvent);
    EventBinder::BindAll<CameraEventTypes>(this, &Self::OnCameraEvent);
    EventBinder::BindAll<CoreEventTypes>(this, &Self::OnCoreEvent);
}

void TriggerEngineAnimatorOnSimpleEvent::OnSwitchedOff() {
    // Keep these four in step with the binds in OnSwitchedOn; a handler left bound would stay
    // registered while the component is off.
    EventBinder::UnbindAll<HeroEventTypes>(this, &Self::OnHeroEvent);
    EventBinder::UnbindAll<SectionEventTypes>(this, &Self::OnSectionEvent);
    EventBinder::UnbindAll<CameraEventTypes>(this, &Self::OnCameraEvent);
    EventBinder::UnbindAll<CoreEventTypes>(this, &Self::OnCoreEvent);
    m_engineAnimator = nullptr;
}

void TriggerEngineAnimatorOnSimpleEvent::OnHeroEvent(HeroEventTypes raised) { Fire(HeroTriggers, raised); }

void TriggerEngineAnimatorOnSimpleEvent::OnSectionEvent(SectionEventTypes raised) { Fire(SectionTriggers, raised); }

void TriggerEngineAnimatorOnSimpleEvent::OnCameraEvent(CameraEventTypes raised) { Fire(CameraTriggers, raised); }

void TriggerEngineAnimatorOnSimpleEvent::OnCoreEvent(CoreEventTypes raised) { Fire(CoreTriggers, raised); }

engine::Animator* TriggerEngineAnimatorOnSimpleEvent::FindAnimator() {
    engine::Animator* animator = m_engineAnimator.Get();
    // The flag is not reset at switch-off, so one component logs this once, however many events
    // follow or however often it is switched on again.
    if (animator == nullptr && !m_saidMissing) {
        m_saidMissing = true;
        engine::Log::ErrorFormat(
            "TriggerEngineAnimatorOnSimpleEvent on \"{0}\" needs an Animator component on its object; its triggers are ignored.",
            GetGameObject().GetName());
    }
    return animator;
}

} // namespace Quintaro::Animators
