// Generates a builder class from a built hero, compiles it with the system compiler against the
// repository headers and the built libraries, runs it and checks what it built.
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"
#include "game/HierarchyBuilders/HeroBuilder.h"
#include "game/HierarchyBuilders/HierarchyToolActions.h"
#include "game/HierarchyBuilders/SectionSceneBuilder.h"
#include "library/Runtime/HierarchyAnalyzer/Formatters/MindmapFormatter.h"
#include "library/Runtime/HierarchyAnalyzer/HierarchyAnalyzer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace Quintaro::HierarchyAnalyzer;

fs::path RepoRoot() { return fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path(); }
fs::path BuildDir() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

// Exit code and combined output of a shell command.
std::pair<int, std::string> RunShell(const std::string& command) {
    std::string output;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
    if (!pipe) return {-1, "popen failed"};
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0) output.append(buffer.data(), n);
    const int status = pclose(pipe.release());
    return {WEXITSTATUS(status), output};
}

std::string CompileFlags() {
    std::string flags = "-std=c++20 -O0 -w";
#if defined(KESTRANE_PLATFORM_ANDROID)
    flags += " -DKESTRANE_PLATFORM_ANDROID=1";
#else
    flags += " -DKESTRANE_PLATFORM_DESKTOP=1";
#endif
#if defined(__SANITIZE_ADDRESS__)
    flags += " -fsanitize=address,undefined";
#endif
    return flags;
}

const char* kMain = R"(#include "GeneratedHeroBuilder.h"
#include "engine/testing/Harness.h"
#include "library/Runtime/HierarchyAnalyzer/Formatters/MindmapFormatter.h"
#include "library/Runtime/HierarchyAnalyzer/HierarchyAnalyzer.h"

#include <algorithm>
#include <iostream>
#include <vector>

int main() {
    engine::testing::Harness h;
    h.GetWorld().SetAuthoringMode(true);
    auto& holder = engine::CreateObject("Generated Builder");
    auto& builder = holder.AddComponent<Quintaro::Generators::GeneratedHeroBuilder>();
    builder.BuildHierarchy();
    builder.BuildHierarchy();
    std::cout << "benchmark:\n" << MindmapFormatter().Format(builder.GetBenchmarkHierarchy());
    std::cout << "built:\n";
    std::vector<std::string> lines;
    for (auto* t : engine::FindObjectsOfType<engine::Transform>(true)) {
        if (&t->GetGameObject() == &holder) continue;
        std::string line = t->GetGameObject().GetName() + " <" +
                           (t->GetParent() ? t->GetParent()->GetGameObject().GetName() : std::string("none")) + ">";
        for (auto* c : t->GetGameObject().GetAllComponents()) line += " " + c->TypeName();
        lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    for (const auto& line : lines) std::cout << line << "\n";
    builder.HierarchyToValidate = &holder.GetTransform().GetChild(1).GetGameObject();
    builder.ValidateHierarchy();
    std::cout << "missing:\n";
    for (const auto& node : builder.ValidationErrors) std::cout << node->ToString() << "\n";
}
)";

TEST(GeneratedBuilder, CompilesRunsAndBuildsTheAnalysedObjectsWithItsBenchmark) {
    engine::testing::Harness h;
    h.GetWorld().SetAuthoringMode(true);
    auto& source = engine::CreateObject("Source").AddComponent<Kestrane::HierarchyBuilders::HeroBuilder>();
    source.BuildHierarchy();
    engine::GameObject& hero = *Kestrane::HierarchyBuilders::HierarchyToolActions::LastBuiltRoot(source);
    const std::string expectedBenchmark = MindmapFormatter().Format(HierarchyAnalyzer::AnalyzeHierarchy(&hero));

    const fs::path dir = fs::path(h.DataFolder()) / "generated";
    Kestrane::HierarchyBuilders::HierarchyToolActions::WriteAnalyzerOutput(
        hero, FormatterTypes::BuilderValidatorCode, "GeneratedHero", (dir / "GeneratedHeroBuilder.h").string());
    std::string error;
    ASSERT_TRUE(engine::Files::WriteAllTextAtomic((dir / "main.cpp").string(), kMain, error)) << error;

    const fs::path build = BuildDir();
    std::string libs;
    for (const char* lib : {"libkestrane_game.a", "libtamberlo.a", "libquintaro.a", "libengine.a"}) {
        ASSERT_TRUE(fs::exists(build / lib)) << (build / lib);
        libs += " " + (build / lib).string();
    }
    const std::string compile = "g++ " + CompileFlags() + " -I" + RepoRoot().string() + " -I" + dir.string() + " " +
                                (dir / "main.cpp").string() + " -Wl,--start-group" + libs +
                                " -Wl,--end-group $(pkg-config --libs bullet openal sndfile sdl2 libcurl libpng) "
                                "-lfmt -lGL -pthread -o " + (dir / "generated").string();
    const auto [compileCode, compileOutput] = RunShell(compile);
    ASSERT_EQ(compileCode, 0) << compileOutput << "\n--- generated ---\n"
                              << engine::Files::ReadAllText((dir / "GeneratedHeroBuilder.h").string()).value_or("");

    const auto [runCode, output] = RunShell("KESTRANE_DATA_HOME=" + (dir / "data").string() + " " + (dir / "generated").string());
    ASSERT_EQ(runCode, 0) << output;
    // The benchmark is the analysed hero itself: labels, levels and script flags.
    EXPECT_EQ(output.substr(0, output.find("built:\n")), "benchmark:\n" + expectedBenchmark);
    // Each build creates every object with its components side by side; only the renamed root
    // is parented to the builder.
    const std::string built = output.substr(output.find("built:\n"), output.find("missing:\n") - output.find("built:\n"));
    EXPECT_EQ(built,
              "built:\n"
              "Fallback Testing Camera <none> Transform Camera FallbackCamera\n"
              "Fallback Testing Camera <none> Transform Camera FallbackCamera\n"
              "Freshly Built GeneratedHero #0 <Generated Builder> Transform CapsuleCollider SphereCollider Rigidbody CrawlyHero\n"
              "Freshly Built GeneratedHero #1 <Generated Builder> Transform CapsuleCollider SphereCollider Rigidbody CrawlyHero\n"
              "Hero Geometry <none> Transform ScaleAfterDelay\n"
              "Hero Geometry <none> Transform ScaleAfterDelay\n"
              "Realtime Light <none> Transform Light BounceLightValues\n"
              "Realtime Light <none> Transform Light BounceLightValues\n");
    // Checked against its benchmark, the built root (renamed, without children) lacks every
    // benchmark object.
    EXPECT_EQ(output.substr(output.find("missing:\n")),
              "missing:\nFreshly Built Hero #0 (0)\nRealtime Light (1)\nHero Geometry (1)\nFallback Testing Camera (1)\n");
}

