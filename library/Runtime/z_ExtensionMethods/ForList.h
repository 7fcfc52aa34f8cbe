#pragma once
// A random pick and an in-place shuffle for any list with size() and operator[], drawing from
// the shared generator.
#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"

#include <utility>

namespace Quintaro::ExtensionMethods {

class ForList {
public:
    // The element at a uniformly drawn index in [0, size). Throws IndexOutOfRangeException on an
    // empty list.
    template <class List>
    [[nodiscard]] static decltype(auto) RandomElement(List& list) {
        int count = static_cast<int>(list.size());
        int index = engine::Random::Range(0, count);
        if (index >= count) throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
        return list[static_cast<size_t>(index)];
    }

    // From the last position down to the second, each swaps with a uniformly drawn position at
    // or below it: one draw per position, Count - 1 draws in all.
    template <class List>
    static void Shuffle(List& list) {
        using std::swap;
        int n = static_cast<int>(list.size());
        while (n > 1) {
            int k = engine::Random::Range(0, n);
            swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n - 1)]);
            --n;
        }
    }
};

} // namespace Quintaro::ExtensionMethods
