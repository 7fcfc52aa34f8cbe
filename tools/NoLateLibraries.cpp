// The statically linked tool opens no shared library: a library opened from a static program
// brings its own copy of the C library (its own heap, its own stdio), and the tool's commands
// neither play, show nor send anything. These definitions take the place of the engine's
// (engine/core/detail/LateLibrary.cpp), which is then never linked in: whatever would have
// opened OpenAL, libsndfile or libcurl fails with the reason instead.
#if defined(KESTRANE_TOOLS_STATIC)
#include "engine/core/detail/LateLibrary.h"

namespace engine::detail {

void* OpenLateLibrary(std::initializer_list<const char*> names, std::string& error) {
    if (error.empty()) {
        error = "kestrane-tools is linked statically and opens no shared library";
        if (names.size() != 0) error += std::string(" (") + *names.begin() + ")";
    }
    return nullptr;
}

void* LateSymbol(void*, const char* name, std::string& error) {
    if (error.empty()) error = std::string("no ") + name + " in a statically linked kestrane-tools";
    return nullptr;
}

} // namespace engine::detail
#endif
