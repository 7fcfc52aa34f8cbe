#pragma once
// A component of an analysed object: its short type name and whether it is a game script.
#include "library/Runtime/HierarchyAnalyzer/Nodes/HierarchyNode.h"

#include <string>

namespace Quintaro::HierarchyAnalyzer {

class ComponentNode : public HierarchyNode {
public:
    bool IsScriptComponent = false;
    // The component's C++ type with its namespaces, as the analysis found it (two types may share
    // a short name); empty for nodes made by hand. Generated source names the type by it; it takes
    // no part in equality.
    std::string QualifiedTypeName;

    // The base test, then the same script flag; an object node as `other` throws std::bad_cast.
    [[nodiscard]] bool Equals(const HierarchyNode& other) const override {
        return HierarchyNode::Equals(other) &&
               dynamic_cast<const ComponentNode&>(other).IsScriptComponent == IsScriptComponent;
    }
};

} // namespace Quintaro::HierarchyAnalyzer
