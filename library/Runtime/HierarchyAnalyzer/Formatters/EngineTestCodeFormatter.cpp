#include "library/Runtime/HierarchyAnalyzer/Formatters/EngineTestCodeFormatter.h"

#include "library/Runtime/HierarchyAnalyzer/Formatters/CodeSnippets.h"
#include "library/Runtime/HierarchyAnalyzer/Formatters/EngineApiTokens.h"

#include <vector>

namespace Quintaro::HierarchyAnalyzer {

using namespace EngineApiTokens;

namespace {

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(first, last - first + 1);
}

// Line feeds split; empty lines are kept.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (true) {
        const auto end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

} // namespace

std::string EngineTestCodeFormatter::Format(const SceneObjectList& list) {
    _goList = &list;
    std::string notes;
    for (char c : list.NotesToInclude) {
        if (c != '\r' && c != '\t' && c != ' ') notes += c;
    }
    const auto lines = SplitLines(notes);
    const std::string prefix = Trim(lines[0]);
    std::vector<std::string> testNames;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string name = Trim(lines[i]);
        if (!name.empty()) testNames.push_back(name);
    }

    EstablishVariableNames();
    AddLine(CodeSnippets::UnitTest_TopOfOuterTemplate(prefix));
    GenerateFieldDeclarations();
    AddLine("");
    GenerateSetupMethod();
    AddLine("");
    GenerateTeardownMethod();
    AddLine("");
    for (const auto& name : testNames) {
        AddLine(CodeSnippets::EmptyEngineTest(name));
        AddLine("");
    }
    AddLine("\t};");
    AddLine("}");
    return m_output.str();
}

void EngineTestCodeFormatter::GenerateFieldDeclarations() {
    IterateOverNodes(
        [this](SceneObjectNode& object) {
            AddLine(std::string("\t\tprivate: ") + ObjectTypeName + " " + object.FormatterTempString + ";");
        },
        [this](ComponentNode& component, const std::string&) {
            AddLine("\t\tprivate: " + component.Label + "* " + component.FormatterTempString + ";");
        });
}

void EngineTestCodeFormatter::GenerateSetupMethod() {
    AddLine(std::string("// [") + SetUpAttribute + "]");
    AddLine(std::string("public: ") + RoutineReturnType + " " + SetUpAttribute + "()");
    AddLine("{");
    IterateOverNodes(
        [this](SceneObjectNode& object) {
            AddLine("\t" + object.FormatterTempString + " = " + NewObjectOpen + "\"" + object.Label + "\");");
        },
        [this](ComponentNode& component, const std::string& objectVariable) {
            AddLine("\t" + component.FormatterTempString + " = &" + objectVariable + AddComponentOpen +
                    component.Label + ">();");
        });
    AddLine(YieldLine);
    AddLine("}");
    AddLine("");
}

void EngineTestCodeFormatter::GenerateTeardownMethod() {
    AddLine(std::string("// [") + TearDownAttribute + "]");
    AddLine(std::string("public: ") + RoutineReturnType + " " + TearDownAttribute + "()");
    AddLine("{");
    IterateOverNodes(
        [this](SceneObjectNode& object) {
            AddLine("\t" + std::string(DestroyOpen) + object.FormatterTempString + ");");
            AddLine("\t" + object.FormatterTempString + " = nullptr;");
        },
        [this](ComponentNode& component, const std::string&) {
            AddLine("\t" + component.FormatterTempString + " = nullptr;");
        });
    AddLine(YieldLine);
    AddLine("}");
    AddLine("");
}

} // namespace Quintaro::HierarchyAnalyzer
