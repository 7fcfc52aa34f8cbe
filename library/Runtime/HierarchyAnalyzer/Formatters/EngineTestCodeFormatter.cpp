#include "library/Runtime/HierarchyAnalyzer/Formatters/EngineTestCodeFormatter.h"

#include "library/Runtime/HierarchyAnalyzer/Formatters/CodeSnippets.h"
#include "library/Runtime/HierarchyAnalyzer/Formatters/CppText.h"
#include "library/Runtime/HierarchyAnalyzer/Formatters/EngineApiTokens.h"
#include "library/Runtime/HierarchyAnalyzer/Formatters/RebuildNodesCode.h"

namespace Quintaro::HierarchyAnalyzer {

using namespace EngineApiTokens;

namespace {

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(first, last - first + 1);
}

// Carriage returns, TABs and spaces removed, then split at line feeds (empty lines kept).
std::vector<std::string> NoteLines(const std::string& notes) {
    std::string text;
    for (char c : notes) {
        if (c != '\r' && c != '\t' && c != ' ') text += c;
    }
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (true) {
        const auto end = text.find('\n', start);
        lines.push_back(Trim(text.substr(start, end == std::string::npos ? std::string::npos : end - start)));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// Members of the fixture base and of GoogleTest's test class.
const std::set<std::string>& FixtureMemberNames() {
    static const std::set<std::string> names = {
        SetUpAttribute, TearDownAttribute, "GetBenchmarkHierarchy", "ExpectWholeHierarchy", "CreateTracked",
        "DestroyTracked", "IsTrackedAlive", "RunFrames", "RegisterFrameTest", "Self", "SetUp", "TearDown",
        "TestBody", "Run", "SetUpTestSuite", "TearDownTestSuite", "SetUpTestCase", "TearDownTestCase",
        "HasFatalFailure", "HasNonfatalFailure", "HasFailure", "IsSkipped", "RecordProperty", "Test",
        "Setup", "GetHarness", "SceneObjectList", "SceneObjectNode", "engine", "std", "Kestrane", "Quintaro"};
    return names;
}

} // namespace

std::string EngineTestCodeFormatter::ClassPrefix(const std::string& notes) {
    return CppText::Identifier(NoteLines(notes)[0]);
}

std::vector<std::string> EngineTestCodeFormatter::TestNames(const std::string& notes) const {
    // A test may not hide the class, a field or a component type that the members name.
    std::set<std::string> taken = FixtureMemberNames();
    taken.insert(ClassPrefix(notes) + "Tests");
    if (_goList != nullptr) {
        for (const auto& object : *_goList) {
            taken.insert(object->FormatterTempString);
            for (const auto& component : object->Components) {
                taken.insert(component->FormatterTempString);
                taken.insert(component->Label);
            }
        }
    }
    const auto lines = NoteLines(notes);
    std::vector<std::string> names;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        std::string name = CppText::Identifier(lines[i]);
        if (name.empty()) name = "Unnamed";
        if (taken.count(name) != 0) {
            const std::string stem = name.back() == '_' ? name : name + "_";
            for (int n = 2; taken.count(name) != 0; ++n) name = stem + std::to_string(n);
        }
        taken.insert(name);
        names.push_back(name);
    }
    return names;
}

std::set<std::string> EngineTestCodeFormatter::ReservedNames() const {
    return FixtureMemberNames();
}

std::string EngineTestCodeFormatter::Format(const SceneObjectList& list) {
    _goList = &list;
    EstablishVariableNames();
    const std::string prefix = ClassPrefix(list.NotesToInclude);
    const auto testNames = TestNames(list.NotesToInclude);
    const std::string root = list.Empty() ? std::string("nullptr") : list[0]->FormatterTempString;

    AddLine(CodeSnippets::UnitTest_TopOfOuterTemplate(prefix));
    GenerateFieldDeclarations();
    AddLine("");
    GenerateSetupMethod();
    AddLine("");
    GenerateTeardownMethod();
    AddLine("");
    // What the tree must hold: the tree the fixture was generated from.
    m_output << RebuildNodesCode().Format(list);
    AddLine("");
    AddLine("");
    for (const auto& name : testNames) {
        AddLine(CodeSnippets::EmptyEngineTest(name, root));
        AddLine("");
    }
    AddLine("\t};");
    AddLine("}");
    return m_output.str();
}

void EngineTestCodeFormatter::GenerateFieldDeclarations() {
    IterateOverNodes(
        [this](SceneObjectNode& object) {
            AddLine(std::string("\t\tprivate: ") + ObjectTypeName + " " + object.FormatterTempString + " = nullptr;");
        },
        [this](ComponentNode& component, const std::string&) {
            AddLine("\t\tprivate: " + TypeOf(component) + "* " + component.FormatterTempString + " = nullptr;");
        });
}

void EngineTestCodeFormatter::GenerateSetupMethod() {
    AddLine(CodeSnippets::EngineTest_TopOfMethod(SetUpAttribute));
    const auto parents = ParentVariables();
    size_t index = 0;
    IterateOverNodes(
        [&](SceneObjectNode& object) {
            AddLine("\t" + object.FormatterTempString + " = " + FixtureNewObjectOpen + CppText::StringLiteral(object.Label) +
                    ");");
            if (!parents[index].empty()) AddLine("\t" + ParentLine(object.FormatterTempString, parents[index]));
            ++index;
        },
        [this](ComponentNode& component, const std::string& objectVariable) {
            AddLine("\t" + component.FormatterTempString + " = &" + objectVariable + AddComponentOpen + TypeOf(component) +
                    ">();");
        });
    AddLine(YieldLine);
    AddLine("}");
    AddLine("");
}

void EngineTestCodeFormatter::GenerateTeardownMethod() {
    AddLine(CodeSnippets::EngineTest_TopOfMethod(TearDownAttribute));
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
