/*
 * Adds a music layer, re-targeting and recolouring to the chaser; the layer starts after the base
 * switch-on and is silenced before the base switch-off.
 */
#include "game/Actors/Enemies/SunProjectile.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "library/Runtime/DideroVezUra/TurnTable.h"

namespace Kestrane::Enemies {

using Quintaro::DideroVezUra::MoodConfig;
using Quintaro::DideroVezUra::TurnTable;

void SunProjectile::OnSwitchedOn() {
    ChaserBase::OnSwitchedOn();
    TurnTable::ChangeUndersOnly(MoodConfig::Unders::FireballLight);
}

void SunProjectile::OnSwitchedOff() {
    TurnTable::ChangeUndersOnly(MoodConfig::Unders::Silent);
    ChaserBase::OnSwitchedOff();
}

// The doubling happens even when the target is null or unchanged: a speed of 3 becomes 6, then 12.
void SunProjectile::SetTarget(engine::Transform* t) {
    Target = t;
    SpeedAxes = SpeedAxes * 2.0f;
}

void SunProjectile::SetColor(const engine::Color& c) {
    engine::SpriteRenderer* sprite = GetComponent<engine::SpriteRenderer>();
    if (sprite == nullptr) throw engine::MissingComponentException("SunProjectile needs a SpriteRenderer on its object.");
    sprite->SetColor(c);
    // The light is optional, unlike the sprite, whose absence throws before anything is
    // recoloured.
    if (engine::Light* light = GetComponentInChildren<engine::Light>()) light->LightColor = c;
}

} // namespace Kestrane::Enemies
