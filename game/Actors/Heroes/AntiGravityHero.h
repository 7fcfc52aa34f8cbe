#pragma once
// A hero that always rises and steers sideways; its mover decides everything.
#include "game/ActorMovers/HeroInputs/AntiGravityInput.h"
#include "game/Actors/AbstractHero.h"

namespace Kestrane::Actors::Heroes {

class AntiGravityHero : public AbstractHero<ActorMovers::HeroInputs::AntiGravityInput> {};

} // namespace Kestrane::Actors::Heroes
