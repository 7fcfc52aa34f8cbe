#pragma once
// Records by id: a slot index and the generation of the record in it, so a stale id finds none.
#include <cstdint>
#include <vector>

namespace engine::physics {

template <class T, class Id>
class SlotTable {
public:
    Id Add(T& item) {
        uint32_t index;
        if (!m_free.empty()) {
            index = m_free.back();
            m_free.pop_back();
        } else {
            index = static_cast<uint32_t>(m_items.size());
            m_items.push_back(nullptr);
            m_generations.push_back(0);
        }
        m_items[index] = &item;
        if (++m_generations[index] == 0) m_generations[index] = 1;  // 0 means none
        return Id{index, m_generations[index]};
    }

    [[nodiscard]] T* Get(Id id) const noexcept {
        if (!id || id.index >= m_items.size() || m_generations[id.index] != id.generation) return nullptr;
        return m_items[id.index];
    }

    // By slot alone, for tags that carry only the index.
    [[nodiscard]] T* At(uint32_t index) const noexcept { return index < m_items.size() ? m_items[index] : nullptr; }

    void Remove(Id id) {
        if (Get(id) == nullptr) return;
        m_items[id.index] = nullptr;
        m_free.push_back(id.index);
    }

private:
    std::vector<T*> m_items;
    std::vector<uint32_t> m_generations;
    std::vector<uint32_t> m_free;
};

} // namespace engine::physics
