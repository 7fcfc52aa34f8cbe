#pragma once
// Work run on another thread beside the caller's, for an import's stages that take a millisecond
// or more. The thread starts on a core other than the caller's: left to itself, the scheduler
// often started it on the caller's own core and moved it only milliseconds later, so that the
// two shared one core for the whole of the work.
#include <exception>
#include <functional>
#include <thread>
#include <utility>

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

namespace Tamberlo {

class WorkAside {
public:
    explicit WorkAside(std::function<void()> work) : WorkAside(std::function<void(bool)>([w = std::move(work)](bool) { w(); })) {}
    // Work told whether it runs on a thread of its own (or in place, for want of a thread): only
    // there may it wait for its caller.
    explicit WorkAside(std::function<void(bool onItsOwnThread)> work) : m_work(std::move(work)) {
#if defined(__linux__)
        pthread_attr_t attributes;
        if (pthread_attr_init(&attributes) == 0) {
            cpu_set_t cores;
            const int here = sched_getcpu();
            if (sched_getaffinity(0, sizeof cores, &cores) == 0 && here >= 0 && CPU_COUNT(&cores) > 1 &&
                CPU_ISSET(here, &cores)) {
                CPU_CLR(here, &cores);
                (void)pthread_attr_setaffinity_np(&attributes, sizeof cores, &cores);
            }
            m_started = pthread_create(&m_thread, &attributes, &WorkAside::RunOnItsThread, this) == 0;
            pthread_attr_destroy(&attributes);
        }
#else
        m_thread = std::thread([this] { RunOnItsThread(this); });
        m_started = true;
#endif
        if (!m_started) Run(this, false); // no thread to be had: the work is done here
    }
    WorkAside(const WorkAside&) = delete;
    WorkAside& operator=(const WorkAside&) = delete;
    ~WorkAside() { Wait(); }

    // Waits for the work to end; then throws what it threw.
    void Join() {
        Wait();
        if (m_failure) std::rethrow_exception(std::exchange(m_failure, nullptr));
    }

private:
    static void* RunOnItsThread(void* self) { return Run(self, true); }
    static void* Run(void* self, bool onItsOwnThread) {
        auto* aside = static_cast<WorkAside*>(self);
        try {
            aside->m_work(onItsOwnThread);
        } catch (...) {
            aside->m_failure = std::current_exception();
        }
        return nullptr;
    }
    void Wait() {
        if (!m_started) return;
        m_started = false;
#if defined(__linux__)
        pthread_join(m_thread, nullptr);
#else
        m_thread.join();
#endif
    }

    std::function<void(bool)> m_work;
    std::exception_ptr m_failure;
    bool m_started = false;
#if defined(__linux__)
    pthread_t m_thread{};
#else
    std::thread m_thread;
#endif
};

} // namespace Tamberlo
