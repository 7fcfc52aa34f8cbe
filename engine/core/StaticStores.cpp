/*
 * Keeps one reset function for each store name, in order of first registration, and runs them in
 * that order.
 */
#include "engine/core/StaticStores.h"

#include <utility>
#include <vector>

namespace engine {

namespace {
std::vector<std::pair<std::string, std::function<void()>>>& Resets() {
    static std::vector<std::pair<std::string, std::function<void()>>> resets;
    return resets;
}
} // namespace

void StaticStores::Register(const std::string& name, std::function<void()> reset) {
    // A name already present keeps its place in the order; just its function changes.
    for (auto& [existing, fn] : Resets()) {
        if (existing == name) {
            fn = std::move(reset);
            return;
        }
    }
    Resets().emplace_back(name, std::move(reset));
}

void StaticStores::ResetAll() {
    for (auto& [name, reset] : Resets()) reset();
}

} // namespace engine
