#pragma once
// Benchmark helper: appends an object node whose level is set before any component is added.
#include "library/Runtime/HierarchyAnalyzer/NodeLists/SceneObjectList.h"

#include <memory>
#include <string>

namespace Quintaro::HierarchyBuilders {

inline HierarchyAnalyzer::SceneObjectNode& AddObjectNode(HierarchyAnalyzer::SceneObjectList& list, const std::string& label,
                                                        int level) {
    auto node = std::make_shared<HierarchyAnalyzer::SceneObjectNode>();
    node->Label = label;
    node->Level = level;
    list.Add(node);
    return *node;
}

} // namespace Quintaro::HierarchyBuilders
