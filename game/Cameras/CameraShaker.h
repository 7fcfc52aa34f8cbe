#pragma once
// Shakes the camera and buzzes the handheld on a hero death or a shake request: each request
// switches the BouncePositioner on its object on for ShakeSeconds. Binds its events in
// OnSwitchedOn and unbinds them in OnSwitchedOff.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "library/Runtime/Animators/BouncePositioner.h"

namespace Kestrane::Cameras {

class CameraShaker : public engine::Behaviour {
public:
    float ShakeSeconds = 0.25f;  // length of one shake, seconds of game time

    // Throws MissingComponentException when the object has no BouncePositioner.
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    // Starts one shake. Shakes are not merged: the first one to end stops the bouncer.
    void StartShaking();

    [[nodiscard]] Quintaro::Animators::BouncePositioner* Bouncer() const { return m_bouncer.Get(); }

private:
    engine::Routine Shake();

    engine::Handle<Quintaro::Animators::BouncePositioner> m_bouncer;
};

} // namespace Kestrane::Cameras
