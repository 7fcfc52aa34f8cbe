#pragma once
// A shared library opened the first time it is needed rather than at start-up. The network
// and audio libraries with their own dependencies took most of a short tool run to map, and a
// process that never sends or plays anything should not pay for them.
//
// A source file lists the functions it calls and declares, in its own namespace, pointers of
// the same names; they hide the library's declarations there, so calls read as before:
//
//   #define THING_FUNCTIONS(X) X(thing_open) X(thing_close)
//   namespace engine { namespace {
//   THING_FUNCTIONS(ENGINE_LATE_POINTER)
//   bool LoadThing(std::string& error) {
//       static const std::string failure = [] {
//           std::string why;
//           void* library = detail::OpenLateLibrary({"libthing.so.1"}, why);
//           if (library != nullptr) { THING_FUNCTIONS(ENGINE_LATE_BIND) }
//           return why;
//       }();
//       error = failure;
//       return failure.empty();
//   }
//   } }
#include <initializer_list>
#include <string>

namespace engine::detail {

// The first of `names` that loads, or null with the reason in `error`.
[[nodiscard]] void* OpenLateLibrary(std::initializer_list<const char*> names, std::string& error);
// The address of `name` in `library`, or null with the reason in `error` (kept when set).
[[nodiscard]] void* LateSymbol(void* library, const char* name, std::string& error);

} // namespace engine::detail

#define ENGINE_LATE_POINTER(name) decltype(&::name) name = nullptr;
#define ENGINE_LATE_BIND(name) \
    name = reinterpret_cast<decltype(name)>(::engine::detail::LateSymbol(library, #name, why));
