#pragma once
// Name tables for enumerations: the type name, the name of each declared value (the decimal
// number for a value without a name) and the declared values in declaration order.
//
//   ENGINE_ENUM_NAMES(Game::Color, "Color", {Game::Color::Red, "Red"}, {Game::Color::Blue, "Blue"})
//
// The macro must be used at global scope.
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <class E>
struct EnumInfo; // specialised by ENGINE_ENUM_NAMES

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumInfo<E>::TypeName;
    EnumInfo<E>::Entries;
};

template <NamedEnum E>
[[nodiscard]] constexpr std::string_view EnumTypeName() noexcept { return EnumInfo<E>::TypeName; }

template <NamedEnum E>
[[nodiscard]] std::string EnumName(E value) {
    for (const auto& [v, name] : EnumInfo<E>::Entries) {
        if (v == value) return std::string(name);
    }
    return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

template <NamedEnum E>
[[nodiscard]] std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& [v, name] : EnumInfo<E>::Entries) values.push_back(v);
    return values;
}

template <NamedEnum E>
[[nodiscard]] bool EnumTryParse(std::string_view text, E& out) {
    for (const auto& [v, name] : EnumInfo<E>::Entries) {
        if (name == text) {
            out = v;
            return true;
        }
    }
    return false;
}

template <class E>
[[nodiscard]] constexpr auto ToUnderlying(E value) noexcept { return static_cast<std::underlying_type_t<E>>(value); }

} // namespace engine

#define ENGINE_ENUM_NAMES(Qualified, ShortName, ...)                                          \
    template <>                                                                               \
    struct engine::EnumInfo<Qualified> {                                                      \
        static constexpr std::string_view TypeName = ShortName;                               \
        static constexpr std::pair<Qualified, std::string_view> Entries[] = {__VA_ARGS__};     \
    };
