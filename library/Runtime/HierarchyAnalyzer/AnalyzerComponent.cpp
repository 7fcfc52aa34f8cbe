/*
 * Analyses the tree from the component's own object, attaches the notes and passes the list to the
 * formatter of the chosen style.
 */
#include "library/Runtime/HierarchyAnalyzer/AnalyzerComponent.h"

#include "engine/core/GameObject.h"
#include "library/Runtime/HierarchyAnalyzer/Formatters/BuilderValidatorCode.h"
#include "library/Runtime/HierarchyAnalyzer/Formatters/EngineTestCodeFormatter.h"
#include "library/Runtime/HierarchyAnalyzer/Formatters/MindmapFormatter.h"
#include "library/Runtime/HierarchyAnalyzer/Formatters/RebuildNodesCode.h"
#include "library/Runtime/HierarchyAnalyzer/Formatters/ScriptCodeFormatter.h"
#include "library/Runtime/HierarchyAnalyzer/HierarchyAnalyzer.h"

namespace Quintaro::HierarchyAnalyzer {

std::string AnalyzerComponent::GenerateOutput() const {
    SceneObjectList list = HierarchyAnalyzer::AnalyzeHierarchy(&GetGameObject());
    // Has to precede Format: BuilderValidatorCode, for one, takes its class name from these notes.
    list.NotesToInclude = NotesToInclude;
    // Each call makes a new formatter. BuilderValidatorCode gathers text in a member stream, so a
    // reused one would return the earlier output as well.
    switch (OutputStyle) {
    case FormatterTypes::MindmapText: return MindmapFormatter().Format(list);
    case FormatterTypes::ScriptCode: return ScriptCodeFormatter().Format(list);
    case FormatterTypes::EngineTestCode: return EngineTestCodeFormatter().Format(list);
    case FormatterTypes::RebuildNodesCode: return RebuildNodesCode().Format(list);
    case FormatterTypes::BuilderValidatorCode: return BuilderValidatorCode().Format(list);
    // The default style Invalid ends here, and CreateOutput stores this message like any other
    // text.
    default: return "[ Invalid OutputStyle. ]";
    }
}

} // namespace Quintaro::HierarchyAnalyzer
