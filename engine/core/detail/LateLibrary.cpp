/*
 * Wraps dlopen and dlsym so that callers get a null pointer and a readable reason instead of a
 * failed start.
 */
#include "engine/core/detail/LateLibrary.h"

#include <dlfcn.h>

namespace engine::detail {

void* OpenLateLibrary(std::initializer_list<const char*> names, std::string& error) {
    for (const char* name : names) {
        // RTLD_NOW makes unresolved symbols fail here, not at a later call.
        if (void* library = ::dlopen(name, RTLD_NOW | RTLD_LOCAL)) return library;
        // The first failure's reason survives later ones.
        if (error.empty()) {
            const char* why = ::dlerror();
            error = why ? why : std::string("cannot open ") + name;
        }
    }
    return nullptr;
}

void* LateSymbol(void* library, const char* name, std::string& error) {
    void* address = ::dlsym(library, name);
    if (address == nullptr && error.empty()) error = std::string("no ") + name + " in the library";
    return address;
}

} // namespace engine::detail
