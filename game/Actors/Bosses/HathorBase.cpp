/*
 * Runs one timed tint-and-shake routine per hit beside the inherited damage handling. Overlapping
 * routines share the saved colour, the tint flag and the shaker.
 */
#include "game/Actors/Bosses/HathorBase.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"

namespace Kestrane::Bosses {

void HathorBase::OnSwitchedOn() {
    AbstractEnemy::OnSwitchedOn();
    AttachDamageIndicators();
}

void HathorBase::AttachDamageIndicators() {
    m_shaker = GetComponentInParent<Quintaro::Animators::BouncePositioner>();
    if (!m_shaker) {
        engine::Log::Error("HathorBase found no BouncePositioner parent!");
        SetEnabled(false);
    }
}

void HathorBase::TakeDamage(float damage) {
    StartRoutine(ShowDamage());
    AbstractEnemy::TakeDamage(damage);
}

engine::Routine HathorBase::ShowDamage() {
    engine::SpriteRenderer* sprite = DamageTintSprite.Get();
    if (sprite == nullptr) throw engine::MissingReferenceException("HathorBase needs a DamageTintSprite.");
    // Hits at 0 s and 0.3 s with the default duration: the second keeps the saved colour, and the
    // first routine ends the effect at 0.5 s.
    if (!m_tintShowing) m_untintedColor = sprite->GetColor();
    m_tintShowing = true;
    sprite->SetColor(DamageTint);
    if (auto* shaker = m_shaker.Get()) shaker->SetEnabled(true);

    co_await engine::WaitSeconds(ShakeDuration);

    // Fetched again because the sprite may have gone during the wait.
    if (engine::SpriteRenderer* s = DamageTintSprite.Get()) s->SetColor(m_untintedColor);
    m_tintShowing = false;
    if (auto* shaker = m_shaker.Get()) shaker->SetEnabled(false);
}

} // namespace Kestrane::Bosses
