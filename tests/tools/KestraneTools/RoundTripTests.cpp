// Every shipped root object (and each hierarchy builder's tree) taken through the tool as a
// content author would: its outline, a generated builder and a generated test fixture written by
// kestrane-tools; all of them compiled into one program; the builders run and their trees
// analysed again; the fixtures run as GoogleTest tests.
#include "tests/tools/KestraneTools/ToolProcess.h"

#include "content/Content.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/render/Light.h"
#include "game/HierarchyBuilders/HierarchyToolActions.h"
#include "library/Runtime/HierarchyAnalyzer/Formatters/MindmapFormatter.h"
#include "library/Runtime/HierarchyAnalyzer/HierarchyAnalyzer.h"

#include <gtest/gtest.h>

#include <cxxabi.h>
#include <future>
#include <map>
#include <set>
#include <sstream>

// A component whose short name makes the variable "compl" (an alternative token); outside the
// anonymous namespace so that generated source can name it.
namespace AwkwardTypes {
// The generated program does not include this source file, so the test writes the same definition
// into AwkwardTypes.h. Keep the two in step, namespace included.
struct L final : engine::Behaviour {};
} // namespace AwkwardTypes

namespace {

namespace fs = std::filesystem;
using namespace kestrane_tools_tests;
using Kestrane::HierarchyBuilders::HierarchyToolActions;

// Links one tree to its generated files. ShippedRoots fills Source and Id; the test fills Outline
// later, and an empty Outline means the tree is not compared with the tool's own outline.
struct Root {
    std::vector<std::string> Source; // the tool arguments that name the tree
    std::string Id;                  // R<n>: the builder's and the fixture's name
    std::string Outline;             // the tool's outline of it
};

std::string FullTypeName(const engine::Component& component) {
    int status = 0;
    // typeid on a reference to a polymorphic object gives its dynamic type. The demangled buffer
    // is allocated with malloc, so it is copied into the string before being freed; if demangling
    // fails, the raw name is used.
    char* demangled = abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled != nullptr) ? demangled : typeid(component).name();
    std::free(demangled);
    return name;
}

// Walks the tree depth first. Entries are keyed by short name, so a type met many times takes up
// one entry.
void CollectTypes(const engine::GameObject& object, std::map<std::string, std::string>& types) {
    for (const auto* component : object.GetAllComponents()) types[component->TypeName()] = FullTypeName(*component);
    const auto& t = object.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) CollectTypes(t.GetChild(i).GetGameObject(), types);
}

// Every root of every registered scene and every builder's tree, with the component types in
// them (short name to full name).
std::vector<Root> ShippedRoots(std::map<std::string, std::string>& types) {
    std::vector<Root> roots;
    // Registration has to come first, since the loop below asks which scenes are registered. It
    // stops at the first unregistered index, so build indices must run from 0 without gaps.
    Kestrane::Content::RegisterContent();
    for (int index = 0; engine::SceneManager::IsRegistered(index); ++index) {
        // A new harness for each scene, with authoring mode switched on before the load, keeps one
        // scene's objects out of the next.
        engine::testing::Harness h;
        h.GetWorld().SetAuthoringMode(true);
        h.LoadScene(index);
        const auto sceneRoots = engine::SceneManager::GetActiveScene().GetRootGameObjects();
        for (engine::GameObject* root : sceneRoots) {
            CollectTypes(*root, types);
            std::vector<std::string> source{"--scene", std::to_string(index)};
            // A scene with a single root is named by its index alone, so both ways of addressing a
            // tree get used. The first of several roots in scene 2 would give --scene 2 --root and
            // its name.
            if (sceneRoots.size() > 1) source.insert(source.end(), {"--root", root->GetName()});
            roots.push_back({source, "", ""});
        }
    }
    for (const auto& name : HierarchyToolActions::BuilderNames()) {
        engine::testing::Harness h;
        h.GetWorld().SetAuthoringMode(true);
        auto& builder = HierarchyToolActions::AddBuilder(engine::CreateObject("Builder"), name);
        builder.BuildHierarchy();
        // Collection starts at the object that carries the builder, so the builder's own component
        // type is recorded along with those of the tree it made.
        CollectTypes(builder.GetGameObject(), types);
        roots.push_back({{name}, "", ""});
    }
    // Ids follow the position in the list (R0, R1 and so on) and serve as file names and as parts
    // of class names, so they must be unique and valid in identifiers.
    for (size_t i = 0; i < roots.size(); ++i) roots[i].Id = "R" + std::to_string(i);
    return roots;
}

