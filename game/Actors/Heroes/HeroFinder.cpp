/*
 * Keeps one hero handle and its mover type in engine world state and answers lookups from it.
 * SetHero fills both fields, UnsetHero clears them through Reset, and the transform and position
 * queries build on TheHero, so a vanished hero falls through to null or the default location.
 */
#include "game/Actors/Heroes/HeroFinder.h"

#include "engine/core/WorldContext.h"
#include "engine/core/Transform.h"

namespace Kestrane::Actors::Heroes {

namespace {
struct HeroState {
    engine::Handle<IActorController> TheHero;
    ActorMoverTypes HeroMoverType = ActorMoverTypes::Unknown;
};

HeroState& State() { return engine::WorldState<HeroState>(); }
} // namespace

IActorController* HeroFinder::TheHero() { return State().TheHero.Get(); }

ActorMoverTypes HeroFinder::HeroMoverType() { return State().HeroMoverType; }

void HeroFinder::SetHero(IActorController* latestHero) {
    State().TheHero = latestHero;
    // Copied at registration, so HeroMoverType does not follow a later change in the hero.
    State().HeroMoverType = latestHero != nullptr ? latestHero->ActorMoverType() : ActorMoverTypes::Unknown;
}

// If A registers and then B, A's switch-off leaves B in place.
void HeroFinder::UnsetHero(const IActorController* heroToUnset) {
    IActorController* current = TheHero();
    if (current == nullptr || current != heroToUnset) return;
    Reset();
}

void HeroFinder::Reset() { State() = HeroState{}; }

bool HeroFinder::ThereIsAHero() { return TheHero() != nullptr; }

engine::Transform* HeroFinder::HeroTransform() {
    IActorController* hero = TheHero();
    return hero != nullptr ? &hero->transform() : nullptr;
}

engine::Vector3 HeroFinder::HeroWorldPosition() {
    engine::Transform* t = HeroTransform();
    return t != nullptr ? t->GetPosition() : DEFAULT_LOCATION;
}

} // namespace Kestrane::Actors::Heroes
