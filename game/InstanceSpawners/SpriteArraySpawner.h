#pragma once
// A staircase of sprites: one item per entry of Sprites, each showing its sprite. The template
// must carry a SpriteRenderer. An editor action.
#include "engine/render/Sprite.h"
#include "game/InstanceSpawners/StaircaseSpawner.h"

#include <memory>
#include <vector>

namespace Kestrane::InstanceSpawners {

class SpriteArraySpawner : public StaircaseSpawner {
public:
    std::vector<std::shared_ptr<engine::Sprite>> Sprites;

    SpriteArraySpawner() { ItemsToSpawn = 10; }

    // Throws MissingReferenceException without a template and MissingComponentException when it
    // has no SpriteRenderer, before anything is spawned or removed.
    std::vector<engine::Handle<engine::GameObject>> SpawnSprites();
    // Reverses Sprites in place.
    void ReserveSprites();
};

} // namespace Kestrane::InstanceSpawners
