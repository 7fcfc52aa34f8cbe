#pragma once
// An analysed object: its name, depth and components (in the order the object lists them).
#include "library/Runtime/HierarchyAnalyzer/NodeLists/ComponentList.h"
#include "library/Runtime/HierarchyAnalyzer/Nodes/HierarchyNode.h"

#include <string>

namespace Quintaro::HierarchyAnalyzer {

class SceneObjectNode : public HierarchyNode {
public:
    ComponentList Components;

    // Appends a component at this node's current Level + 1 (so set Level first); returns this
    // node for chaining.
    SceneObjectNode& AddComponentNode(const std::string& componentType, bool isScriptComponent);

    // The base test, then the same components in any order; a component node as `other` throws
    // std::bad_cast.
    [[nodiscard]] bool Equals(const HierarchyNode& other) const override;
};

} // namespace Quintaro::HierarchyAnalyzer
