#pragma once
// The one place the movers ask the platform layer about the device.
namespace Kestrane::ActorMovers::DeviceInputs {

// Whether the platform registered with the platform manager reports a physical keyboard; false
// while no platform is registered.
[[nodiscard]] bool PlatformReportsPhysicalKeyboard();

} // namespace Kestrane::ActorMovers::DeviceInputs
