#pragma once
// A thread for work beside its caller's, started on a core other than the caller's. Left to
// itself, the scheduler often queued a new thread behind its creator on the creator's own core
// and let it run only when the creator's time slice ended, milliseconds later: work meant to run
// beside the caller's ran after it, or not before the caller had done it itself. (A text file's
// writer thread, started so, had written nothing by the time its text was made.)
#include <atomic>
#include <chrono>

#if defined(__linux__)
#include <pthread.h>
#else
#include <thread>
#endif

namespace engine {

class SideThread {
public:
    SideThread() = default;
    SideThread(const SideThread&) = delete;
    SideThread& operator=(const SideThread&) = delete;
    ~SideThread() { Join(); }

    // Runs `run(argument)` on the new thread; false when no thread could be had (nothing runs).
    bool Start(void* (*run)(void*), void* argument) noexcept;
    [[nodiscard]] bool Started() const noexcept { return m_started; }
    // Waits for the thread's end (at once when none was started).
    void Join() noexcept;

private:
    bool m_started = false;
#if defined(__linux__)
    pthread_t m_thread{};
#else
    std::thread m_thread;
#endif
};

namespace detail {
// Whether this process may run on more than one core: on one, a spin only keeps the thread it
// waits for from running.
[[nodiscard]] bool SpinningHelps() noexcept;

// Spins for a hundred microseconds at most (not at all on one core) until `done()`; answers
// whether it was. A thread woken from sleep here took a tenth of a millisecond and more to run
// again (its core had gone idle).
template <class Done>
bool SpinUntil(Done&& done) noexcept {
    if (!SpinningHelps()) return done();
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(100);
    for (unsigned turn = 1;; ++turn) {
        if (done()) return true;
        if (turn % 64 == 0 && std::chrono::steady_clock::now() > until) return false;
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
}
} // namespace detail

// Waits while `value` holds `old`, for a change another thread is about to make (and notifies,
// as for std::atomic::wait): spinning first (detail::SpinUntil), then asleep.
template <class T>
void AwaitChange(const std::atomic<T>& value, T old) noexcept {
    if (detail::SpinUntil([&] { return value.load() != old; })) return;
    while (value.load() == old) value.wait(old);
}

} // namespace engine
