#pragma once
// The goddess in human form: after an intro it raises the sun disk and then, on a shrinking
// delay, shakes the camera, shows two of its other attacks at a time and throws sun projectiles
// that get faster with every shot. The hits at health 4, 3, 2 and 1 change the main music.
// Uses OnSwitchedOn, OnSwitchedOff and an attack routine.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/Actors/Bosses/HathorBase.h"

#include <vector>

namespace Kestrane::Bosses {

class HathorHuman : public HathorBase {
public:
    float AttackDelay = 1.0f;        // seconds of game time between shots; shrinks at every shot
    float SpeedupMultiplier = 1.2f;
    float IntroSeconds = 8.0f;       // seconds of game time before the sun disk rises
    engine::Handle<engine::GameObject> sunDiskReference;  // required
    engine::Handle<engine::GameObject> ProjectilePrefab;  // required; its root carries a SunProjectile
    engine::Handle<engine::Transform> SpawnPoint;         // required
    std::vector<engine::Handle<engine::GameObject>> OtherAttacks;

    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void TakeDamage(float damage) override;

    [[nodiscard]] int ShotsFired() const noexcept { return m_shotsFired; }

private:
    engine::Routine Attack();
    void SetAttacksActive(int first, bool active);

    int m_shotsFired = 0;
};

} // namespace Kestrane::Bosses
