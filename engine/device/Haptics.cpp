#include "engine/device/Haptics.h"

#include "engine/core/StaticStores.h"

namespace engine {

namespace {
int& Count() {
    static int count = 0;
    static const bool registered = [] {
        StaticStores::Register("engine.Haptics", [] { Haptics::ResetVibrateCount(); });
        return true;
    }();
    (void)registered;
    return count;
}
} // namespace

void Haptics::Vibrate() { ++Count(); }
int Haptics::VibrateCount() noexcept { return Count(); }
void Haptics::ResetVibrateCount() noexcept { Count() = 0; }

} // namespace engine
