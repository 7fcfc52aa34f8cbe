/*
 * Times are float seconds counted from construction, so StartTime is close to 0.
 */
#include "game/Chronos/Procrastinator.h"

#include "engine/core/Clock.h"

namespace Kestrane::Chronos {

Procrastinator::Procrastinator(float delayLength) : Duration(delayLength), ConstructionTime(engine::Clock::UtcNow()) {
    // A length of -1 gives an end of -1, already behind the clock.
    StartTime = delayLength <= 0.0f ? 0.0f : CurrentTime();
    m_endTime = StartTime + delayLength;
}

float Procrastinator::CurrentTime() const { return static_cast<float>(engine::Clock::UtcNow() - ConstructionTime); }

} // namespace Kestrane::Chronos