// These flags are used for compiling and again for linking.
std::string CompileFlags() {
    std::string flags = "-std=c++20 -O0 -g0 -w";
#if defined(KESTRANE_PLATFORM_ANDROID)
    // The generated code includes the same headers as the libraries it links with, so the platform
    // macro must match the one this test was built with.
    flags += " -DKESTRANE_PLATFORM_ANDROID=1";
#else
    flags += " -DKESTRANE_PLATFORM_DESKTOP=1";
#endif
#if defined(__SANITIZE_ADDRESS__)
    // Libraries built with AddressSanitizer need its runtime, so the generated program has to be
    // compiled and linked with the same sanitizers.
    flags += " -fsanitize=address,undefined";
#endif
    return flags;
}

// Written out as registry.h and included by several units. The list is a static inside an inline
// function, so the units share one list, created on first use; registrations made during static
// initialisation therefore work in whatever order the units start. AddBuilder returns a bool only
// so that it can initialise a namespace-scope variable.
const char* kRegistry = R"(#pragma once
#include "library/Runtime/HierarchyBuilders/AbstractHierarchyBuilder.h"
#include "engine/core/GameObject.h"
#include <functional>
#include <string>
#include <utility>
#include <vector>
using AddBuilderFn = Quintaro::HierarchyBuilders::AbstractHierarchyBuilder& (*)(engine::GameObject&);
inline std::vector<std::pair<std::string, AddBuilderFn>>& Builders() {
    static std::vector<std::pair<std::string, AddBuilderFn>> builders;
    return builders;
}
inline bool AddBuilder(std::string name, AddBuilderFn add) {
    Builders().emplace_back(std::move(name), add);
    return true;
}
)";

// "--builders": each builder builds twice; its second tree is analysed and validated.
const char* kMain = R"(#include "registry.h"
#include "engine/testing/Harness.h"
#include "library/Runtime/HierarchyAnalyzer/Formatters/MindmapFormatter.h"
#include "library/Runtime/HierarchyAnalyzer/HierarchyAnalyzer.h"
#include <gtest/gtest.h>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--builders") {
        for (const auto& [name, add] : Builders()) {
            engine::testing::Harness h;
            h.GetWorld().SetAuthoringMode(true);
            auto& holder = engine::CreateObject("Generated Builder");
            auto& builder = add(holder);
            builder.BuildHierarchy();
            builder.BuildHierarchy();
            auto& t = holder.GetTransform();
            std::cout << "=== " << name << " roots " << t.ChildCount() << " builds " << builder.BuildNumber() << "\n";
            engine::GameObject& root = t.GetChild(t.ChildCount() - 1).GetGameObject();
            std::cout << Quintaro::HierarchyAnalyzer::MindmapFormatter().Format(
                Quintaro::HierarchyAnalyzer::HierarchyAnalyzer::AnalyzeHierarchy(&root));
            builder.HierarchyToValidate = &root;
            builder.ValidateHierarchy();
            std::cout << "--- missing " << builder.ValidationErrors.size() << "\n--- benchmark\n";
            std::cout << Quintaro::HierarchyAnalyzer::MindmapFormatter().Format(builder.GetBenchmarkHierarchy());
        }
        return 0;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
)";

std::string Libraries() {
    // The static libraries may refer to one another in both directions; inside a group the linker
    // rescans them until no new symbols are resolved.
    std::string libs = "-Wl,--start-group";
    for (const char* lib : {"libcontent.a", "libkestrane_game.a", "libtamberlo.a", "libquintaro.a", "libengine.a"}) {
        libs += " " + (BuildDir() / lib).string();
    }
    // The pkg-config part is expanded by the shell, so this string only works in a command passed
    // through Shell. No gtest_main is linked, because main.cpp brings its own main.
    return libs + " -Wl,--end-group $(pkg-config --libs bullet openal sndfile sdl2 SDL2_ttf libcurl libpng) -lfmt -lGL -lgtest -pthread";
}

