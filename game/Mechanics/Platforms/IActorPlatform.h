#pragma once
// Marks a scene object as something characters stand on.
namespace Kestrane::Mechanics::Platforms {

class IActorPlatform {
public:
    virtual ~IActorPlatform() = default;
    virtual void IAmAPlatform() = 0;
};

} // namespace Kestrane::Mechanics::Platforms
