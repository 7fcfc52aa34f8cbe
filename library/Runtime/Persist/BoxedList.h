#pragma once
// A list stored as {"Value": [...]}; T needs to_json/from_json (the boxed records, numbers,
// texts and bools have them).
#include "library/Runtime/Persist/BoxedJson.h"

#include <stdexcept>
#include <vector>

namespace Quintaro::Persist {

template <class T>
struct BoxedList {
    std::vector<T> Value;

    BoxedList() = default;
    explicit BoxedList(std::vector<T> value) : Value(std::move(value)) {}
    bool operator==(const BoxedList&) const = default;
};

template <class T>
void to_json(nlohmann::json& j, const BoxedList<T>& b) {
    j = nlohmann::json{{"Value", b.Value}};
}
template <class T>
void from_json(const nlohmann::json& j, BoxedList<T>& b) {
    const auto& v = j.at("Value");
    if (!v.is_array()) throw std::invalid_argument("Value is not a list");
    b.Value = v.get<std::vector<T>>();
}

} // namespace Quintaro::Persist
