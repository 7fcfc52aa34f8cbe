/*
 * Scales both axes of the composite wish by the same beat phase, so the direction holds while the
 * strength changes; jumping is inherited unscaled.
 */
#include "game/ActorMovers/HeroInputs/BeatInput.h"

#include "library/Runtime/DideroVezUra/Metronome.h"

namespace Kestrane::ActorMovers::HeroInputs {

using Quintaro::DideroVezUra::Metronome;

float BeatInput::GetHorizontal01() { return CompositeInput::GetHorizontal01() * Metronome::GetTimescaledBeatPhase01(BEAT_TIME_SCALE); }
float BeatInput::GetVertical01() { return CompositeInput::GetVertical01() * Metronome::GetTimescaledBeatPhase01(BEAT_TIME_SCALE); }

} // namespace Kestrane::ActorMovers::HeroInputs
