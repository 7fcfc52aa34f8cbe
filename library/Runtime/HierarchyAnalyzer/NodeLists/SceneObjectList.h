#pragma once
// The analysed tree in depth-first pre-order, and the one-way check against a benchmark.
#include "library/Runtime/HierarchyAnalyzer/NodeLists/EqualityList.h"
#include "library/Runtime/HierarchyAnalyzer/Nodes/SceneObjectNode.h"

#include <memory>
#include <string>
#include <vector>

namespace Quintaro::HierarchyAnalyzer {

class SceneObjectList : public EqualityList<SceneObjectNode> {
public:
    static constexpr const char* ContainsWildcard = "*";

    std::string NotesToInclude;  // handed from the analyzer component to a formatter
    bool SuppressDebugLog = true; // when true, DetectMissingNodesFrom logs nothing

    // A label with "*" anywhere is a substring search (all "*" removed); otherwise an exact
    // match. Levels are not compared. Null when nothing matches.
    [[nodiscard]] std::shared_ptr<SceneObjectNode> FindNodeByLabel(const SceneObjectNode& required) const;

    // Required object nodes not found, and required components that a found object lacks. Of
    // several objects with the required label, one that has every required component is taken
    // before the first one. The result shares the benchmark's nodes; extra objects and
    // components are never reported.
    [[nodiscard]] std::vector<std::shared_ptr<HierarchyNode>> DetectMissingNodesFrom(const SceneObjectList& required) const;
};

} // namespace Quintaro::HierarchyAnalyzer
