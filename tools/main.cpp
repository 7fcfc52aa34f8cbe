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

#include <exception>
#include <iostream>
#include <map>
#include <optional>
#include <string>

namespace {

// The first word that is neither an option nor the value of --assets names the sub-command;
// answers it when no command has that name.
std::optional<std::string> UnknownCommand(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--") break;
        if (word == "--assets") {
            ++i;
            continue;
        }
        if (word.starts_with("-")) continue;
        for (const auto& entry : Kestrane::Tools::RegisteredCommands()) {
            if (entry.name == word) return std::nullopt;
        }
        return word;
    }
    return std::nullopt;
}

int RunTool(int argc, char** argv) {
    using namespace Kestrane::Tools;
    CLI::App cli{"kestrane-tools: asset authoring tools"};
    std::string assetRoot = "Assets/";
    cli.add_option("--assets", assetRoot, "Folder that \"Assets/...\" paths live in")->capture_default_str();
    cli.require_subcommand(1);

    std::map<CLI::App*, std::pair<RunFunction, WorldSystems>> runners;
    for (const CommandEntry& entry : RegisteredCommands()) {
        CLI::App* sub = cli.add_subcommand(entry.name, entry.description);
        runners[sub] = {entry.setup(*sub), entry.systems};
    }

    if (const auto unknown = UnknownCommand(argc, argv)) {
        std::string names;
        for (const CommandEntry& entry : RegisteredCommands()) names += (names.empty() ? "" : ", ") + entry.name;
        std::cerr << "error: unknown sub-command \"" << *unknown << "\"; the sub-commands are: " << names << '\n';
        return kExitUsage;
    }
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = cli.exit(e);
        return code == 0 ? kExitOk : kExitUsage;
    }
    if (assetRoot.empty()) {
        std::cerr << "error: --assets needs a folder\n";
        return kExitUsage;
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
    engine::World::SetCurrent(nullptr);
    return code;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return RunTool(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << '\n';
        return Kestrane::Tools::kExitFailure;
    }
}
