#pragma once
// A hero that always flies right, rising or sinking by the input; its mover decides everything.
#include "game/ActorMovers/HeroInputs/RightwardFlightInput.h"
#include "game/Actors/AbstractHero.h"

namespace Kestrane::Actors::Heroes {

class JetpackHero : public AbstractHero<ActorMovers::HeroInputs::RightwardFlightInput> {};

} // namespace Kestrane::Actors::Heroes
