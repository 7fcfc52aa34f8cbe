#pragma once
#include "library/Runtime/HierarchyAnalyzer/NodeLists/SceneObjectList.h"

#include <string>

namespace Quintaro::HierarchyAnalyzer {

class IHierarchyFormatter {
public:
    virtual ~IHierarchyFormatter() = default;
    [[nodiscard]] virtual std::string Format(const SceneObjectList& list) = 0;
};

} // namespace Quintaro::HierarchyAnalyzer
