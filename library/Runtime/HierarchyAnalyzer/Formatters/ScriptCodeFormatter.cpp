#include "library/Runtime/HierarchyAnalyzer/Formatters/ScriptCodeFormatter.h"

#include "library/Runtime/HierarchyAnalyzer/Formatters/EngineApiTokens.h"

#include <algorithm>
#include <cctype>

namespace Quintaro::HierarchyAnalyzer {

namespace {

bool IsAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

std::string ScriptCodeFormatter::Format(const SceneObjectList& list) {
    _goList = &list;
    EstablishVariableNames();
    using namespace EngineApiTokens;
    for (const auto& object : list) {
        AddLine("auto " + object->FormatterTempString + " = " + NewObjectOpen + "\"" + object->Label + "\");");
        for (const auto& component : object->Components) {
            AddLine("auto " + component->FormatterTempString + " = &" + object->FormatterTempString +
                    AddComponentOpen + component->Label + ">();");
        }
        AddLine("");
    }
    return m_output.str();
}

void ScriptCodeFormatter::AddLine(const std::string& line) {
    m_output << line << NEWLINE;
}

std::string ScriptCodeFormatter::GenVarName(const std::string& label, bool isObject) {
    std::string cleaned;
    std::copy_if(label.begin(), label.end(), std::back_inserter(cleaned), IsAsciiAlnum);
    const std::string prefix = isObject ? "go" : "comp";
    std::string base = cleaned.empty() ? prefix : cleaned;
    base[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(base[0])));
    return prefix + base;
}

void ScriptCodeFormatter::EstablishVariableNames() {
    if (_goList == nullptr || _goList->Empty()) return;
    if (!IsBlank((*_goList)[0]->FormatterTempString)) return;
    IterateOverNodes([](SceneObjectNode& object) { object.FormatterTempString = GenVarName(object.Label, true); },
                     [](ComponentNode& component, const std::string&) {
                         component.FormatterTempString = GenVarName(component.Label, false);
                     });
}

void ScriptCodeFormatter::IterateOverNodes(const ObjectAction& goNodeAction, const ComponentAction& compNodeAction) {
    if (_goList == nullptr) return;
    for (const auto& object : *_goList) {
        if (goNodeAction) goNodeAction(*object);
        for (const auto& component : object->Components) {
            if (compNodeAction) compNodeAction(*component, object->FormatterTempString);
        }
    }
}

} // namespace Quintaro::HierarchyAnalyzer