// The test fixture and a builder of a tree with engine, camera and tilemap components compile.
TEST(GeneratedSource, FixtureAndSectionSceneBuilderCompile) {
    engine::testing::Harness h;
    h.GetWorld().SetAuthoringMode(true);
    auto& sections = engine::CreateObject("S").AddComponent<Kestrane::HierarchyBuilders::SectionSceneBuilder>();
    sections.BuildHierarchy();
    auto& heroes = engine::CreateObject("H").AddComponent<Kestrane::HierarchyBuilders::HeroBuilder>();
    heroes.BuildHierarchy();
    using Kestrane::HierarchyBuilders::HierarchyToolActions;
    const fs::path dir = fs::path(h.DataFolder()) / "generated";
    HierarchyToolActions::WriteAnalyzerOutput(*HierarchyToolActions::LastBuiltRoot(sections), FormatterTypes::BuilderValidatorCode,
                                              "Section", (dir / "SectionBuilder.h").string());
    HierarchyToolActions::WriteAnalyzerOutput(*HierarchyToolActions::LastBuiltRoot(heroes), FormatterTypes::EngineTestCode,
                                              "Hero\nBuildsHero", (dir / "HeroFixture.h").string());
    std::string error;
    ASSERT_TRUE(engine::Files::WriteAllTextAtomic((dir / "both.cpp").string(),
                                                  "#include \"SectionBuilder.h\"\n#include \"HeroFixture.h\"\n"
                                                  "Quintaro::Generators::SectionBuilder* a;\nQuintaro::Tests::HeroTests* b;\n",
                                                  error))
        << error;
    const auto [code, output] = RunShell("g++ " + CompileFlags() + " -fsyntax-only -I" + RepoRoot().string() + " -I" +
                                         dir.string() + " " + (dir / "both.cpp").string());
    EXPECT_EQ(code, 0) << output;
}

// Generated source names components by short type name: the prelude must include every header
// and open every namespace of the engine's users, or a new component breaks generated code.
TEST(GeneratedSource, PreludeCoversEveryHeaderAndNamespace) {
    const fs::path root = RepoRoot();
    const std::string prelude =
        engine::Files::ReadAllText((root / "game/HierarchyBuilders/GeneratedCodePrelude.h").string()).value_or("");
    ASSERT_FALSE(prelude.empty());
    const std::regex namespaceLine(R"(^namespace ([A-Za-z0-9_:]+) \{)");
    for (const char* folder : {"game", "library/Runtime", "note_engine"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string relative = fs::relative(entry.path(), root).generic_string();
            if (entry.path().extension() != ".h" || relative.find("/detail/") != std::string::npos ||
                relative == "game/HierarchyBuilders/GeneratedCodePrelude.h") {
                continue;
            }
            EXPECT_NE(prelude.find("#include \"" + relative + "\""), std::string::npos) << relative << ": add its #include to GeneratedCodePrelude.h";
            std::istringstream text(engine::Files::ReadAllText(entry.path().string()).value_or(""));
            for (std::string line; std::getline(text, line);) {
                std::smatch m;
                if (!std::regex_search(line, m, namespaceLine)) continue;
                const std::string ns = m[1];
                if (ns == "engine" || ns == "nlohmann" || ns == "detail" || ns.ends_with("::detail") ||
                    ns.ends_with("EngineApiTokens")) {
                    continue;
                }
                EXPECT_NE(prelude.find("using namespace " + ns + ";"), std::string::npos)
                    << ns << " (in " << relative << "): add its using-directive to GeneratedCodePrelude.h";
            }
        }
    }
}

} // namespace
