/*
 * Runs the fight as one endless routine whose shot count picks both the visible attacks and the
 * projectile speed. A cycle has three waits of a third of AttackDelay: two with a pair of attacks
 * showing, one after the shot. Switching off hides the attacks, and hits steer the music
 * separately.
 */
#include "game/Actors/Bosses/HathorHuman.h"

#include "engine/core/Exceptions.h"
#include "engine/core/World.h"
#include "game/Actors/Enemies/SunProjectile.h"
#include "library/Runtime/DideroVezUra/TurnTable.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"

namespace Kestrane::Bosses {

using Quintaro::DideroVezUra::MoodConfig;
using Quintaro::DideroVezUra::TurnTable;

void HathorHuman::OnSwitchedOn() {
    HathorBase::OnSwitchedOn();
    ActorMover().SetMotion01(0.0f, -1.0f);
    // Reset before Attack() starts, so the first cycle shows the pair beginning at index 0.
    m_shotsFired = 0;
    StartRoutine(Attack());
}

void HathorHuman::OnSwitchedOff() {
    for (engine::Handle<engine::GameObject>& attack : OtherAttacks) {
        // The routine may be between showing and hiding a pair, so every attack that still exists
        // is hidden, not just the current two.
        if (engine::GameObject* o = attack.Get()) o->SetActive(false);
    }
    HathorBase::OnSwitchedOff();
}

void HathorHuman::TakeDamage(float damage) {
    // The music follows the health before the hit; fractional healths change nothing.
    if (CurrentHealth == 4.0f) TurnTable::ChangeMainsOnly(MoodConfig::Mains::FuryClash);
    else if (CurrentHealth == 3.0f) TurnTable::ChangeMainsOnly(MoodConfig::Mains::FuryWar);
    else if (CurrentHealth == 2.0f) TurnTable::ChangeMainsOnly(MoodConfig::Mains::FuryAshes);
    else if (CurrentHealth == 1.0f) TurnTable::ChangeMainsOnly(MoodConfig::Mains::FuryVictory);
    HathorBase::TakeDamage(damage);
}

void HathorHuman::SetAttacksActive(int first, bool active) {
    const int c = static_cast<int>(OtherAttacks.size());
    if (c == 0) return;
    // The modulo wraps the pair around the list. With three attacks, shots 0, 1 and 2 show 0+1,
    // 1+2 and 2+0; with a single attack both indexes are 0.
    for (int i : {first % c, (first + 1) % c}) {
        if (engine::GameObject* o = OtherAttacks[static_cast<size_t>(i)].Get()) o->SetActive(active);
    }
}

engine::Routine HathorHuman::Attack() {
    TurnTable::SetToppersVolume(0.0f);
    TurnTable::SetUndersVolume(0.0f);
    co_await engine::WaitSeconds(IntroSeconds);

    // Looked up only after the intro, so a missing disk throws at that point and not at switch-on.
    engine::GameObject* sunDisk = sunDiskReference.Get();
    if (sunDisk == nullptr) throw engine::MissingReferenceException("HathorHuman needs a sunDiskReference.");
    sunDisk->SetActive(true);
    TurnTable::ChangeMainsOnly(MoodConfig::Mains::FuryTiff);
    co_await engine::WaitSeconds(AttackDelay / 3.0f);

    for (;;) {
        Quintaro::SimpleEvents::EventBinder::Trigger(Quintaro::SimpleEvents::CameraEventTypes::ShakeTriggered);
        // Held across the waits so that the pair hidden later is the pair shown here.
        const int shown = m_shotsFired;
        SetAttacksActive(shown, true);
        co_await engine::WaitSeconds(AttackDelay / 3.0f);
        co_await engine::WaitSeconds(AttackDelay / 3.0f);

        SetAttacksActive(shown, false);
        // Shortened before the last wait, so that wait already uses the new value. From 1.0 with
        // multiplier 1.2 the delay becomes 0.833, and the first cycle lasts 0.333 + 0.333 + 0.278
        // seconds.
        AttackDelay /= SpeedupMultiplier;
        engine::GameObject* prefab = ProjectilePrefab.Get();
        engine::Transform* spawn = SpawnPoint.Get();
        if (prefab == nullptr) throw engine::MissingReferenceException("HathorHuman needs a ProjectilePrefab.");
        if (spawn == nullptr) throw engine::MissingReferenceException("HathorHuman needs a SpawnPoint.");
        engine::Transform* parent = Root ? &Root->GetTransform() : nullptr;
        engine::GameObject& shot =
            engine::Instantiate(*prefab, spawn->GetPosition(), engine::Quaternion::Identity(), parent);
        ++m_shotsFired;
        auto* projectile = shot.GetComponent<Enemies::SunProjectile>();
        if (projectile == nullptr) {
            throw engine::MissingComponentException("HathorHuman's ProjectilePrefab carries no SunProjectile.");
        }
        // The count was raised just above, so the factor is never zero. It grows linearly on each
        // fresh copy's own speed: 1.2, 2.4, then 3.6 with the default multiplier.
        projectile->SpeedAxes = projectile->SpeedAxes * (SpeedupMultiplier * static_cast<float>(m_shotsFired));
        co_await engine::WaitSeconds(AttackDelay / 3.0f);
    }
}

} // namespace Kestrane::Bosses
