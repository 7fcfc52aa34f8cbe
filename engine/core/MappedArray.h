#pragma once
// A fixed-capacity array of plain values in a mapping of its own, for the large lists a tool
// fills once and drops (an import's notes): fresh zeroed memory, touched only as far as it is
// filled (the first touch of each 4 KB page cost about a microsecond and a half here), with no
// growth and no copies on the way.
#include <cstddef>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {
// Maps at least `bytes` of zeroed memory; answers the mapping's start and its length in `mapped`.
// Throws std::bad_alloc when the system has none.
void* MapArray(size_t bytes, size_t& mapped);
void UnmapArray(void* start, size_t mapped) noexcept;
} // namespace detail

template <class T>
class MappedArray {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "a mapped array holds plain values");

public:
    MappedArray() = default;
    explicit MappedArray(size_t capacity) : m_capacity(capacity) {
        if (capacity > 0) m_data = static_cast<T*>(detail::MapArray(capacity * sizeof(T), m_mapped));
    }
    MappedArray(MappedArray&& other) noexcept
        : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0)),
          m_capacity(std::exchange(other.m_capacity, 0)), m_mapped(std::exchange(other.m_mapped, 0)) {}
    MappedArray& operator=(MappedArray&& other) noexcept {
        if (this != &other) {
            Release();
            m_data = std::exchange(other.m_data, nullptr);
            m_size = std::exchange(other.m_size, 0);
            m_capacity = std::exchange(other.m_capacity, 0);
            m_mapped = std::exchange(other.m_mapped, 0);
        }
        return *this;
    }
    MappedArray(const MappedArray&) = delete;
    MappedArray& operator=(const MappedArray&) = delete;
    ~MappedArray() { Release(); }

    [[nodiscard]] T* data() noexcept { return m_data; }
    [[nodiscard]] const T* data() const noexcept { return m_data; }
    [[nodiscard]] size_t size() const noexcept { return m_size; }
    [[nodiscard]] size_t capacity() const noexcept { return m_capacity; }
    [[nodiscard]] bool empty() const noexcept { return m_size == 0; }
    T& operator[](size_t i) noexcept { return m_data[i]; }
    const T& operator[](size_t i) const noexcept { return m_data[i]; }
    T* begin() noexcept { return m_data; }
    T* end() noexcept { return m_data + m_size; }
    const T* begin() const noexcept { return m_data; }
    const T* end() const noexcept { return m_data + m_size; }

    void push_back(const T& value) {
        if (m_size == m_capacity) throw std::length_error("mapped array is full");
        m_data[m_size++] = value;
    }
    // Sizes within the capacity; new elements read as zero bytes until written.
    void resize(size_t size) {
        if (size > m_capacity) throw std::length_error("mapped array is full");
        m_size = size;
    }
    void clear() noexcept { m_size = 0; }

private:
    void Release() noexcept {
        if (m_data != nullptr) detail::UnmapArray(m_data, m_mapped);
        m_data = nullptr;
        m_size = m_capacity = m_mapped = 0;
    }

    T* m_data = nullptr;
    size_t m_size = 0;
    size_t m_capacity = 0;
    size_t m_mapped = 0;
};

} // namespace engine
