/*
 * Marks the enemy dead, then spawns the optional death copy at its own pose before requesting
 * destruction.
 */
#include "game/Actors/AbstractEnemy.h"

#include "engine/core/World.h"

namespace Kestrane::Actors {

void AbstractEnemy::Die() {
    m_hasDied = true;
    if (engine::GameObject* prefab = DeathAnimPrefab.Get()) {
        engine::Transform* parent = Root ? &Root->GetTransform() : nullptr;
        const engine::Transform& own = GetTransform();
        engine::GameObject& copy = engine::Instantiate(*prefab, own.GetPosition(), own.GetRotation(), parent);
        // A copy that comes out inactive is switched on here, or it would stay unseen.
        if (!copy.ActiveSelf()) copy.SetActive(true);
    }
    engine::Destroy(GetGameObject());
}

} // namespace Kestrane::Actors
