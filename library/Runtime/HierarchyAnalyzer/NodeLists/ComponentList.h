#pragma once
#include "library/Runtime/HierarchyAnalyzer/NodeLists/EqualityList.h"
#include "library/Runtime/HierarchyAnalyzer/Nodes/ComponentNode.h"

namespace Quintaro::HierarchyAnalyzer {

class ComponentList : public EqualityList<ComponentNode> {};

} // namespace Quintaro::HierarchyAnalyzer
