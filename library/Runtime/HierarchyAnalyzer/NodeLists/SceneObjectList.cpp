#include "library/Runtime/HierarchyAnalyzer/NodeLists/SceneObjectList.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Quintaro::HierarchyAnalyzer {

std::shared_ptr<SceneObjectNode> SceneObjectList::FindNodeByLabel(const SceneObjectNode& required) const {
    const std::string marker = ContainsWildcard;
    if (required.Label.find(marker) != std::string::npos) {
        std::string rest = required.Label;
        rest.erase(std::remove(rest.begin(), rest.end(), marker[0]), rest.end());
        for (const auto& node : *this) {
            if (node->Label.find(rest) != std::string::npos) return node;
        }
        return nullptr;
    }
    for (const auto& node : *this) {
        if (node->Label == required.Label) return node;
    }
    return nullptr;
}

std::vector<std::shared_ptr<HierarchyNode>> SceneObjectList::DetectMissingNodesFrom(const SceneObjectList& required) const {
    std::vector<std::shared_ptr<HierarchyNode>> missing;
    for (const auto& requiredObject : required) {
        const auto found = FindNodeByLabel(*requiredObject);
        if (!found) {
            if (!SuppressDebugLog) engine::Log::Info("missing SceneObjectNode: " + requiredObject->Label);
            missing.push_back(requiredObject);
            continue;
        }
        for (const auto& requiredComponent : requiredObject->Components) {
            if (found->Components.Contains(*requiredComponent)) continue;
            if (!SuppressDebugLog) {
                engine::Log::Info("missing ComponentNode: " + requiredComponent->Label +
                                  " in SceneObjectNode: " + requiredObject->Label);
            }
            missing.push_back(requiredComponent);
        }
    }
    return missing;
}

} // namespace Quintaro::HierarchyAnalyzer
