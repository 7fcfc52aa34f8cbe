#pragma once
// Lines up ItemsToSpawn copies of a template as its children, StepSize apart, starting at the
// spawner's own local position (taken in the spawner's frame). An editor action.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Kestrane::InstanceSpawners {

class StaircaseSpawner : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> ItemPrefab; // required
    int ItemsToSpawn = 10;
    engine::Vector3 StepSize = engine::Vector3::Zero(); // local units between items

    // Replaces the children with "Item #0".. in creation order. Throws MissingReferenceException
    // without a template (before any child is removed).
    std::vector<engine::Handle<engine::GameObject>> GenerateStairs();
    // Destroys every direct child at once (not at the end of the frame).
    void DestroyExistingChildren();
};

} // namespace Kestrane::InstanceSpawners
