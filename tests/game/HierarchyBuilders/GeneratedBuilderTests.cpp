// The prelude that generated builders and fixtures include must name every type they may use.
// (Generated source is compiled and run for every shipped tree by the kestrane-tools tests.)
#include "engine/core/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The compiler runs in the build folder, so a relative source path is relative to it.
fs::path RepoRoot() {
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    const fs::path source = fs::path(__FILE__).is_absolute() ? fs::path(__FILE__) : build / __FILE__;
    return fs::weakly_canonical(source).parent_path().parent_path().parent_path().parent_path();
}

// Generated source names components by short type name: the prelude must include every header
// and open every namespace of the engine's users, or a new component breaks generated code.
TEST(GeneratedSource, PreludeCoversEveryHeaderAndNamespace) {
    const fs::path root = RepoRoot();
    const std::string prelude =
        engine::Files::ReadAllText((root / "game/HierarchyBuilders/GeneratedCodePrelude.h").string()).value_or("");
    ASSERT_FALSE(prelude.empty());
    const std::regex namespaceLine(R"(^namespace ([A-Za-z0-9_:]+) \{)");
    const std::regex componentClass(R"(class \w+( final)? : public (engine::)?(Behaviour|Component)\b)");
    for (const char* folder : {"game", "library", "note_engine", "content"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string relative = fs::relative(entry.path(), root).generic_string();
            // The platform variants come in through the one header that picks this build's; the
            // fixture base needs GoogleTest and is included by fixtures themselves.
            if (entry.path().extension() != ".h" || relative.find("/detail/") != std::string::npos ||
                relative == "game/HierarchyBuilders/GeneratedCodePrelude.h" ||
                relative == "game/HierarchyBuilders/GeneratedFixture.h" ||
                relative.starts_with("library/PlatformAssemblies/Desktop/") ||
                relative.starts_with("library/PlatformAssemblies/Android/")) {
                continue;
            }
            const std::string source = engine::Files::ReadAllText(entry.path().string()).value_or("");
            // Of the demo content, only the headers that declare components (the round trip of
            // kestrane-tools checks every component the shipped scenes hold).
            if (relative.starts_with("content/") && !std::regex_search(source, componentClass)) continue;
            EXPECT_NE(prelude.find("#include \"" + relative + "\""), std::string::npos) << relative << ": add its #include to GeneratedCodePrelude.h";
            std::istringstream text(source);
            for (std::string line; std::getline(text, line);) {
                std::smatch m;
                if (!std::regex_search(line, m, namespaceLine)) continue;
                const std::string ns = m[1];
                if (ns == "engine" || ns == "nlohmann" || ns == "detail" || ns.ends_with("::detail") || ns.ends_with("_detail") ||
                    ns.ends_with("EngineApiTokens") || ns.ends_with("CppText")) {
                    continue;
                }
                EXPECT_NE(prelude.find("using namespace " + ns + ";"), std::string::npos)
                    << ns << " (in " << relative << "): add its using-directive to GeneratedCodePrelude.h";
            }
        }
    }
}

} // namespace
