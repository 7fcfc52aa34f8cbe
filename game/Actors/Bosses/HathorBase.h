#pragma once
// Base of the goddess bosses: every hit tints the boss's sprite and shakes the BouncePositioner
// above it for ShakeDuration seconds. Without that positioner the boss logs an error and
// switches itself off. Uses OnSwitchedOn.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Actors/AbstractEnemy.h"
#include "library/Runtime/Animators/BouncePositioner.h"

namespace Kestrane::Bosses {

class HathorBase : public Actors::AbstractEnemy {
public:
    engine::Handle<engine::SpriteRenderer> DamageTintSprite; // required
    engine::Color DamageTint{0.5f, 0.5f, 0.5f, 1.0f};
    float ShakeDuration = 0.5f; // seconds of game time

    void OnSwitchedOn() override;
    void TakeDamage(float damage) override;
    [[nodiscard]] Actors::ActorTypes TypeOfActor() const override { return Actors::ActorTypes::Boss; }

    void AttachDamageIndicators();

private:
    engine::Routine ShowDamage();

    engine::Handle<Quintaro::Animators::BouncePositioner> m_shaker;
    // The colour from before any tint: a hit during another hit's tint must not take the tint
    // for the original, or the sprite would stay tinted.
    engine::Color m_untintedColor;
    bool m_tintShowing = false;
};

} // namespace Kestrane::Bosses
