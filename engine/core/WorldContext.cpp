/*
 * Hands out the per-type indexes and tears down the states that WorldContext keeps.
 */
#include "engine/core/WorldContext.h"

#include <atomic>

namespace engine {

size_t detail::NextStateTypeIndex() noexcept {
    static std::atomic<size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

WorldContext& WorldContext::Fallback() noexcept {
    static WorldContext* const fallback = new WorldContext();
    return *fallback;
}

void WorldContext::Clear() noexcept {
    while (!m_created.empty()) {
        const Created last = m_created.back();
        // Unlisted and nulled before its destructor runs, so a nested Get makes a new state that
        // this loop also destroys.
        m_created.pop_back();
        void* state = m_byType[last.Index];
        m_byType[last.Index] = nullptr;
        last.Destroy(state);
    }
}

} // namespace engine
