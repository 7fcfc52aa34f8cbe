/*
 * Replaces the spawner's children with a row of copies of one template. GenerateStairs checks the
 * template, has DestroyExistingChildren clear the old row, then creates the new items and returns
 * their handles in creation order.
 */
#include "game/InstanceSpawners/StaircaseSpawner.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Kestrane::InstanceSpawners {

std::vector<engine::Handle<engine::GameObject>> StaircaseSpawner::GenerateStairs() {
    engine::GameObject* prefab = ItemPrefab.Get();
    if (prefab == nullptr) throw engine::MissingReferenceException("StaircaseSpawner needs an ItemPrefab");
    DestroyExistingChildren();
    engine::Transform& self = GetTransform();
    const engine::Vector3 origin = self.GetLocalPosition();
    std::vector<engine::Handle<engine::GameObject>> items;
    // With an origin of (1, 0, 0) and a StepSize of (2, 0, 0), items 0, 1 and 2 get local x 1, 3
    // and 5. A count of zero or less leaves the spawner without children.
    for (int i = 0; i < ItemsToSpawn; ++i) {
        engine::GameObject& item = engine::World::Current().Instantiate(*prefab);
        item.SetName(engine::Format("Item #{0}", i));
        item.GetTransform().SetParent(&self, false);
        item.GetTransform().SetLocalPosition(origin + StepSize * static_cast<float>(i));
        item.SetActive(true);
        items.emplace_back(item);
    }
    return items;
}

void StaircaseSpawner::DestroyExistingChildren() {
    // Collect first: destroying shrinks the child list under the walk.
    std::vector<engine::Handle<engine::GameObject>> children;
    for (engine::Transform* child : GetTransform().Children()) children.emplace_back(child->GetGameObject());
    for (auto& child : children) {
        // Resolved again at its turn, so a child that no longer exists by then is skipped.
        if (engine::GameObject* object = child.Get()) engine::World::Current().DestroyImmediate(*object);
    }
}

} // namespace Kestrane::InstanceSpawners
