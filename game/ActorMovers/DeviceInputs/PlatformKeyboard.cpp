#include "game/ActorMovers/DeviceInputs/PlatformKeyboard.h"

namespace Kestrane::ActorMovers::DeviceInputs {

// TODO(actors): ask PlatformManager::Platform() once the platform layer is on main.
bool PlatformReportsPhysicalKeyboard() { return false; }

} // namespace Kestrane::ActorMovers::DeviceInputs
