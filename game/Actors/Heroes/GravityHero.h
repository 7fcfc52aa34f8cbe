#pragma once
// A hero that always falls and steers sideways; its mover decides everything.
#include "game/ActorMovers/HeroInputs/GravityInput.h"
#include "game/Actors/AbstractHero.h"

namespace Kestrane::Actors::Heroes {

class GravityHero : public AbstractHero<ActorMovers::HeroInputs::GravityInput> {};

} // namespace Kestrane::Actors::Heroes
