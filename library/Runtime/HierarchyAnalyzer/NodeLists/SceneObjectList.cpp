#include "library/Runtime/HierarchyAnalyzer/NodeLists/SceneObjectList.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Quintaro::HierarchyAnalyzer {

namespace {

// The label search of FindNodeByLabel: a substring search when the label holds "*".
bool LabelFound(const std::string& label, const std::string& required) {
    const char marker = SceneObjectList::ContainsWildcard[0];
    if (required.find(marker) == std::string::npos) return label == required;
    std::string rest = required;
    rest.erase(std::remove(rest.begin(), rest.end(), marker), rest.end());
    return label.find(rest) != std::string::npos;
}

bool HasAll(const SceneObjectNode& found, const SceneObjectNode& required) {
    return std::all_of(required.Components.begin(), required.Components.end(),
                       [&](const auto& component) { return found.Components.Contains(*component); });
}

} // namespace

std::shared_ptr<SceneObjectNode> SceneObjectList::FindNodeByLabel(const SceneObjectNode& required) const {
    for (const auto& node : *this) {
        if (LabelFound(node->Label, required.Label)) return node;
    }
    return nullptr;
}

std::vector<std::shared_ptr<HierarchyNode>> SceneObjectList::DetectMissingNodesFrom(const SceneObjectList& required) const {
    std::vector<std::shared_ptr<HierarchyNode>> missing;
    for (const auto& requiredObject : required) {
        auto found = FindNodeByLabel(*requiredObject);
        // Several objects may carry the label (a template and its copies, at other depths): the
        // requirement is met by any of them that has every required component.
        if (found && !HasAll(*found, *requiredObject)) {
            for (const auto& node : *this) {
                if (LabelFound(node->Label, requiredObject->Label) && HasAll(*node, *requiredObject)) {
                    found = node;
                    break;
                }
            }
        }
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
