#pragma once
// The ids by which colliders and bodies know their place in the simulation: a slot and the
// generation of the record in it, so an id kept after its record went reads as unknown.
#include <cstdint>

namespace engine {

template <class Tag>
struct PhysicsId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 = none

    [[nodiscard]] constexpr explicit operator bool() const noexcept { return generation != 0; }
    friend constexpr bool operator==(const PhysicsId&, const PhysicsId&) = default;
};

using ColliderId = PhysicsId<struct ColliderTag>;
using BodyId = PhysicsId<struct BodyTag>;

} // namespace engine
