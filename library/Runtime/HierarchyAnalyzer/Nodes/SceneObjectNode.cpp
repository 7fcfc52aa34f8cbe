/*
 * Adds components to an object node and compares two such nodes, cheapest test first: label and
 * level, then component count, then a lookup of each component in the other node.
 */
#include "library/Runtime/HierarchyAnalyzer/Nodes/SceneObjectNode.h"

#include <memory>

namespace Quintaro::HierarchyAnalyzer {

SceneObjectNode& SceneObjectNode::AddComponentNode(const std::string& componentType, bool isScriptComponent) {
    auto node = std::make_shared<ComponentNode>();
    node->Label = componentType;
    node->IsScriptComponent = isScriptComponent;
    node->Level = Level + 1;
    Components.Add(std::move(node));
    return *this;
}

bool SceneObjectNode::Equals(const HierarchyNode& other) const {
    // A mismatch in label or level returns before the cast below, so a component node as the
    // argument throws only when both match.
    if (!HierarchyNode::Equals(other)) return false;
    const auto& otherObject = dynamic_cast<const SceneObjectNode&>(other);
    if (Components.Count() != otherObject.Components.Count()) return false;
    for (const auto& component : Components) {
        if (!otherObject.Components.Contains(*component)) return false;
    }
    return true;
}

} // namespace Quintaro::HierarchyAnalyzer
