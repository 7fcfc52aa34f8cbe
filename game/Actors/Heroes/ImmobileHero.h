#pragma once
// A hero that never moves; its mover decides everything.
#include "game/ActorMovers/HeroInputs/DisabledInput.h"
#include "game/Actors/AbstractHero.h"

namespace Kestrane::Actors::Heroes {

class ImmobileHero : public AbstractHero<ActorMovers::HeroInputs::DisabledInput> {};

} // namespace Kestrane::Actors::Heroes
