#pragma once
// An indented outline: one line per object and per component, a TAB per level.
#include "library/Runtime/HierarchyAnalyzer/Formatters/IHierarchyFormatter.h"
#include "library/Runtime/HierarchyAnalyzer/Nodes/ComponentNode.h"
#include "library/Runtime/HierarchyAnalyzer/Nodes/SceneObjectNode.h"

namespace Quintaro::HierarchyAnalyzer {

class MindmapFormatter : public IHierarchyFormatter {
public:
    static constexpr const char* INDENT = "\t";
    static constexpr const char* NEWLINE = "\n";

    [[nodiscard]] std::string Format(const SceneObjectList& list) override;
    [[nodiscard]] static std::string SceneObjectNodeToString(const SceneObjectNode& node);
    [[nodiscard]] static std::string ComponentNodeToString(const ComponentNode& node);
    // `level` TABs (none for 0 or less), then the text.
    [[nodiscard]] static std::string IndentToLevel(int level, const std::string& text);
};

} // namespace Quintaro::HierarchyAnalyzer
