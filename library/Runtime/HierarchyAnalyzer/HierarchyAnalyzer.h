#pragma once
// Describes an object tree as a flat node list in depth-first pre-order: one object node per
// object, each holding its components (the transform and the analyzer component left out).
#include "library/Runtime/HierarchyAnalyzer/NodeLists/SceneObjectList.h"

#include <typeindex>
#include <vector>

namespace engine {
class GameObject;
class Component;
} // namespace engine

namespace Quintaro::HierarchyAnalyzer {

class HierarchyAnalyzer {
public:
    // Exact run-time types never listed: the analyzer component, then the transform.
    [[nodiscard]] static const std::vector<std::type_index>& IgnoredComponents();

    // A null or destroyed root logs a warning and gives an empty list.
    [[nodiscard]] static SceneObjectList AnalyzeHierarchy(const engine::GameObject* root);
    static void AnalyzeRecursively(const engine::GameObject* current, int depth, SceneObjectList& results);

    // Game scripts, and the virtual cameras (which stand in for a scripted camera package).
    [[nodiscard]] static bool IsScriptComponent(const engine::Component& component);
};

} // namespace Quintaro::HierarchyAnalyzer
