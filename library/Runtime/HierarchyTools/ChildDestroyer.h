#pragma once
// Removes every child object of an object. While the game runs the children go with the
// deferred destruction (still there, and still children, until the end of the frame); in
// authoring mode, where no frame runs, they go at once.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Quintaro::HierarchyTools {

class ChildDestroyer {
public:
    static void RemoveExistingChildren(engine::Transform& parent);
    static void RemoveExistingChildren(engine::GameObject& parent);
};

} // namespace Quintaro::HierarchyTools
