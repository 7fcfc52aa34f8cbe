#include "engine/core/SideThread.h"

#include <thread>

#if defined(__linux__)
#include <sched.h>
#include <unistd.h>
#endif

namespace engine {

bool detail::SpinningHelps() noexcept {
    static const bool helps = [] {
#if defined(__linux__)
        cpu_set_t cores; // the main thread's: a side thread's leaves out one
        if (sched_getaffinity(::getpid(), sizeof cores, &cores) == 0) return CPU_COUNT(&cores) > 1;
#endif
        return std::thread::hardware_concurrency() > 1;
    }();
    return helps;
}

#if defined(__linux__)
bool SideThread::Start(void* (*run)(void*), void* argument) noexcept {
    if (m_started) return false;
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return false;
    cpu_set_t cores;
    const int here = sched_getcpu();
    // Any core the caller may run on but the one it runs on now (where it is the only one).
    if (sched_getaffinity(0, sizeof cores, &cores) == 0 && here >= 0 && CPU_COUNT(&cores) > 1 && CPU_ISSET(here, &cores)) {
        CPU_CLR(here, &cores);
        (void)pthread_attr_setaffinity_np(&attributes, sizeof cores, &cores);
    }
    m_started = pthread_create(&m_thread, &attributes, run, argument) == 0;
    pthread_attr_destroy(&attributes);
    return m_started;
}

void SideThread::Join() noexcept {
    if (!m_started) return;
    m_started = false;
#if defined(__GLIBC__)
    // Looked for spinning at first, as AwaitChange waits: a caller put to sleep until the thread
    // had ended took long to wake.
    if (detail::SpinUntil([&] { return pthread_tryjoin_np(m_thread, nullptr) == 0; })) return;
#endif
    pthread_join(m_thread, nullptr);
}
#else
bool SideThread::Start(void* (*run)(void*), void* argument) noexcept {
    if (m_started) return false;
    try {
        m_thread = std::thread([run, argument] { run(argument); });
        m_started = true;
    } catch (...) {
        m_started = false;
    }
    return m_started;
}

void SideThread::Join() noexcept {
    if (!m_started) return;
    m_started = false;
    m_thread.join();
}
#endif

} // namespace engine
