/*
 * Mirrors a sprite back and forth through an endless routine that wakes once per FlipSeconds.
 */
#include "game/Images/SpriteFlipper.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"

namespace Kestrane::Images {

void SpriteFlipper::OnSwitchedOn() {
    auto* sprite = GetComponent<engine::SpriteRenderer>();
    if (sprite == nullptr) throw engine::MissingComponentException("SpriteFlipper needs a SpriteRenderer on its object.");
    m_sprite = sprite;
    StartRoutine(Flip());
}

engine::Routine SpriteFlipper::Flip() {
    while (true) {
        co_await engine::WaitSeconds(FlipSeconds);
        // The handle is looked up again after each wait, because the sprite may have gone
        // meanwhile; the flip is then skipped.
        if (engine::SpriteRenderer* sprite = m_sprite.Get()) sprite->FlipX = !sprite->FlipX;
    }
}

} // namespace Kestrane::Images
