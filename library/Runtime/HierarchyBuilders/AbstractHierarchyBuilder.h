#pragma once
// An authoring-time component that builds a known object tree below its own object and states,
// as a benchmark node list, what such a tree must contain. No lifecycle steps: the authoring
// tools call BuildHierarchy and ValidateHierarchy.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "library/Runtime/HierarchyAnalyzer/NodeLists/SceneObjectList.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Quintaro::HierarchyBuilders {

class AbstractHierarchyBuilder : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> HierarchyToValidate;  // root of the tree ValidateHierarchy checks
    // The benchmark's missing object and component nodes from the last validation.
    std::vector<std::shared_ptr<HierarchyAnalyzer::HierarchyNode>> ValidationErrors;

    // Creates the tree, names its root with the build number (then counts it) and parents the
    // root to this builder's object without keeping its world position.
    virtual void BuildHierarchy() = 0;
    [[nodiscard]] virtual HierarchyAnalyzer::SceneObjectList GetBenchmarkHierarchy() = 0;

    void ValidateHierarchy();

    [[nodiscard]] int32_t BuildNumber() const noexcept { return _buildNumber; }

protected:
    AbstractHierarchyBuilder() = default;
    AbstractHierarchyBuilder(const AbstractHierarchyBuilder&) = default;

    int32_t _buildNumber = 0;
};

} // namespace Quintaro::HierarchyBuilders
