#include "library/Runtime/HierarchyAnalyzer/Formatters/ScriptCodeFormatter.h"

#include "library/Runtime/HierarchyAnalyzer/Formatters/CppText.h"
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
    const auto parents = ParentVariables();
    for (size_t i = 0; i < list.Count(); ++i) {
        const auto& object = list[i];
        AddLine("auto " + object->FormatterTempString + " = " + NewObjectOpen + CppText::StringLiteral(object->Label) + ");");
        if (!parents[i].empty()) AddLine(ParentLine(object->FormatterTempString, parents[i]));
        for (const auto& component : object->Components) {
            AddLine("auto " + component->FormatterTempString + " = &" + object->FormatterTempString +
                    AddComponentOpen + TypeOf(*component) + ">();");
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
    std::set<std::string> taken = ReservedNames();
    // GenVarName never writes an underscore, so "_<n>" suffixes cannot meet a plain name.
    const auto unique = [&taken](std::string name) {
        if (CppText::IsReservedWord(name)) name += "_";
        if (taken.insert(name).second) return name;
        const std::string stem = name.back() == '_' ? name : name + "_";
        for (int n = 2;; ++n) {
            std::string candidate = stem + std::to_string(n);
            if (taken.insert(candidate).second) return candidate;
        }
    };
    IterateOverNodes([&](SceneObjectNode& object) { object.FormatterTempString = unique(GenVarName(object.Label, true)); },
                     [&](ComponentNode& component, const std::string&) {
                         component.FormatterTempString = unique(GenVarName(component.Label, false));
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

std::vector<std::string> ScriptCodeFormatter::ParentVariables() const {
    std::vector<std::string> parents;
    if (_goList == nullptr) return parents;
    // The list is in pre-order: an object's parent is the latest object one level above it.
    std::vector<std::string> latestAtLevel;
    for (const auto& object : *_goList) {
        const int level = object->Level;
        std::string parent;
        if (level > 0 && static_cast<size_t>(level) <= latestAtLevel.size()) parent = latestAtLevel[level - 1];
        parents.push_back(parent);
        if (level >= 0) {
            latestAtLevel.resize(static_cast<size_t>(level) + 1);
            latestAtLevel[level] = object->FormatterTempString;
        }
    }
    return parents;
}

std::string ScriptCodeFormatter::TypeOf(const ComponentNode& component) {
    return component.QualifiedTypeName.empty() ? component.Label : "::" + component.QualifiedTypeName;
}

std::string ScriptCodeFormatter::ParentLine(const std::string& child, const std::string& parent) {
    return child + "->GetTransform().SetParent(&" + parent + "->GetTransform(), false);";
}

} // namespace Quintaro::HierarchyAnalyzer
