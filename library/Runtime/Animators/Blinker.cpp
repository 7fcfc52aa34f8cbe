/*
 * Runs an endless coroutine that alternates waits with SafeSetActive calls on the target, and
 * stops itself once the target is gone.
 */
#include "library/Runtime/Animators/Blinker.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Quintaro::Animators {

void Blinker::OnSwitchedOn() { StartRoutine(BlinkRoutine()); }

void Blinker::LogBlinkConfiguration() const {
    engine::Log::Info(engine::Format("Blink Config: On={0}s, ", OnSeconds) + engine::Format("Off={0}s, ", OffSeconds) +
                      engine::Format("Repeat={0}, ", RepeatCountBeforeExtraDelay) +
                      engine::Format("ExtraDelay={0}s", ExtraDelaySeconds));
}

void Blinker::SafeSetActive(bool makeActive) {
    if (engine::GameObject* target = BlinkTarget.Get()) {
        target->SetActive(makeActive);
    } else {
        // Reached from inside BlinkRoutine, whose loop has no exit of its own; this stops the
        // component's other routines as well.
        StopAllRoutines();
    }
}

engine::Routine Blinker::BlinkRoutine() {
    // Every wait lasts at least a frame, so zero times and a zero count cannot spin.
    while (true) {
        // With the defaults the target goes on at 1, 3 and 5 s and off at 2, 4 and 6 s; the pause
        // and the next off wait then add up, so it returns at 8 s. Until the first wait ends it
        // keeps its initial state.
        for (int i = 0; i < RepeatCountBeforeExtraDelay; ++i) {
            co_await engine::WaitSeconds(OffSeconds);
            SafeSetActive(true);
            co_await engine::WaitSeconds(OnSeconds);
            SafeSetActive(false);
        }
        co_await engine::WaitSeconds(ExtraDelaySeconds);
    }
}

} // namespace Quintaro::Animators
