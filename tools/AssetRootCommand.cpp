// `asset-root`: prints the folder the tools write assets under (checks the --assets setting).
#include "library/Runtime/PlatformAware/BuildSafeEditorTools.h"
#include "tools/ToolCommand.h"

#include <iostream>

namespace {

const Kestrane::Tools::CommandRegistrar kRegistrar{
    "asset-root", "Prints the folder that \"Assets/...\" paths live in",
    [](CLI::App&) -> Kestrane::Tools::RunFunction {
        return [](const Kestrane::Tools::ToolContext&) {
            std::cout << Quintaro::PlatformAware::BuildSafeEditorTools::AssetRoot() << '\n';
            return Kestrane::Tools::kExitOk;
        };
    },
    Kestrane::Tools::WorldSystems::None};

} // namespace
