#pragma once
// Sub-commands of `kestrane-tools`.
//
// To add a command, create tools/<Name>Command.cpp (CMake picks it up) and register it with a
// file-level registrar object; nothing else needs editing:
//
//   #include "tools/ToolCommand.h"
//   namespace {
//   const Kestrane::Tools::CommandRegistrar kRegistrar{
//       "bake-things", "Bakes things into an asset",
//       [](CLI::App& sub) -> Kestrane::Tools::RunFunction {
//           auto input = std::make_shared<std::string>();
//           sub.add_option("input", *input, "File to read")->required()->check(CLI::ExistingFile);
//           return [input](const Kestrane::Tools::ToolContext& context) {
//               // ... do the work; write assets under context.assetRoot ...
//               return Kestrane::Tools::kExitOk;
//           };
//       }};
//   } // namespace
//
// The setup function adds the command's options to `sub` and returns the function that runs it
// (options bound to state the run function shares, as above). The run function returns an exit
// code; for bad input it throws (engine exceptions, std::exception): main prints "error: ..."
// and exits with kExitFailure. Keep the real work in a library function that tests can call.
// A command that touches no scene, physics, audio or render state registers with
// WorldSystems::None and starts faster. When the command runs, the world is in authoring mode, the editor session is on and the asset
// root is set from `--assets`.
#include <CLI/CLI.hpp>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Kestrane::Tools {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1; // the command failed (bad input, unwritable output)
inline constexpr int kExitUsage = 2;   // bad command line
inline constexpr int kExitMissingNodes = 3; // a validation found nodes of the benchmark missing

// Thrown by a run function for options that conflict or do not apply: main prints
// "error: ..." and exits with kExitUsage.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Accepts a whole number from `min` to `max`, with a plain message otherwise.
CLI::Validator WholeNumber(long long min, long long max);

struct ToolContext {
    std::string assetRoot; // folder that "Assets/..." paths live in
};

using RunFunction = std::function<int(const ToolContext&)>;
using SetupFunction = std::function<RunFunction(CLI::App& sub)>;

// What the world a command runs in is made with: every engine system (scenes, physics, audio,
// render), or none, for a command that only reads and writes files and so need not pay for them.
enum class WorldSystems { All, None };

struct CommandEntry {
    std::string name;
    std::string description;
    SetupFunction setup;
    WorldSystems systems = WorldSystems::All;
};

// Every registered command, in registration order (held in a function-local static so that
// registrars in any file may run first).
std::vector<CommandEntry>& RegisteredCommands();

struct CommandRegistrar {
    CommandRegistrar(std::string name, std::string description, SetupFunction setup,
                     WorldSystems systems = WorldSystems::All);
};

} // namespace Kestrane::Tools
