/*
 * Checks the tree under HierarchyToValidate against the benchmark a subclass supplies, and
 * replaces the previous ValidationErrors with the result.
 */
#include "library/Runtime/HierarchyBuilders/AbstractHierarchyBuilder.h"

#include "library/Runtime/HierarchyAnalyzer/HierarchyAnalyzer.h"

namespace Quintaro::HierarchyBuilders {

void AbstractHierarchyBuilder::ValidateHierarchy() {
    // The list is local, but nodes reported missing outlive it through the shared pointers in
    // ValidationErrors.
    const HierarchyAnalyzer::SceneObjectList benchmark = GetBenchmarkHierarchy();
    ValidationErrors =
        HierarchyAnalyzer::HierarchyAnalyzer::AnalyzeHierarchy(HierarchyToValidate.Get()).DetectMissingNodesFrom(benchmark);
}

} // namespace Quintaro::HierarchyBuilders
