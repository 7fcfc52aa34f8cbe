/*
 * Shares one exit-transform handle among the exit zones through engine::WorldState; the switch-on
 * and switch-off hooks write it and ExitTransform reads it. A character's entry leaves that handle
 * alone and only passes on ExitId and the section event.
 */
#include "game/Mechanics/Zones/ExitZone.h"

#include "engine/core/WorldContext.h"
#include "engine/core/Transform.h"
#include "game/Sections/SectionExitStore.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"

namespace Kestrane::Mechanics::Zones {

namespace {
struct ExitTransformState {
    engine::Handle<engine::Transform> Exit;
};

// Returns a reference, so assigning to the call's result changes the stored handle.
engine::Handle<engine::Transform>& s_exitTransform() { return engine::WorldState<ExitTransformState>().Exit; }
} // namespace

engine::Transform* ExitZone::ExitTransform() { return s_exitTransform().Get(); }

void ExitZone::SetExitTransform(engine::Transform* transform) { s_exitTransform() = engine::Handle<engine::Transform>(transform); }

void ExitZone::OnSwitchedOn() { SetExitTransform(&GetTransform()); }

void ExitZone::OnSwitchedOff() { SetExitTransform(nullptr); }

void ExitZone::ApplyTriggerToActor(IActorController& /*actor*/, engine::Collider* /*collider*/) {
    Sections::SectionExitStore::SetLastUsedExit(ExitId);
    Quintaro::SimpleEvents::EventBinder::Trigger(Quintaro::SimpleEvents::SectionEventTypes::Exited);
}

} // namespace Kestrane::Mechanics::Zones
