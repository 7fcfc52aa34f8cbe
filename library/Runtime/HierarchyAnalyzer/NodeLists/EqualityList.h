#pragma once
// A list of shared nodes compared item by item with the items' own Equals. Adding an absent
// item does nothing, so generated benchmark code may add its initial empty node.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Quintaro::HierarchyAnalyzer {

template <class T>
class EqualityList {
public:
    using Item = std::shared_ptr<T>;

    virtual ~EqualityList() = default;

    void Add(Item item) {
        if (item) m_items.push_back(std::move(item));
    }
    void Insert(size_t index, Item item) { m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(index), std::move(item)); }
    void RemoveAt(size_t index) { m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(index)); }
    void Clear() { m_items.clear(); }

    [[nodiscard]] size_t Count() const noexcept { return m_items.size(); }
    [[nodiscard]] bool Empty() const noexcept { return m_items.empty(); }
    [[nodiscard]] const Item& operator[](size_t index) const { return m_items.at(index); }
    [[nodiscard]] auto begin() const noexcept { return m_items.begin(); }
    [[nodiscard]] auto end() const noexcept { return m_items.end(); }

    // True when an item equals `item` by the items' Equals (wildcard labels included).
    [[nodiscard]] bool Contains(const T& item) const {
        for (const auto& mine : m_items) {
            if (mine && mine->Equals(item)) return true;
        }
        return false;
    }

    // Same count and pairwise equal items, stopping at the first unequal pair.
    template <class U>
    [[nodiscard]] bool Equals(const EqualityList<U>& other) const {
        if (Count() != other.Count()) return false;
        for (size_t i = 0; i < Count(); ++i) {
            const auto& a = m_items[i];
            const auto& b = other[i];
            if (!a || !b) {
                if (a || b) return false;
                continue;
            }
            if (!a->Equals(*b)) return false;
        }
        return true;
    }

    [[nodiscard]] int32_t GetHashCode() const {
        uint32_t h = 1;
        for (const auto& item : m_items) {
            h = 31u * h + (item ? static_cast<uint32_t>(item->GetHashCode()) : 0u);
        }
        return static_cast<int32_t>(h);
    }

private:
    std::vector<Item> m_items;
};

} // namespace Quintaro::HierarchyAnalyzer
