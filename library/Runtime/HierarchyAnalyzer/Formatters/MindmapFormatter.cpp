#include "library/Runtime/HierarchyAnalyzer/Formatters/MindmapFormatter.h"

#include "library/Runtime/HierarchyAnalyzer/Formatters/EngineApiTokens.h"

namespace Quintaro::HierarchyAnalyzer {

std::string MindmapFormatter::Format(const SceneObjectList& list) {
    std::string text;
    for (const auto& object : list) {
        text += SceneObjectNodeToString(*object);
        for (const auto& component : object->Components) {
            text += ComponentNodeToString(*component);
        }
    }
    return text;
}

std::string MindmapFormatter::SceneObjectNodeToString(const SceneObjectNode& node) {
    return IndentToLevel(node.Level, std::string(EngineApiTokens::ObjectTag) + "\"" + node.Label + "\"" + NEWLINE);
}

std::string MindmapFormatter::ComponentNodeToString(const ComponentNode& node) {
    const std::string line = node.IsScriptComponent
                                 ? std::string(EngineApiTokens::ScriptTag) + node.Label + EngineApiTokens::ScriptFileExtension
                                 : "[" + node.Label + "]";
    return IndentToLevel(node.Level, line + NEWLINE);
}

std::string MindmapFormatter::IndentToLevel(int level, const std::string& text) {
    std::string result;
    for (int i = 0; i < level; ++i) result += INDENT;
    return result + text;
}

} // namespace Quintaro::HierarchyAnalyzer
