#pragma once
// Source of a GetBenchmarkHierarchy override that rebuilds the analysed node list.
#include "library/Runtime/HierarchyAnalyzer/Formatters/ScriptCodeFormatter.h"

namespace Quintaro::HierarchyAnalyzer {

class RebuildNodesCode : public ScriptCodeFormatter {
public:
    std::string TemplateHeader =
        "SceneObjectList GetBenchmarkHierarchy() override\n{\n\tSceneObjectList objectList;\n"
        "\tstd::shared_ptr<SceneObjectNode> goNode = nullptr;\n";
    std::string TemplateFooter = "\tobjectList.Add(goNode);\n\treturn objectList;\n}";

    [[nodiscard]] std::string Format(const SceneObjectList& list) override;
    void OutputListAsCodeThatWillReconstructIt();
};

} // namespace Quintaro::HierarchyAnalyzer
