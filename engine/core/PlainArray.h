#pragma once
// A fixed-capacity array of plain values, for the large lists a tool fills once and drops (an
// import's notes): its memory is taken unfilled, so that only what is filled is ever touched (the
// first touch of each 4 KB page cost microseconds here), with no growth and no copies on the way.
// It comes from the C heap, where a tool keeps what it frees for its next large buffer (see
// tools/main.cpp): memory touched once is reused rather than handed back and taken anew.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace engine {

template <class T>
class PlainArray {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "a plain array holds plain values");

public:
    PlainArray() = default;
    // Throws std::bad_alloc when the system has no memory for it.
    explicit PlainArray(size_t capacity) : m_capacity(capacity) {
        if (capacity == 0) return;
        if (capacity > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
        m_data = static_cast<T*>(std::malloc(capacity * sizeof(T)));
        if (m_data == nullptr) throw std::bad_alloc();
    }
    PlainArray(PlainArray&& other) noexcept
        : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0)),
          m_capacity(std::exchange(other.m_capacity, 0)) {}
    PlainArray& operator=(PlainArray&& other) noexcept {
        if (this != &other) {
            std::free(m_data);
            m_data = std::exchange(other.m_data, nullptr);
            m_size = std::exchange(other.m_size, 0);
            m_capacity = std::exchange(other.m_capacity, 0);
        }
        return *this;
    }
    PlainArray(const PlainArray&) = delete;
    PlainArray& operator=(const PlainArray&) = delete;
    ~PlainArray() { std::free(m_data); }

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
        if (m_size == m_capacity) throw std::length_error("plain array is full");
        m_data[m_size++] = value;
    }
    // Sizes within the capacity; new elements hold whatever the memory held until written.
    void resize(size_t size) {
        if (size > m_capacity) throw std::length_error("plain array is full");
        m_size = size;
    }
    void clear() noexcept { m_size = 0; }

private:
    T* m_data = nullptr;
    size_t m_size = 0;
    size_t m_capacity = 0;
};

} // namespace engine
