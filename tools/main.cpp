// The authoring tool: runs one sub-command (see tools/ToolCommand.h) with the world in authoring
// mode and the editor session on, so that assets are saved as JSON under the asset root.
// Exit codes: 0 done, 1 the command failed (message on stderr), 2 bad command line, 3 a validation
// found nodes missing.
#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/core/World.h"
#include "engine/systems/EngineSystems.h"
#include "library/Runtime/PlatformAware/BuildSafeEditorTools.h"
#include "tools/ToolCommand.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <map>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// The first word that is neither an option nor the value of --assets names the sub-command
// (empty: none).
std::string CommandWord(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--") break;
        if (word == "--assets") {
            ++i;
            continue;
        }
        if (word.starts_with("-")) continue;
        return word;
    }
    return {};
}

const Kestrane::Tools::CommandEntry* FindCommand(const std::string& name) {
    for (const auto& entry : Kestrane::Tools::RegisteredCommands()) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

#if defined(__SANITIZE_ADDRESS__)
#define KESTRANE_TOOLS_NORMAL_EXIT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTRANE_TOOLS_NORMAL_EXIT 1
#endif
#endif

// Ends the process once the tool is done. Everything it wrote is in stdio's buffers (the log's
// console lines, and std::cout, which stays synchronised with stdio): they are flushed as exit()
// would, in the same order, and the process leaves without the static destructors, the
// libraries' finalisers and the unwinding of the command's state, which would only free memory
// that the process is about to give back whole. Under the sanitizers it returns to end normally,
// so that the leak check runs.
int Finish(int code) {
#if !defined(KESTRANE_TOOLS_NORMAL_EXIT)
    std::fflush(nullptr);
    std::_Exit(code);
#endif
    return code;
}

int RunTool(int argc, char** argv) {
    using namespace Kestrane::Tools;
    CLI::App cli{"kestrane-tools: asset authoring tools"};
    std::string assetRoot = "Assets/";
    cli.add_option("--assets", assetRoot, "Folder that \"Assets/...\" paths live in")->capture_default_str();
    cli.require_subcommand(1);

    const std::string named = CommandWord(argc, argv);
    const CommandEntry* command = named.empty() ? nullptr : FindCommand(named);
    if (!named.empty() && command == nullptr) {
        std::string names;
        for (const CommandEntry& entry : RegisteredCommands()) names += (names.empty() ? "" : ", ") + entry.name;
        std::cerr << "error: unknown sub-command \"" << named << "\"; the sub-commands are: " << names << '\n';
        return Finish(kExitUsage);
    }

    // A command line that names its command sets up that command's options alone (its help is
    // its own, wherever the -h stands): setting up every command's took a good share of a short
    // run. Without one, the general help or the error lists them all.
    std::map<CLI::App*, std::pair<RunFunction, WorldSystems>> runners;
    for (const CommandEntry& entry : RegisteredCommands()) {
        if (command != nullptr && &entry != command) continue;
        CLI::App* sub = cli.add_subcommand(entry.name, entry.description);
        runners[sub] = {entry.setup(*sub), entry.systems};
    }
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = cli.exit(e);
        return Finish(code == 0 ? kExitOk : kExitUsage);
    }
    if (assetRoot.empty()) {
        std::cerr << "error: --assets needs a folder\n";
        return Finish(kExitUsage);
    }

    bool allSystems = false;
    for (const auto& [sub, runner] : runners) {
        if (sub->parsed() && runner.second == WorldSystems::All) allSystems = true;
    }
    engine::Application::SetHeadless(true);
    engine::World world;
    engine::World::SetCurrent(&world);
    if (allSystems) engine::AddEngineSystems(world);
    world.SetAuthoringMode(true);
    Quintaro::PlatformAware::BuildSafeEditorTools::SetEditorSession(true);
    Quintaro::PlatformAware::BuildSafeEditorTools::SetAssetRoot(assetRoot);

    int code = kExitFailure;
    try {
        for (const auto& [sub, runner] : runners) {
            if (sub->parsed()) code = runner.first(ToolContext{assetRoot});
        }
    } catch (const UsageError& e) {
        std::cerr << "error: " << e.what() << '\n';
        code = kExitUsage;
    } catch (const engine::Exception& e) {
        std::cerr << "error: " << engine::DescribeException(e) << '\n';
        code = kExitFailure;
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << '\n';
        code = kExitFailure;
    }
    code = Finish(code);
    engine::World::SetCurrent(nullptr);
    return code;
}

// A run is short and makes its large buffers one after another (an import: the song's notes, then
// its list, then the text's buffers): what it frees stays in the heap for the next one instead of
// going back to the system, so that memory touched once is touched again rather than taken anew
// (the first touch of each 4 KB page cost microseconds here, a good part of an import).
void KeepFreedMemory() {
#if defined(__GLIBC__)
    (void)mallopt(M_MMAP_THRESHOLD, 32 << 20); // the largest the C library takes
    (void)mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
}

} // namespace

int main(int argc, char** argv) {
    KeepFreedMemory();
    try {
        return Finish(RunTool(argc, argv));
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << '\n';
        return Finish(Kestrane::Tools::kExitFailure);
    }
}
