/*
 * Keeps the life count in world state and changes it in answer to two hero events, each of which
 * normally restarts a timed display. The count is reached through static accessors, so it is
 * shared by every instance and not tied to one object. Handlers are bound on switch-on and unbound
 * with the same arguments on switch-off.
 */
#include "game/Mechanics/HeroLifePoints.h"

#include "engine/anim/Tween.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorldContext.h"
#include "engine/math/Mathf.h"
#include "game/Interactions/QuitListener.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"

#include <algorithm>

namespace Kestrane::Mechanics {

using Quintaro::SimpleEvents::EventBinder;
using Quintaro::SimpleEvents::HeroEventTypes;

namespace {
struct LivesState {
    int Lives = HeroLifePoints::INITIAL_LIVES;
};

int& s_currentLives() { return engine::WorldState<LivesState>().Lives; }

std::string MissingIndicatorsText() {
    return engine::Format("Can't display lives without ${0} OnIndicators.", HeroLifePoints::MAX_LIVES);
}
} // namespace

int HeroLifePoints::CurrentLives() { return s_currentLives(); }
void HeroLifePoints::SetCurrentLives(int lives) { s_currentLives() = lives; }

// The size test comes first, so front() is not reached on an empty list. Entries after the first
// are not examined here; UpdateOnIndicators checks each as it gets to it.
bool HeroLifePoints::IndicatorsAreValid(const std::vector<engine::Handle<engine::Transform>>& transforms) {
    return transforms.size() == static_cast<size_t>(MAX_LIVES) && static_cast<bool>(transforms.front());
}

void HeroLifePoints::OnSwitchedOn() {
    SetCurrentLives(INITIAL_LIVES);
    HideDisplay();
    EventBinder::Bind(HeroEventTypes::Died, this, &HeroLifePoints::HandleDeath);
    EventBinder::Bind(HeroEventTypes::GainedLifePoints, this, &HeroLifePoints::Handle5Up);
}

void HeroLifePoints::OnSwitchedOff() {
    EventBinder::Unbind(HeroEventTypes::Died, this, &HeroLifePoints::HandleDeath);
    EventBinder::Unbind(HeroEventTypes::GainedLifePoints, this, &HeroLifePoints::Handle5Up);
    for (const engine::Handle<engine::Transform>& indicator : OnIndicators) {
        if (engine::Transform* t = indicator.Get()) engine::Tween::KillAll(*t, false);
    }
    HideDisplay();
}

void HeroLifePoints::HandleDeath() {
    SetCurrentLives(CurrentLives() - 1);
    // From 1 life a death gives 0: the event fires, the quit starts, and the row is not shown.
    if (CurrentLives() <= 0) {
        EventBinder::Trigger(HeroEventTypes::OutOfLifePoints);
        Interactions::QuitListener::TriggerQuit();
        return;
    }
    DisplayCurrentLives();
}

void HeroLifePoints::Handle5Up() {
    // 18 lives plus 5 would be 23 and is cut to 20.
    SetCurrentLives(std::clamp(CurrentLives() + LIFE_POINT_AWARD, 0, MAX_LIVES));
    DisplayCurrentLives();
}

void HeroLifePoints::DisplayCurrentLives() {
    // Without the stop, a change 3 seconds into a display would be hidden by the old routine after
    // 1 more second instead of 4.
    StopAllRoutines();
    StartRoutine(DisplayRoutine());
}

void HeroLifePoints::HideDisplay() {
    if (engine::GameObject* display = DisplayGeometry.Get()) display->SetActive(false);
}

void HeroLifePoints::UpdateOnIndicators() {
    // A longer list is accepted; the entries past MAX_LIVES are not touched.
    if (OnIndicators.size() < static_cast<size_t>(MAX_LIVES)) throw engine::MissingReferenceException(MissingIndicatorsText());
    if (engine::GameObject* display = DisplayGeometry.Get()) display->SetActive(true);
    // Counts outside 0..MAX_LIVES (a count run below zero) still address only the twenty.
    const int held = std::clamp(CurrentLives(), 0, MAX_LIVES);
    for (int i = 0; i < MAX_LIVES; ++i) {
        engine::Transform* t = OnIndicators[static_cast<size_t>(i)].Get();
        if (t == nullptr) throw engine::MissingReferenceException(MissingIndicatorsText());
        // With 7 lives, indices 0 to 6 head for OnSize and 7 to 19 for OffSize.
        DoScaleIfNeeded(*t, i < held ? OnSize : OffSize);
    }
}

void HeroLifePoints::DoScaleIfNeeded(engine::Transform& t, const engine::Vector3& target) {
    // Compares squared lengths, so the limit of 1e-10 means a distance of about 0.00001 units.
    if ((t.GetLocalScale() - target).SqrMagnitude() < 1e-10f) return;
    (void)engine::Tween::LocalScale(t, target, SCALE_DURATION);
}

engine::Routine HeroLifePoints::DisplayRoutine() {
    UpdateOnIndicators();
    // The 3.5 second scaling started just before fits inside this 4 second wait, leaving about
    // half a second at the final size.
    co_await engine::WaitSeconds(AUTO_HIDE_DELAY);
    HideDisplay();
}

} // namespace Kestrane::Mechanics
