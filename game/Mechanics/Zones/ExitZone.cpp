#include "game/Mechanics/Zones/ExitZone.h"

#include "engine/core/StaticStores.h"
#include "engine/core/Transform.h"
#include "game/Sections/SectionExitStore.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"

namespace Kestrane::Mechanics::Zones {

namespace {
engine::Handle<engine::Transform>& s_exitTransform() {
    static engine::Handle<engine::Transform> handle = [] {
        engine::StaticStores::Register("ExitZone.ExitTransform", [] { ExitZone::SetExitTransform(nullptr); });
        return engine::Handle<engine::Transform>();
    }();
    return handle;
}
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
