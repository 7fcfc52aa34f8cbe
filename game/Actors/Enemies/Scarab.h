#pragma once
// The plain chasing beetle: a chaser with nothing of its own.
#include "game/Actors/Enemies/ChaserBase.h"

namespace Kestrane::Enemies {

class Scarab : public ChaserBase {};

} // namespace Kestrane::Enemies
