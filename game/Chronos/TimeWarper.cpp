/*
 * Keeps no state of its own: the engine's time scale is itself the pause flag.
 */
#include "game/Chronos/TimeWarper.h"

#include "engine/core/Time.h"

namespace Kestrane::Chronos {

void TimeWarper::Pause() { engine::Time::SetTimeScale(PAUSED); }
void TimeWarper::Resume() { engine::Time::SetTimeScale(NORMAL); }
void TimeWarper::Reset() { engine::Time::SetTimeScale(NORMAL); }
// Any scale but exactly 0 counts as running, so toggling at 0.5 pauses.
void TimeWarper::TogglePause() { engine::Time::SetTimeScale(IsPaused() ? NORMAL : PAUSED); }
bool TimeWarper::IsPaused() { return engine::Time::GetTimeScale() == PAUSED; }

} // namespace Kestrane::Chronos
