#pragma once
// Flips the sprite on its object left-right every FlipSeconds, by a routine started at every
// switch-on (it ends as the host ends the component's routines).
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

namespace Kestrane::Images {

class SpriteFlipper : public engine::Behaviour {
public:
    float FlipSeconds = 0.125f;  // seconds of game time between two flips

    // Throws MissingComponentException when the object has no SpriteRenderer.
    void OnSwitchedOn() override;

private:
    engine::Routine Flip();

    engine::Handle<engine::SpriteRenderer> m_sprite;
};

} // namespace Kestrane::Images
