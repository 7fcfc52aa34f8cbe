/*
 * Polls LightZone in an endless coroutine, so the zone can be switched off again as well as on.
 */
#include "game/Mechanics/LightVictoryChecker.h"

#include "engine/core/GameObject.h"
#include "game/Mechanics/Zones/LightZone.h"

namespace Kestrane::Mechanics {

void LightVictoryChecker::OnFirstFrame() { StartRoutine(CheckRoutine()); }

engine::Routine LightVictoryChecker::CheckRoutine() {
    while (true) {
        // An empty handle skips this pass only.
        if (engine::GameObject* zone = VictoryZone.Get()) zone->SetActive(Zones::LightZone::AllAreLit());
        co_await engine::WaitSeconds(CheckSeconds);
    }
}

} // namespace Kestrane::Mechanics