// Runs the tool once per job, a few at a time; answers the failures.
std::string RunAll(const std::vector<std::vector<std::string>>& jobs) {
    std::string failures;
    constexpr size_t kParallel = 4;
    // Jobs go in batches, and each batch finishes before the next starts: 10 jobs run as 4, 4 and
    // 2.
    for (size_t start = 0; start < jobs.size(); start += kParallel) {
        std::vector<std::future<ProcessResult>> running;
        for (size_t i = start; i < std::min(jobs.size(), start + kParallel); ++i) {
            // The launch policy forces a real thread; the default policy may defer the call until
            // get. The index is captured by value because the loop changes it, while jobs outlives
            // every future.
            running.push_back(std::async(std::launch::async, [&jobs, i] { return RunTool(jobs[i]); }));
        }
        for (size_t i = 0; i < running.size(); ++i) {
            // Results are collected in starting order, so the failure text follows the job list
            // even when later jobs finish first.
            const ProcessResult r = running[i].get();
            if (r.ExitCode != 0) {
                std::string line;
                for (const auto& a : jobs[start + i]) line += " " + a;
                failures += "kestrane-tools" + line + " -> " + std::to_string(r.ExitCode) + ": " + r.Err + "\n";
            }
        }
    }
    return failures;
}

// The steps depend on one another: generate with the tool, add the hand-made trees, compile, link,
// then run the builders and the fixtures. ASSERT guards the steps whose output the following ones
// read.
TEST(GeneratedCodeRoundTrip, EveryShippedRootRebuildsItselfAndItsFixturePasses) {
    std::map<std::string, std::string> types;
    std::vector<Root> roots = ShippedRoots(types);
    // Keeps the test from passing on a nearly empty list if content registration breaks.
    ASSERT_GT(roots.size(), 15u);
    TempFolder dir;

    std::vector<std::vector<std::string>> jobs;
    for (const auto& root : roots) {
        const auto with = [&](std::vector<std::string> tail) {
            std::vector<std::string> args{"analyze-hierarchy"};
            args.insert(args.end(), root.Source.begin(), root.Source.end());
            args.insert(args.end(), tail.begin(), tail.end());
            return args;
        };
        // The outline is taken twice, in separate processes, to find trees that differ from one
        // load to the next.
        jobs.push_back(with({"--style", "MindmapText", "--out", (dir / (root.Id + ".txt")).string()}));
        jobs.push_back(with({"--style", "MindmapText", "--out", (dir / (root.Id + "Again.txt")).string()}));
        // The note names the class: R5 becomes Quintaro::Generators::R5Builder, the name the
        // registration code below spells out.
        jobs.push_back(with({"--style", "BuilderValidatorCode", "--notes", root.Id, "--out", (dir / (root.Id + "Builder.h")).string()}));
        // The first line of the notes names the fixture and each further line a test, so every
        // root contributes two tests. That number enters the expected total at the end.
        jobs.push_back(with({"--style", "EngineTestCode", "--notes", root.Id + "\nKeepsItsTree\nKeepsItsTreeAgain", "--out",
                             (dir / (root.Id + "Fixture.h")).string()}));
    }
    // One more fixture of the hero, one of whose tests removes a node.
    jobs.push_back({"analyze-hierarchy", "Hero", "--style", "EngineTestCode", "--notes", "Removal\nKeepsItsTree\nLosesANode",
                    "--out", (dir / "RemovalFixture.h").string()});
    const std::string failures = RunAll(jobs);
    ASSERT_EQ(failures, "");
    // A root whose content is made afresh at each load (a generated maze) is only compared with
    // the benchmark generated with its builder.
    for (auto& root : roots) {
        root.Outline = ReadFile(dir / (root.Id + ".txt"));
        // Differing outlines mean no fixed tree to compare with, so the outline is cleared and the
        // comparison after the rebuild skips this root.
        if (root.Outline != ReadFile(dir / (root.Id + "Again.txt"))) root.Outline.clear();
    }
    std::string removal = ReadFile(dir / "RemovalFixture.h");
    const std::string losesBody = "engine::Routine LosesANode()\n{\n";
    ASSERT_NE(removal.find(losesBody), std::string::npos) << removal;
    // Inserted directly after the opening brace, so the light is gone before the rest of the test
    // body runs. The variable name is the one the generator gives the "Realtime Light" object, and
    // must follow any change to its naming.
    removal.insert(removal.find(losesBody) + losesBody.size(), "\tengine::DestroyImmediate(*gorealtimeLight);\n");
    WriteFile(dir / "RemovalFixture.h", removal);

    // A tree of awkward names: a reserved word, repeated names (the root's among them), quotes,
    // a backslash, control characters, UTF-8 and an empty name; generated in-process the way the
    // tool does it.
    {
        engine::testing::Harness h;
        h.GetWorld().SetAuthoringMode(true);
        auto& top = engine::CreateObject("To");
        top.AddComponent<AwkwardTypes::L>();
        // A second component of the same type makes the generator deal with repeated components as
        // well as repeated object names.
        top.AddComponent<AwkwardTypes::L>();
        const auto child = [](engine::GameObject& parent, const std::string& name) -> engine::GameObject& {
            return engine::CreateObject(name, &parent.GetTransform());
        };
        child(top, "To").AddComponent<engine::Light>();
        child(top, "C:\\new").AddComponent<AwkwardTypes::L>();
        // The literal is split after \x01 because b and e are hexadecimal digits and would
        // otherwise be read as part of the escape.
        child(child(top, "Say \"hi\"\n\tthere"), "\xc3\xa9 \xe2\x98\xa5 \x01" "bell");
        child(top, "class");
        child(top, "");
        // Source is only text for failure messages here, as no tool arguments name this tree.
        Root awkward{{"(awkward names)"}, "Awkward", ""};
        awkward.Outline = Quintaro::HierarchyAnalyzer::MindmapFormatter().Format(
            Quintaro::HierarchyAnalyzer::HierarchyAnalyzer::AnalyzeHierarchy(&top));
        using Quintaro::HierarchyAnalyzer::FormatterTypes;
        // The note contains a space and an exclamation mark, yet the class must come out as
        // AwkwardBuilder, because the registration code builds that name from the Id.
        HierarchyToolActions::WriteAnalyzerOutput(top, FormatterTypes::BuilderValidatorCode, "Awk ward!",
                                                  (dir / "AwkwardBuilder.h").string());
        HierarchyToolActions::WriteAnalyzerOutput(top, FormatterTypes::EngineTestCode, "Awk\"ward\"\nfirst test\nclass",
                                                  (dir / "AwkwardFixture.h").string());
        WriteFile(dir / "AwkwardTypes.h", "#pragma once\n#include \"engine/core/Component.h\"\n"
                                           "namespace AwkwardTypes {\nstruct L final : engine::Behaviour {};\n}\n");
        // Added after the tool jobs have run, so this tree skips them but is compiled, rebuilt and
        // counted like the others.
        roots.push_back(awkward);
    }

    // The prelude declares every component type the content and the builders use (generated
    // source names each by its full name: two types may share a short name).
    std::string typeChecks = "#include \"game/HierarchyBuilders/GeneratedCodePrelude.h\"\n";
    for (const auto& [shortName, fullName] : types) {
        // sizeof needs a complete type, so a missing or merely forward-declared component fails to
        // compile. The leading :: makes the lookup start at the global namespace.
        typeChecks += "static_assert(sizeof(::" + fullName + ") > 0, \"" + shortName + "\");\n";
    }
    WriteFile(dir / "types.cpp", typeChecks);

    // A few translation units, compiled side by side.
    constexpr size_t kUnits = 4;
    WriteFile(dir / "registry.h", kRegistry);
    WriteFile(dir / "main.cpp", kMain);
    std::vector<std::string> units{"main.cpp", "types.cpp"};
    for (size_t u = 0; u < kUnits; ++u) {
        std::string text = "#include \"registry.h\"\n#include \"AwkwardTypes.h\"\n";
        // Goes into one unit only, since defining the same tests in two units would clash or
        // register them twice.
        if (u == 0) text += "#include \"RemovalFixture.h\"\n";
        // Deals the roots out in turn: unit 0 takes 0, 4, 8 and so on, unit 1 takes 1, 5, 9, which
        // spreads the compile work.
        for (size_t i = u; i < roots.size(); i += kUnits) {
            text += "#include \"" + roots[i].Id + "Builder.h\"\n#include \"" + roots[i].Id + "Fixture.h\"\n";
            // The initialiser runs before main and registers the builder. The lambda captures
            // nothing, so it converts to the plain function pointer the registry stores.
            text += "static const bool registered" + roots[i].Id + " = AddBuilder(\"" + roots[i].Id +
                    "\", [](engine::GameObject& o) -> Quintaro::HierarchyBuilders::AbstractHierarchyBuilder& { return "
                    "o.AddComponent<Quintaro::Generators::" + roots[i].Id + "Builder>(); });\n";
        }
        units.push_back("unit" + std::to_string(u) + ".cpp");
        WriteFile(dir / units.back(), text);
    }
    std::string compile = "cd " + dir.Path().string() + " || exit 1; ";
    for (const auto& unit : units) {
        // Each compile runs in a background subshell with its own log. A plain wait returns 0
        // whatever the jobs did, so failure is signalled by the echoed word and unit name.
        compile += "(g++ " + CompileFlags() + " -I" + RepoRoot().string() + " -I. -c " + unit + " -o " + unit + ".o > " + unit +
                   ".log 2>&1 || echo failed " + unit + ") & ";
    }
    compile += "wait";
    const ProcessResult compiled = Shell(compile);
    std::string logs;
    for (const auto& unit : units) logs += ReadFile(dir / (unit + ".log"));
    if (compiled.Out.find("types.cpp") != std::string::npos) {
        ADD_FAILURE() << "a component type of the shipped scenes is not declared by "
                         "game/HierarchyBuilders/GeneratedCodePrelude.h: include its header there";
    }
    // Any output here names a failed unit; the compiler's messages come from the logs, cut to a
    // readable length.
    ASSERT_EQ(compiled.Out, "") << logs.substr(0, 20000);
    std::string objects;
    for (const auto& unit : units) objects += " " + unit + ".o";
    const ProcessResult linked =
        Shell("cd " + dir.Path().string() + " && g++ " + CompileFlags() + objects + " " + Libraries() + " -o generated");
    ASSERT_EQ(linked.ExitCode, 0) << linked.Out.substr(0, 20000);

    // Each builder rebuilds its tree (names, parents, components), counts its builds, and its
    // validation of the tree finds nothing missing.
    const ProcessResult built = RunProgram(dir / "generated", {"--builders"});
    ASSERT_EQ(built.ExitCode, 0) << built.Err;
    std::map<std::string, std::string> rebuilt;
    std::istringstream lines(built.Out);
    std::string current;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("=== ", 0) == 0) {
            // From "=== R3 roots 2 builds 2" this takes the text between position 4 and the next
            // space, R3. Builders register in no fixed order across units, so results are filed by
            // name.
            current = line.substr(4, line.find(' ', 4) - 4);
            // Two roots after two builds show that a second build adds a tree beside the first
            // instead of replacing it.
            EXPECT_EQ(line, "=== " + current + " roots 2 builds 2");
        } else {
            rebuilt[current] += line + "\n";
        }
    }
    size_t compared = 0;
    for (const auto& root : roots) {
        std::string source;
        for (const auto& a : root.Source) source += a + " ";
        // A builder that never ran yields an empty string here, and the search for the marker
        // below then stops the test with its source named.
        const std::string& text = rebuilt[root.Id];
        const auto split = text.find("--- missing ");
        ASSERT_NE(split, std::string::npos) << source << text;
        const std::string tree = text.substr(0, split);
        // One comparison covers two facts: validation finds nothing missing, and the benchmark
        // generated with the builder has the same outline as the tree just built.
        EXPECT_EQ(text.substr(split), "--- missing 0\n--- benchmark\n" + tree) << source;
        if (!root.Outline.empty()) {
            EXPECT_EQ(tree, root.Outline) << source;
            ++compared;
        }
    }
    // Allows at most two trees without a stable outline, so a change that makes more of them vary
    // is noticed.
    EXPECT_GE(compared, roots.size() - 2); // only the random mazes are left out
    // A test named after a keyword must come out with a trailing underscore to be a valid
    // identifier.
    EXPECT_NE(ReadFile(dir / "AwkwardFixture.h").find("KESTRANE_FRAME_TEST(class_)"), std::string::npos);

    // The fixtures: every test registered and passing; the removed node is named.
    const ProcessResult tests = RunProgram(dir / "generated", {"--gtest_filter=-RemovalTests.LosesANode"});
    EXPECT_EQ(tests.ExitCode, 0) << tests.Out.substr(0, 20000);
    // Two tests for each root, the awkward one included, plus the one remaining test of the
    // removal fixture: 20 roots would give 41. A fixture that failed to register would lower the
    // total.
    EXPECT_NE(tests.Out.find("[  PASSED  ] " + std::to_string(2 * roots.size() + 1) + " tests."), std::string::npos)
        << tests.Out.substr(0, 20000);
    const ProcessResult removed = RunProgram(dir / "generated", {"--gtest_filter=RemovalTests.LosesANode"});
    // The failure is wanted here: it shows that a generated fixture does detect a lost node, and
    // the message must say which one.
    EXPECT_EQ(removed.ExitCode, 1);
    EXPECT_NE(removed.Out.find("missing Realtime Light (1)"), std::string::npos) << removed.Out;
}

} // namespace
