#include "tools/ToolCommand.h"

#include <stdexcept>

namespace Kestrane::Tools {

std::vector<CommandEntry>& RegisteredCommands() {
    static std::vector<CommandEntry> commands;
    return commands;
}

CommandRegistrar::CommandRegistrar(std::string name, std::string description, SetupFunction setup) {
    for (const CommandEntry& entry : RegisteredCommands()) {
        // Two files claiming one name is a build mistake: fail at start, loudly.
        if (entry.name == name) throw std::logic_error("kestrane-tools: command registered twice: " + name);
    }
    RegisteredCommands().push_back({std::move(name), std::move(description), std::move(setup)});
}

} // namespace Kestrane::Tools
