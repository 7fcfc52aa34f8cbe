/*
 * Fits the inherited staircase to a list of sprites: the list's size sets the item count,
 * GenerateStairs creates the items, and each one then gets the sprite at its own index.
 */
#include "game/InstanceSpawners/SpriteArraySpawner.h"

#include "engine/core/Exceptions.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace Kestrane::InstanceSpawners {

std::vector<engine::Handle<engine::GameObject>> SpriteArraySpawner::SpawnSprites() {
    engine::GameObject* prefab = ItemPrefab.Get();
    if (prefab == nullptr) throw engine::MissingReferenceException("StaircaseSpawner needs an ItemPrefab");
    if (prefab->GetComponent<engine::SpriteRenderer>() == nullptr) {
        throw engine::MissingComponentException("SpriteArraySpawner's ItemPrefab needs a SpriteRenderer");
    }
    // Overwrites the inherited count, so three sprites give three items and Sprites[i] below stays
    // in range. An empty list still clears the old children and returns no items.
    ItemsToSpawn = static_cast<int>(Sprites.size());
    auto items = GenerateStairs();
    for (size_t i = 0; i < items.size(); ++i) {
        items[i]->GetComponent<engine::SpriteRenderer>()->SetSprite(Sprites[i]);
    }
    return items;
}

void SpriteArraySpawner::ReserveSprites() { std::reverse(Sprites.begin(), Sprites.end()); }

} // namespace Kestrane::InstanceSpawners
