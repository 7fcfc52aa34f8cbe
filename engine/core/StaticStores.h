#pragma once
// Game-wide static stores register how to empty themselves, so that each test starts from a
// fresh game state.
#include <functional>
#include <string>

namespace engine {

class StaticStores {
public:
    // Registering a name again replaces its reset.
    static void Register(const std::string& name, std::function<void()> reset);
    static void ResetAll();
};

} // namespace engine
