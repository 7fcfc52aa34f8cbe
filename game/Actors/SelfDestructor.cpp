/*
 * Starts a routine on switch-on that waits DelaySeconds, read when the wait begins, then destroys
 * the object.
 */
#include "game/Actors/SelfDestructor.h"

#include "engine/core/World.h"

namespace Kestrane::Actors {

void SelfDestructor::OnSwitchedOn() { StartRoutine(DestroyAfterDelay()); }

engine::Routine SelfDestructor::DestroyAfterDelay() {
    co_await engine::WaitSeconds(DelaySeconds);
    engine::Destroy(GetGameObject());
}

} // namespace Kestrane::Actors
