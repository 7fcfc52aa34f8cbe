#pragma once
// The engine's exception kinds. Game code throws these with fixed messages; the host catches
// them at every boundary it calls into and logs them at the exception level.
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    // Short kind name used in log lines ("MissingReferenceException: ...").
    [[nodiscard]] virtual std::string_view KindName() const noexcept { return "Exception"; }
};

#define ENGINE_EXCEPTION_KIND(Name)                                                    \
    class Name : public Exception {                                                    \
    public:                                                                            \
        explicit Name(const std::string& message) : Exception(message) {}              \
        [[nodiscard]] std::string_view KindName() const noexcept override { return #Name; } \
    };

ENGINE_EXCEPTION_KIND(MissingReferenceException)
ENGINE_EXCEPTION_KIND(MissingComponentException)
ENGINE_EXCEPTION_KIND(ArgumentException)
ENGINE_EXCEPTION_KIND(ArgumentNullException)
ENGINE_EXCEPTION_KIND(ArgumentOutOfRangeException)
ENGINE_EXCEPTION_KIND(IndexOutOfRangeException)
ENGINE_EXCEPTION_KIND(NotImplementedException)
ENGINE_EXCEPTION_KIND(InvalidOperationException)
ENGINE_EXCEPTION_KIND(FormatException)

#undef ENGINE_EXCEPTION_KIND

// The text a caught exception is logged with: "Kind: message".
std::string DescribeException(const std::exception& e);

} // namespace engine
