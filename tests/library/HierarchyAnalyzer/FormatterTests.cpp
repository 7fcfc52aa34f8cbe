/*
 * Checks the source and outline text that the hierarchy formatters write, mostly against whole
 * strings or long beginnings and ends, so a moved tab or blank line fails here. Most tests build a
 * flat node list by hand and pass it to Format; the last two start from engine objects, through
 * AnalyzeHierarchy or an AnalyzerComponent. The variable names ScriptCodeFormatter chooses come
 * back in the fixture and builder outputs, which also embed the method that RebuildNodesCode
 * writes. Those names are stored on the nodes, so a list that has been formatted is no longer the
 * same input as a fresh one.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/testing/Harness.h"
#include "game/Cameras/AlwaysFaceCamera.h"
#include "library/Runtime/HierarchyAnalyzer/AnalyzerComponent.h"
#include "library/Runtime/HierarchyAnalyzer/HierarchyAnalyzer.h"
#include "library/Runtime/Lenses/AlwaysFaceCamera.h"
#include "library/Runtime/HierarchyAnalyzer/Formatters/BuilderValidatorCode.h"
#include "library/Runtime/HierarchyAnalyzer/Formatters/CppText.h"
#include "library/Runtime/HierarchyAnalyzer/Formatters/EngineTestCodeFormatter.h"
#include "library/Runtime/HierarchyAnalyzer/Formatters/MindmapFormatter.h"
#include "library/Runtime/HierarchyAnalyzer/Formatters/RebuildNodesCode.h"
#include "library/Runtime/HierarchyAnalyzer/Formatters/ScriptCodeFormatter.h"

#include <gtest/gtest.h>

namespace {

using namespace Quintaro::HierarchyAnalyzer;

// Root (BoxCollider, Rotator script) with one child "Realtime Light" (Light).
SceneObjectList SmallTree(const std::string& notes = "") {
    // The tree is a flat list in pre-order: depth is held only in Level, and a node's parent is
    // worked out from the nodes before it.
    SceneObjectList list;
    auto root = std::make_shared<SceneObjectNode>();
    root->Label = "Root";
    // AddComponentNode returns the object node, not the new component, which is what lets the
    // calls chain.
    root->AddComponentNode("BoxCollider", false).AddComponentNode("Rotator", true);
    list.Add(root);
    auto light = std::make_shared<SceneObjectNode>();
    light->Label = "Realtime Light";
    // Level has to be set before the component is added, because a component takes its level from
    // its object at that moment. Here 1 gives the Light level 2, the two tabs in front of [Light]
    // in the mindmap.
    light->Level = 1;
    light->AddComponentNode("Light", false);
    list.Add(light);
    // The notes travel with the list. The builder and fixture formatters read class and test names
    // from them; the mindmap ignores them.
    list.NotesToInclude = notes;
    return list;
}

// A label is stripped to its ASCII letters and digits, its first letter is lowered, and go
// (object) or comp (component) is put in front. "Realtime Light" becomes RealtimeLight, then
// realtimeLight, then gorealtimeLight.
TEST(GenVarName, CleansLowersAndPrefixes) {
    struct Case {
        const char* label;
        const char* object;
        const char* component;
    };
    // The edge cases lie in the last four rows. A leading digit may stay, since the prefix already
    // makes the name valid. A label with nothing usable falls back to the prefix itself, giving
    // gogo or compcomp. The accented letter is dropped, not transliterated.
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
    // One tab is written per level, and a component sits one level below its object. Script
    // components are tagged Behaviour with a .cpp file name; others show only their type.
    EXPECT_EQ(MindmapFormatter().Format(SmallTree()),
              "[GameObject] \"Root\"\n"
              "\t[BoxCollider]\n"
              "\t[Behaviour] Rotator.cpp\n"
              "\t[GameObject] \"Realtime Light\"\n"
              "\t\t[Light]\n");
    EXPECT_EQ(MindmapFormatter().Format(SceneObjectList{}), "");
    // A negative level means no indentation, so it must not reach a string repeat count, where it
    // would turn into a huge unsigned number.
    EXPECT_EQ(MindmapFormatter::IndentToLevel(-1, "x"), "x");
}

TEST(ScriptCodeFormatter, CreatesObjectsUnderTheirParentsAndNamesNodes) {
    // The list is const, yet Format can still store names on its nodes: the list holds shared
    // pointers, and its constness does not extend to what they point at.
    const auto list = SmallTree();
    EXPECT_EQ(ScriptCodeFormatter().Format(list),
              "auto goroot = &engine::CreateObject(\"Root\");\n"
              "auto compboxCollider = &goroot->AddComponent<BoxCollider>();\n"
              "auto comprotator = &goroot->AddComponent<Rotator>();\n"
              "\n"
              "auto gorealtimeLight = &engine::CreateObject(\"Realtime Light\");\n"
              "gorealtimeLight->GetTransform().SetParent(&goroot->GetTransform(), false);\n"
              "auto complight = &gorealtimeLight->AddComponent<Light>();\n"
              "\n");
    EXPECT_EQ(list[1]->FormatterTempString, "gorealtimeLight"); // names stay on the nodes
}

// Object "A" (level 0) > "To" (1) > "A" (2), then "To" (1) again; components L, L, Camera.
SceneObjectList RepeatedNames() {
    SceneObjectList list;
    // Returns the shared pointer so that components can be added after the node is already in the
    // list; both refer to the same node.
    const auto add = [&](const char* label, int level) {
        auto node = std::make_shared<SceneObjectNode>();
        node->Label = label;
        node->Level = level;
        list.Add(node);
        return node;
    };
    // The labels are picked to collide with C++ words once prefixed: comp + l is compl, the
    // alternative spelling of ~, and go + to is goto.
    add("A", 0)->AddComponentNode("L", true).AddComponentNode("L", true);
    add("To", 1);
    add("A", 2)->AddComponentNode("Camera", false);
    add("To", 1)->AddComponentNode("Camera", false);
    return list;
}

// A reserved word gets a trailing underscore, and a repeated name gets a number from 2 upwards.
// The second "To" becomes goto_2 and not goto__2, because the number alone already stops it being
// a keyword. The levels run 0, 1, 2, 1, so the last object goes back under goa, the nearest
// earlier node one level up, and not under goa_2 just before it.
TEST(ScriptCodeFormatter, NamesAreDeclaredOnceAndNeverReservedWords) {
    const auto list = RepeatedNames();
    EXPECT_EQ(ScriptCodeFormatter().Format(list),
              "auto goa = &engine::CreateObject(\"A\");\n"
              "auto compl_ = &goa->AddComponent<L>();\n"
              "auto compl_2 = &goa->AddComponent<L>();\n"
              "\n"
              "auto goto_ = &engine::CreateObject(\"To\");\n"
              "goto_->GetTransform().SetParent(&goa->GetTransform(), false);\n"
              "\n"
              "auto goa_2 = &engine::CreateObject(\"A\");\n"
              "goa_2->GetTransform().SetParent(&goto_->GetTransform(), false);\n"
              "auto compcamera = &goa_2->AddComponent<Camera>();\n"
              "\n"
              "auto goto_2 = &engine::CreateObject(\"To\");\n"
              "goto_2->GetTransform().SetParent(&goa->GetTransform(), false);\n"
              "auto compcamera_2 = &goto_2->AddComponent<Camera>();\n"
              "\n");
}

TEST(CppText, LiteralsHoldTheSameBytesAndNamesAreValid) {
    struct Literal {
        // A std::string and not a char pointer, because one case contains a NUL byte in the middle
        // and a C string would end there.
        std::string text;
        const char* literal;
    };
    // Control bytes are written as octal escapes of exactly three digits. C++ reads at most three
    // octal digits, so NUL followed by the character 1 is written \0001 and reads back as two
    // characters; a shorter \0 would merge with the 1, and a hex escape has no length limit.
    // Well-formed UTF-8 is kept as it is, while the lone byte 0xE9 is not valid UTF-8 and becomes
    // \351 (3*64 + 5*8 + 1 = 233).
    const Literal literals[] = {
        {"Plain Name", "\"Plain Name\""},
        {"Say \"hi\"", "\"Say \\\"hi\\\"\""},
        {"C:\\new", "\"C:\\\\new\""},
        {"two\nlines\tand\rreturn", "\"two\\nlines\\tand\\rreturn\""},
        {std::string("nul\0", 4) + "1", "\"nul\\0001\""},
        {"bell\x07\x7f", "\"bell\\007\\177\""},
        {"Blob \xc3\xa9 \xf0\x9f\x90\x8d", "\"Blob \xc3\xa9 \xf0\x9f\x90\x8d\""}, // UTF-8 kept
        {"bad \xe9 byte", "\"bad \\351 byte\""},
    };
    for (const auto& c : literals) EXPECT_EQ(CppText::StringLiteral(c.text), c.literal) << c.text;

    struct Name {
        const char* text;
        const char* name;
    };
    // Unlike GenVarName there is no prefix to lean on and the case is kept, so a leading digit or
    // underscore gets a T in front. Double underscores, which C++ reserves, shrink to one, and
    // keywords, including alternative tokens such as bitor, get a trailing underscore. Text with
    // nothing usable gives an empty string, so callers must cope with that.
    const Name names[] = {{"My Thing", "MyThing"}, {" Thing ", "Thing"},   {"3D Root", "T3DRoot"}, {"_Hidden", "T_Hidden"},
                          {"a__b", "a_b"},         {"class", "class_"},    {"bitor", "bitor_"},    {"#!", ""},
                          {"Caf\xc3\xa9", "Caf"}};
    for (const auto& c : names) EXPECT_EQ(CppText::Identifier(c.text), c.name) << c.text;
}

TEST(ScriptCodeFormatter, OnlyTheFirstNodeDecidesWhetherToName) {
    auto list = SmallTree();
    // A name on the first node tells Format that naming has been done, so it uses what the nodes
    // carry and skips the naming pass for the whole list. Naming only some nodes by hand therefore
    // leaves the others empty.
    list[0]->FormatterTempString = "theRoot";
    const std::string text = ScriptCodeFormatter().Format(list);
    EXPECT_EQ(text.substr(0, text.find('\n')), "auto theRoot = &engine::CreateObject(\"Root\");");
    EXPECT_EQ(list[1]->FormatterTempString, ""); // not named, though it carries no name

    // A formatter serves one output: a second Format appends.
    ScriptCodeFormatter once;
    // The first call leaves names on these nodes, so the second call reuses them and writes
    // identical text after the first. The variable first is its own copy and does not grow with
    // the formatter's buffer.
    const auto fresh = SmallTree();
    const std::string first = once.Format(fresh);
    EXPECT_EQ(once.Format(fresh), first + first);
}

TEST(RebuildNodesCode, WritesBenchmarkMethod) {
    // The generated code adds the previous node whenever a new one begins, and the last one after
    // the final block. The first Add therefore passes the initial nullptr, which is harmless only
    // because the list's Add ignores null.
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
    // With no nodes the method is still complete: its single Add receives nullptr, so the
    // generated method returns an empty list.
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
    auto child = std::make_shared<SceneObjectNode>();
    child->Label = "Eye";
    child->Level = 1;
    list.Add(child);
    // The first line names the class, cleaned and given the ending Tests; later lines each name a
    // test. The input mixes CRLF and LF, a blank line and stray spaces on purpose: blank lines
    // yield no test and spaces are removed. Light becomes Light_2 because a component type of that
    // name is used in the fixture, and the repeated TestCase_One becomes TestCase_One_2.
    list.NotesToInclude = "My Class\r\nTestCase_One\r\n\r\n Test Case_Two \r\nLight\nTestCase_One\n";
    const std::string text = EngineTestCodeFormatter().Format(list);
    // Objects and components become fields, not locals as in the plain script output, so that
    // set-up, the tests and tear-down can share them. Tear-down destroys only the objects;
    // component pointers are just reset, since components go with their object.
    const std::string expectedStart =
        "#include <gtest/gtest.h>\n"
        "#include \"engine/core/Routine.h\"\n"
        "#include \"game/HierarchyBuilders/GeneratedCodePrelude.h\"\n"
        "#include \"game/HierarchyBuilders/GeneratedFixture.h\"\n"
        "\n"
        "namespace Quintaro::Tests {\n"
        "\tclass MyClassTests : public Kestrane::HierarchyBuilders::GeneratedFixture<MyClassTests>\n"
        "\t{\n"
        "\t\tprivate: engine::GameObject* gohero = nullptr;\n"
        "\t\tprivate: Light* complight = nullptr;\n"
        "\t\tprivate: engine::GameObject* goeye = nullptr;\n"
        "\n"
        "KESTRANE_FRAME_SET_UP()\n"
        "engine::Routine FrameSetUp() override\n"
        "{\n"
        "\tgohero = CreateTracked(\"Hero\");\n"
        "\tcomplight = &gohero->AddComponent<Light>();\n"
        "\tgoeye = CreateTracked(\"Eye\");\n"
        "\tgoeye->GetTransform().SetParent(&gohero->GetTransform(), false);\n"
        "\tco_await engine::NextFrame();\n"
        "}\n"
        "\n"
        "\n"
        "KESTRANE_FRAME_TEAR_DOWN()\n"
        "engine::Routine FrameTearDown() override\n"
        "{\n"
        "\tDestroyTracked(gohero);\n"
        "\tgohero = nullptr;\n"
        "\tcomplight = nullptr;\n"
        "\tDestroyTracked(goeye);\n"
        "\tgoeye = nullptr;\n"
        "\tco_await engine::NextFrame();\n"
        "}\n"
        "\n"
        "\n"
        "SceneObjectList GetBenchmarkHierarchy() override\n";
    // Only the beginning and the end are compared. The benchmark method between them has its own
    // exact check in the RebuildNodesCode test.
    EXPECT_EQ(text.substr(0, expectedStart.size()), expectedStart);
    // Test names are valid and distinct, and never hide a component type.
    const std::string expectedEnd =
        "KESTRANE_FRAME_TEST(TestCase_One)\n"
        "engine::Routine TestCase_One()\n"
        "{\n"
        "\tExpectWholeHierarchy(gohero);\n"
        "\tco_await engine::NextFrame();\n"
        "}\n"
        "\n"
        "\n"
        "KESTRANE_FRAME_TEST(TestCase_Two)\n"
        "engine::Routine TestCase_Two()\n"
        "{\n"
        "\tExpectWholeHierarchy(gohero);\n"
        "\tco_await engine::NextFrame();\n"
        "}\n"
        "\n"
        "\n"
        "KESTRANE_FRAME_TEST(Light_2)\n"
        "engine::Routine Light_2()\n"
        "{\n"
        "\tExpectWholeHierarchy(gohero);\n"
        "\tco_await engine::NextFrame();\n"
        "}\n"
        "\n"
        "\n"
        "KESTRANE_FRAME_TEST(TestCase_One_2)\n"
        "engine::Routine TestCase_One_2()\n"
        "{\n"
        "\tExpectWholeHierarchy(gohero);\n"
        "\tco_await engine::NextFrame();\n"
        "}\n"
        "\n"
        "\n"
        "\t};\n"
        "}\n";
    // Must stop the test on failure: with a shorter text the unsigned subtraction below would wrap
    // around and substr would throw.
    ASSERT_GE(text.size(), expectedEnd.size());
    EXPECT_EQ(text.substr(text.size() - expectedEnd.size()), expectedEnd);
}

// Without notes the class name is just the ending Tests, and no test is generated. Set-up keeps
// its co_await even with nothing to create; that keyword is what makes the function a coroutine.
TEST(EngineTestCodeFormatter, EmptyNotesAndEmptyList) {
    const std::string text = EngineTestCodeFormatter().Format(SceneObjectList{});
    EXPECT_NE(text.find("\tclass Tests : public Kestrane::HierarchyBuilders::GeneratedFixture<Tests>\n"), std::string::npos);
    EXPECT_EQ(text.find("KESTRANE_FRAME_TEST"), std::string::npos);
    EXPECT_NE(text.find("engine::Routine FrameSetUp() override\n{\n\tco_await engine::NextFrame();\n}\n"), std::string::npos);
}

TEST(BuilderValidatorCode, WritesBuilderClassThatKeepsTheRootNameAndParents) {
    auto list = SmallTree(" Thing ");
    const std::string text = BuilderValidatorCode().Format(list);
    // The notes " Thing " are cleaned to Thing and joined with Builder. The object code in the
    // middle is the ScriptCodeFormatter output, so a change to that format shows up here too.
    // After it the root gets its own label as its name again and is placed under the builder's
    // transform.
    const std::string expectedStart =
        "#include \"game/HierarchyBuilders/GeneratedCodePrelude.h\"\n"
        "using namespace Quintaro::HierarchyBuilders;\n"
        "\n"
        "namespace Quintaro::Generators\n"
        "{\n"
        "\tstruct ThingBuilder : AbstractHierarchyBuilder\n"
        "{\n"
        "\n"
        "\tvoid BuildHierarchy() override\n"
        "\t{\n"
        "auto goroot = &engine::CreateObject(\"Root\");\n"
        "auto compboxCollider = &goroot->AddComponent<BoxCollider>();\n"
        "auto comprotator = &goroot->AddComponent<Rotator>();\n"
        "\n"
        "auto gorealtimeLight = &engine::CreateObject(\"Realtime Light\");\n"
        "gorealtimeLight->GetTransform().SetParent(&goroot->GetTransform(), false);\n"
        "auto complight = &gorealtimeLight->AddComponent<Light>();\n"
        "\n"
        "\n"
        "goroot->SetName(\"Root\"); _buildNumber++;\n"
        "goroot->GetTransform().SetParent(&GetTransform(), false);\n"
        "\n"
        "}\n"
        "\n"
        "SceneObjectList GetBenchmarkHierarchy() override\n";
    EXPECT_EQ(text.substr(0, expectedStart.size()), expectedStart);
    const std::string expectedEnd = "\treturn objectList;\n}\n\n\t};\n}\n";
    EXPECT_EQ(text.substr(text.size() - expectedEnd.size()), expectedEnd);

    // The quote is dropped and the lower-case m stays, as CppText::Identifier cleans without
    // changing case.
    list.NotesToInclude = "my\"thing";
    EXPECT_NE(BuilderValidatorCode().Format(list).find("\tstruct mythingBuilder : AbstractHierarchyBuilder\n"), std::string::npos);
}

// Two component types may share a short name: the label stays short, the source names the type.
TEST(ScriptCodeFormatter, NamesAnalysedComponentsByTheirFullType) {
    engine::testing::Harness h;
    h.GetWorld().SetAuthoringMode(true);
    auto& root = engine::CreateObject("Billboards");
    root.AddComponent<Kestrane::Cameras::AlwaysFaceCamera>();
    root.AddComponent<Quintaro::Lenses::AlwaysFaceCamera>();
    // Analysed nodes know the full type as well as the label; hand-built ones have only the label,
    // which is why the other tests expect AddComponent<Light>. The leading :: makes lookup start
    // at the global namespace, so a namespace around the generated code cannot redirect it.
    // Variable names still come from the short label, hence the _2.
    const auto list = HierarchyAnalyzer::AnalyzeHierarchy(&root);
    EXPECT_EQ(list[0]->Components[0]->Label, "AlwaysFaceCamera");
    EXPECT_EQ(ScriptCodeFormatter().Format(list),
              "auto gobillboards = &engine::CreateObject(\"Billboards\");\n"
              "auto compalwaysFaceCamera = &gobillboards->AddComponent<::Kestrane::Cameras::AlwaysFaceCamera>();\n"
              "auto compalwaysFaceCamera_2 = &gobillboards->AddComponent<::Quintaro::Lenses::AlwaysFaceCamera>();\n"
              "\n");
}

TEST(AnalyzerComponent, GeneratesChosenStyleAndNotesTemplates) {
    engine::testing::Harness h;
    h.GetWorld().SetAuthoringMode(true);
    auto& root = engine::CreateObject("Root");
    root.AddComponent<engine::BoxCollider>();
    auto& analyzer = root.AddComponent<AnalyzerComponent>();

    // No style has been chosen yet. CreateOutput stores the text in Output, while GenerateOutput
    // returns it; a style number outside the enum gets the same message as the unset one.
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
    // Styles that use notes get a template the user can edit; the others get a remark that notes
    // are ignored. A value with no enumerator is shown by its number, as with 9.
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
    // Needed before CreateOutput, because NotesToInclude still holds the remark from the last case
    // above. The template then serves as real input: its first line becomes the class and its last
    // line a test.
    analyzer.UpdateNotesField();
    analyzer.CreateOutput();
    EXPECT_NE(analyzer.Output.find("\tclass TestClassNameTests : "), std::string::npos);
    EXPECT_NE(analyzer.Output.find("KESTRANE_FRAME_TEST(TestCase_TwoMethodName)\nengine::Routine TestCase_TwoMethodName()\n"),
              std::string::npos);
}

} // namespace
