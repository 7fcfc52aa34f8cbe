#include "game/Cameras/FakeInitialCameraTransition.h"

#include "engine/core/World.h"
#include "game/Cameras/CameraAnnouncer.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"

namespace Kestrane::Cameras {

using Quintaro::SimpleEvents::EventBinder;
using Quintaro::SimpleEvents::HeroEventTypes;

void FakeInitialCameraTransition::OnSwitchedOn() {
    EventBinder::Bind(HeroEventTypes::Spawned, this, &FakeInitialCameraTransition::OnHeroSpawned);
}

void FakeInitialCameraTransition::OnSwitchedOff() {
    EventBinder::Unbind(HeroEventTypes::Spawned, this, &FakeInitialCameraTransition::OnHeroSpawned);
}

void FakeInitialCameraTransition::OnHeroSpawned() { StartRoutine(RunOnceThenRemove()); }

engine::Routine FakeInitialCameraTransition::RunOnceThenRemove() {
    co_await CameraAnnouncer::TransitionTimeline();
    co_await engine::NextFrame();
    engine::World::Current().Destroy(*this);
}

} // namespace Kestrane::Cameras
