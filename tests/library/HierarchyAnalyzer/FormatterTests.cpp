#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/testing/Harness.h"
#include "library/Runtime/HierarchyAnalyzer/AnalyzerComponent.h"
#include "library/Runtime/HierarchyAnalyzer/Formatters/BuilderValidatorCode.h"
#include "library/Runtime/HierarchyAnalyzer/Formatters/EngineTestCodeFormatter.h"
#include "library/Runtime/HierarchyAnalyzer/Formatters/MindmapFormatter.h"
#include "library/Runtime/HierarchyAnalyzer/Formatters/RebuildNodesCode.h"
#include "library/Runtime/HierarchyAnalyzer/Formatters/ScriptCodeFormatter.h"

#include <gtest/gtest.h>

namespace {

using namespace Quintaro::HierarchyAnalyzer;

// Root (BoxCollider, Rotator script) with one child "Realtime Light" (Light).
SceneObjectList SmallTree(const std::string& notes = "") {
    SceneObjectList list;
    auto root = std::make_shared<SceneObjectNode>();
    root->Label = "Root";
    root->AddComponentNode("BoxCollider", false).AddComponentNode("Rotator", true);
    list.Add(root);
    auto light = std::make_shared<SceneObjectNode>();
    light->Label = "Realtime Light";
    light->Level = 1;
    light->AddComponentNode("Light", false);
    list.Add(light);
    list.NotesToInclude = notes;
    return list;
}

TEST(GenVarName, CleansLowersAndPrefixes) {
    struct Case {
        const char* label;
        const char* object;
        const char* component;
    };
    const Case cases[] = {{"Realtime Light", "gorealtimeLight", "comprealtimeLight"},
                          {"CapsuleCollider", "gocapsuleCollider", "compcapsuleCollider"},
                          {"3D Root", "go3DRoot", "comp3DRoot"},
                          {"", "gogo", "compcomp"},
                          {"#-!", "gogo", "compcomp"},
                          {"Blob é 1", "goblob1", "compblob1"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ScriptCodeFormatter::GenVarName(c.label, true), c.object) << c.label;
        EXPECT_EQ(ScriptCodeFormatter::GenVarName(c.label, false), c.component) << c.label;
    }
}

TEST(MindmapFormatter, IndentsByLevelAndTagsScripts) {
    EXPECT_EQ(MindmapFormatter().Format(SmallTree()),
              "[GameObject] \"Root\"\n"
              "\t[BoxCollider]\n"
              "\t[Behaviour] Rotator.cpp\n"
              "\t[GameObject] \"Realtime Light\"\n"
              "\t\t[Light]\n");
    EXPECT_EQ(MindmapFormatter().Format(SceneObjectList{}), "");
    EXPECT_EQ(MindmapFormatter::IndentToLevel(-1, "x"), "x");
}

TEST(ScriptCodeFormatter, CreatesObjectsSideBySideAndNamesNodes) {
    const auto list = SmallTree();
    EXPECT_EQ(ScriptCodeFormatter().Format(list),
              "auto goroot = &engine::CreateObject(\"Root\");\n"
              "auto compboxCollider = &goroot->AddComponent<BoxCollider>();\n"
              "auto comprotator = &goroot->AddComponent<Rotator>();\n"
              "\n"
              "auto gorealtimeLight = &engine::CreateObject(\"Realtime Light\");\n"
              "auto complight = &gorealtimeLight->AddComponent<Light>();\n"
              "\n");
    EXPECT_EQ(list[1]->FormatterTempString, "gorealtimeLight"); // names stay on the nodes
}

TEST(ScriptCodeFormatter, OnlyTheFirstNodeDecidesWhetherToName) {
    auto list = SmallTree();
    list[0]->FormatterTempString = "theRoot";
    const std::string text = ScriptCodeFormatter().Format(list);
    EXPECT_EQ(text.substr(0, text.find('\n')), "auto theRoot = &engine::CreateObject(\"Root\");");
    EXPECT_EQ(list[1]->FormatterTempString, ""); // not named, though it carries no name

    // A formatter serves one output: a second Format appends.
    ScriptCodeFormatter once;
    const auto fresh = SmallTree();
    const std::string first = once.Format(fresh);
    EXPECT_EQ(once.Format(fresh), first + first);
}

TEST(RebuildNodesCode, WritesBenchmarkMethod) {
    EXPECT_EQ(RebuildNodesCode().Format(SmallTree()),
              "SceneObjectList GetBenchmarkHierarchy() override\n"
              "{\n"
              "\tSceneObjectList objectList;\n"
              "\tstd::shared_ptr<SceneObjectNode> goNode = nullptr;\n"
              "\n"
              "\n"
              "objectList.Add(goNode);\n"
              "\n"
              "\tgoNode = std::make_shared<SceneObjectNode>(); {\n"
              "\t    goNode->Label = \"Root\";\n"
              "\t    goNode->Level = 0;\n"
              "\t};\n"
              "\tgoNode->AddComponentNode(\"BoxCollider\", /*isScriptComponent:*/ false);\n"
              "\tgoNode->AddComponentNode(\"Rotator\", /*isScriptComponent:*/ true);\n"
              "objectList.Add(goNode);\n"
              "\n"
              "\tgoNode = std::make_shared<SceneObjectNode>(); {\n"
              "\t    goNode->Label = \"Realtime Light\";\n"
              "\t    goNode->Level = 1;\n"
              "\t};\n"
              "\tgoNode->AddComponentNode(\"Light\", /*isScriptComponent:*/ false);\n"
              "\n"
              "\tobjectList.Add(goNode);\n"
              "\treturn objectList;\n"
              "}\n");
    EXPECT_EQ(RebuildNodesCode().Format(SceneObjectList{}),
              "SceneObjectList GetBenchmarkHierarchy() override\n{\n\tSceneObjectList objectList;\n"
              "\tstd::shared_ptr<SceneObjectNode> goNode = nullptr;\n\n\n\n"
              "\tobjectList.Add(goNode);\n\treturn objectList;\n}\n");
}

TEST(EngineTestCodeFormatter, WritesFixtureWithTestsFromNotes) {
    SceneObjectList list;
    auto root = std::make_shared<SceneObjectNode>();
    root->Label = "Hero";
    root->AddComponentNode("Light", false);
    list.Add(root);
    list.NotesToInclude = "My Class\r\nTestCase_One\r\n\r\n Test Case_Two \r\n";
    EXPECT_EQ(EngineTestCodeFormatter().Format(list),
              "#include <gtest/gtest.h>\n"
              "#include \"engine/core/Routine.h\"\n"
              "#include \"game/HierarchyBuilders/GeneratedCodePrelude.h\"\n"
              "#include \"engine/testing/Harness.h\"\n"
              "\n"
              "namespace Quintaro::Tests {\n"
              "\tclass MyClassTests\n"
              "\t{\n"
              "\t\tprivate: engine::GameObject* gohero;\n"
              "\t\tprivate: Light* complight;\n"
              "\n"
              "// [SetUp]\n"
              "public: engine::Routine SetUp()\n"
              "{\n"
              "\tgohero = &engine::CreateObject(\"Hero\");\n"
              "\tcomplight = &gohero->AddComponent<Light>();\n"
              "\tco_await engine::NextFrame();\n"
              "}\n"
              "\n"
              "\n"
              "// [TearDown]\n"
              "public: engine::Routine TearDown()\n"
              "{\n"
              "\tengine::DestroyImmediate(*gohero);\n"
              "\tgohero = nullptr;\n"
              "\tcomplight = nullptr;\n"
              "\tco_await engine::NextFrame();\n"
              "}\n"
              "\n"
              "\n"
              "// [Test]\n"
              "public: engine::Routine TestCase_One()\n"
              "{\n"
              "\tthrow engine::NotImplementedException(\"\");\n"
              "\tco_await engine::NextFrame();\n"
              "}\n"
              "\n"
              "\n"
              "// [Test]\n"
              "public: engine::Routine TestCase_Two()\n"
              "{\n"
              "\tthrow engine::NotImplementedException(\"\");\n"
              "\tco_await engine::NextFrame();\n"
              "}\n"
              "\n"
              "\n"
              "\t};\n"
              "}\n");
}

TEST(EngineTestCodeFormatter, EmptyNotesAndEmptyList) {
    const std::string text = EngineTestCodeFormatter().Format(SceneObjectList{});
    EXPECT_NE(text.find("\tclass Tests\n"), std::string::npos);
    EXPECT_EQ(text.find("// [Test]"), std::string::npos);
    EXPECT_NE(text.find("public: engine::Routine SetUp()\n{\n\tco_await engine::NextFrame();\n}\n"), std::string::npos);
}

TEST(BuilderValidatorCode, WritesBuilderClassWithRenameParentAndBenchmark) {
    auto list = SmallTree(" Thing ");
    const std::string text = BuilderValidatorCode().Format(list);
    const std::string expectedStart =
        "#include \"game/HierarchyBuilders/GeneratedCodePrelude.h\"\n"
        "using namespace Quintaro::HierarchyBuilders;\n"
        "\n"
        "namespace Quintaro::Generators\n"
        "{\n"
        "\tstruct  Thing Builder : AbstractHierarchyBuilder\n"
        "{\n"
        "\n"
        "\tvoid BuildHierarchy() override\n"
        "\t{\n"
        "auto goroot = &engine::CreateObject(\"Root\");\n"
        "auto compboxCollider = &goroot->AddComponent<BoxCollider>();\n"
        "auto comprotator = &goroot->AddComponent<Rotator>();\n"
        "\n"
        "auto gorealtimeLight = &engine::CreateObject(\"Realtime Light\");\n"
        "auto complight = &gorealtimeLight->AddComponent<Light>();\n"
        "\n"
        "\n"
        "goroot->SetName(engine::Format(\"Freshly Built  Thing  #{0}\", _buildNumber++));\n"
        "goroot->GetTransform().SetParent(&GetTransform(), false);\n"
        "\n"
        "}\n"
        "\n"
        "SceneObjectList GetBenchmarkHierarchy() override\n";
    EXPECT_EQ(text.substr(0, expectedStart.size()), expectedStart);
    const std::string expectedEnd = "\treturn objectList;\n}\n\n\t};\n}\n";
    EXPECT_EQ(text.substr(text.size() - expectedEnd.size()), expectedEnd);
}

TEST(AnalyzerComponent, GeneratesChosenStyleAndNotesTemplates) {
    engine::testing::Harness h;
    h.GetWorld().SetAuthoringMode(true);
    auto& root = engine::CreateObject("Root");
    root.AddComponent<engine::BoxCollider>();
    auto& analyzer = root.AddComponent<AnalyzerComponent>();

    analyzer.CreateOutput();
    EXPECT_EQ(analyzer.Output, "[ Invalid OutputStyle. ]");
    analyzer.OutputStyle = static_cast<FormatterTypes>(42);
    EXPECT_EQ(analyzer.GenerateOutput(), "[ Invalid OutputStyle. ]");

    analyzer.OutputStyle = FormatterTypes::MindmapText;
    analyzer.CreateOutput();
    EXPECT_EQ(analyzer.Output, "[GameObject] \"Root\"\n\t[BoxCollider]\n"); // itself not listed

    struct Case {
        FormatterTypes type;
        const char* notes;
    };
    const Case cases[] = {
        {FormatterTypes::BuilderValidatorCode, "NameOfTheThing"},
        {FormatterTypes::EngineTestCode, "TestClassName\nTestCase_OneMethodName\nTestCase_TwoMethodName"},
        {FormatterTypes::MindmapText, "[ These notes are ignored in the MindmapText formatter ]"},
        {FormatterTypes::Invalid, "[ These notes are ignored in the Invalid formatter ]"},
        {static_cast<FormatterTypes>(9), "[ These notes are ignored in the 9 formatter ]"},
    };
    for (const auto& c : cases) {
        analyzer.OutputStyle = c.type;
        analyzer.UpdateNotesField();
        EXPECT_EQ(analyzer.NotesToInclude, c.notes);
    }

    analyzer.OutputStyle = FormatterTypes::EngineTestCode;
    analyzer.UpdateNotesField();
    analyzer.CreateOutput();
    EXPECT_NE(analyzer.Output.find("\tclass TestClassNameTests\n"), std::string::npos);
    EXPECT_NE(analyzer.Output.find("public: engine::Routine TestCase_TwoMethodName()\n"), std::string::npos);
}

} // namespace
