/*
 * Routes three kinds of event into one path: each handler hands its event and its own pair list to
 * FirePairs, which calls FireTrigger for each match. The bindings name no single event, so the
 * pair lists alone decide what has an effect.
 */
#include "game/HeroTransitions/HeroAnimatorController.h"

#include "engine/core/GameObject.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"

namespace Kestrane::HeroTransitions {

using namespace Quintaro::SimpleEvents;

void HeroAnimatorController::OnSwitchedOn() {
    // The base binds its Died and Spawned handlers before these, so a pair on either event is
    // tinted from the updated flag.
    HeroAwareBase::OnSwitchedOn();
    m_engineAnimator = GetComponent<engine::Animator>();
    m_spriteRenderer = GetComponent<engine::SpriteRenderer>();
    EventBinder::BindAll<HeroEventTypes>(this, &HeroAnimatorController::OnHeroEvent);
    EventBinder::BindAll<SectionEventTypes>(this, &HeroAnimatorController::OnSectionEvent);
    EventBinder::BindAll<CameraEventTypes>(this, &HeroAnimatorController::OnCameraEvent);
}

void HeroAnimatorController::OnSwitchedOff() {
    EventBinder::UnbindAll<HeroEventTypes>(this, &HeroAnimatorController::OnHeroEvent);
    EventBinder::UnbindAll<SectionEventTypes>(this, &HeroAnimatorController::OnSectionEvent);
    EventBinder::UnbindAll<CameraEventTypes>(this, &HeroAnimatorController::OnCameraEvent);
    // Dropped only after unbinding, because FireTrigger uses both handles without a check.
    m_engineAnimator = nullptr;
    m_spriteRenderer = nullptr;
    HeroAwareBase::OnSwitchedOff();
}

void HeroAnimatorController::OnHeroEvent(HeroEventTypes eventFired) { FirePairs(HeroTriggers, eventFired); }

void HeroAnimatorController::OnSectionEvent(SectionEventTypes eventFired) { FirePairs(SectionTriggers, eventFired); }

void HeroAnimatorController::OnCameraEvent(CameraEventTypes eventFired) { FirePairs(CameraTriggers, eventFired); }

void HeroAnimatorController::FireTrigger(const std::string& triggerName) {
    // With the default colours this is red while the hero lives and black once it is dead.
    m_spriteRenderer->SetColor(InverseAliveOrDeadColor());
    m_engineAnimator->SetTrigger(triggerName);
}

} // namespace Kestrane::HeroTransitions
