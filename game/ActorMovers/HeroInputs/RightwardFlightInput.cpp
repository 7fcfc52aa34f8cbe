/*
 * Any vertical wish not above zero, zero included, becomes -1.
 */
#include "game/ActorMovers/HeroInputs/RightwardFlightInput.h"

namespace Kestrane::ActorMovers::HeroInputs {

float RightwardFlightInput::GetVertical01() { return CompositeInput::GetVertical01() > 0.0f ? MAX : MIN; }

} // namespace Kestrane::ActorMovers::HeroInputs
