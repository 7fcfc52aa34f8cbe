/*
 * Counts vibration requests in the current world's state; Count() hands out a reference, so
 * callers increment or zero it in place.
 */
#include "engine/device/Haptics.h"

#include "engine/core/WorldContext.h"

namespace engine {

namespace {
struct VibrateState {
    int Count = 0;
};

int& Count() { return WorldState<VibrateState>().Count; }
} // namespace

void Haptics::Vibrate() { ++Count(); }
int Haptics::VibrateCount() noexcept { return Count(); }
void Haptics::ResetVibrateCount() noexcept { Count() = 0; }

} // namespace engine
