#pragma once
// A process-wide number naming one asset instance (a texture, a mesh), never reused, so the
// window's GPU copies can be keyed by it without holding a pointer that may dangle. A copy of
// an asset is a new asset and gets a new number.
#include <atomic>
#include <cstdint>

namespace engine {

class AssetId {
public:
    AssetId() noexcept : m_value(Next()) {}
    AssetId(const AssetId&) noexcept : m_value(Next()) {}
    AssetId& operator=(const AssetId&) noexcept { return *this; }
    [[nodiscard]] uint64_t Value() const noexcept { return m_value; }

private:
    static uint64_t Next() noexcept {
        static std::atomic<uint64_t> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }
    uint64_t m_value;
};

} // namespace engine
