#pragma once
// The static registry of the current hero: filled by the hero that switches on last, emptied
// when that hero switches off. Holds the hero by weak handle.
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/Actors/IActorController.h"

namespace Kestrane::Actors::Heroes {

class HeroFinder {
public:
    HeroFinder() = delete;

    static constexpr engine::Vector3 DEFAULT_LOCATION{0.0f, 0.0f, 0.0f};

    // Null when there is no hero (or it is gone).
    [[nodiscard]] static IActorController* TheHero();
    [[nodiscard]] static ActorMoverTypes HeroMoverType();

    // The last hero switched on wins.
    static void SetHero(IActorController* latestHero);
    // Only the registered hero itself unregisters.
    static void UnsetHero(const IActorController* heroToUnset);
    static void Reset();

    [[nodiscard]] static bool ThereIsAHero();
    // Null without a hero.
    [[nodiscard]] static engine::Transform* HeroTransform();
    // DEFAULT_LOCATION (the origin) without a hero.
    [[nodiscard]] static engine::Vector3 HeroWorldPosition();
};

} // namespace Kestrane::Actors::Heroes
