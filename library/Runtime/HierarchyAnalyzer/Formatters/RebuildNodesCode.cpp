#include "library/Runtime/HierarchyAnalyzer/Formatters/RebuildNodesCode.h"

#include "engine/core/Format.h"
#include "library/Runtime/HierarchyAnalyzer/Formatters/CppText.h"

namespace Quintaro::HierarchyAnalyzer {

std::string RebuildNodesCode::Format(const SceneObjectList& list) {
    _goList = &list;
    AddLine(TemplateHeader);
    AddLine("");
    OutputListAsCodeThatWillReconstructIt();
    AddLine("");
    AddLine(TemplateFooter);
    return m_output.str();
}

void RebuildNodesCode::OutputListAsCodeThatWillReconstructIt() {
    // Each block first adds the node built before it; the first add is of the initial null,
    // which the list ignores.
    IterateOverNodes(
        [this](SceneObjectNode& object) {
            AddLine("objectList.Add(goNode);");
            AddLine("");
            AddLine("\tgoNode = std::make_shared<SceneObjectNode>(); {");
            AddLine("\t    goNode->Label = " + CppText::StringLiteral(object.Label) + ";");
            AddLine(engine::Format("{0}    goNode->Level = {1};", INDENT, object.Level));
            AddLine("\t};");
        },
        [this](ComponentNode& component, const std::string&) {
            AddLine("\tgoNode->AddComponentNode(" + CppText::StringLiteral(component.Label) + ", /*isScriptComponent:*/ " +
                    (component.IsScriptComponent ? "true" : "false") + ");");
        });
}

} // namespace Quintaro::HierarchyAnalyzer
