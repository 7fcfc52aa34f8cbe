/*
 * Holds the command table that registrar objects fill during static initialisation and main later
 * searches, and builds the range check that commands attach to whole-number options.
 */
#include "tools/ToolCommand.h"

#include <stdexcept>

namespace Kestrane::Tools {

std::vector<CommandEntry>& RegisteredCommands() {
    static std::vector<CommandEntry> commands;
    return commands;
}

CommandRegistrar::CommandRegistrar(std::string name, std::string description, SetupFunction setup,
                                   WorldSystems systems) {
    for (const CommandEntry& entry : RegisteredCommands()) {
        // Two files claiming one name is a build mistake: fail at start, loudly.
        if (entry.name == name) throw std::logic_error("kestrane-tools: command registered twice: " + name);
    }
    // The moves come after the loop because it still compares against name.
    RegisteredCommands().push_back({std::move(name), std::move(description), std::move(setup), systems});
}

CLI::Validator WholeNumber(long long min, long long max) {
    const std::string bounds = "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    return CLI::Validator(
        [min, max, bounds](std::string& text) -> std::string {
            long long value = 0;
            size_t used = 0;
            try {
                value = std::stoll(text, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            // The whole text must be consumed: "10.5" stops at used 2 of 4 and is refused, while a
            // number too large for long long throws and arrives here with used 0. An empty result
            // means accepted.
            if (used == 0 || used != text.size() || value < min || value > max) return "must be " + bounds + ", not " + text;
            return {};
        },
        bounds);
}

} // namespace Kestrane::Tools
