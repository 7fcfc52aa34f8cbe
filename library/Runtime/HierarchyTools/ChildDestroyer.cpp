#include "library/Runtime/HierarchyTools/ChildDestroyer.h"

#include "engine/core/World.h"

#include <vector>

namespace Quintaro::HierarchyTools {

void ChildDestroyer::RemoveExistingChildren(engine::Transform& parent) {
    engine::World& world = engine::World::Current();
    if (world.AuthoringMode()) {
        while (parent.ChildCount() > 0) world.DestroyImmediate(parent.GetChild(0).GetGameObject());
        return;
    }
    // A copy: the child list must not be walked while it could change.
    std::vector<engine::Transform*> children = parent.Children();
    for (engine::Transform* child : children) world.Destroy(child->GetGameObject());
}

void ChildDestroyer::RemoveExistingChildren(engine::GameObject& parent) { RemoveExistingChildren(parent.GetTransform()); }

} // namespace Quintaro::HierarchyTools
