#pragma once
// Work run on another thread beside the caller's (on another core: engine::SideThread), for an
// import's stages that take a millisecond or more.
#include "engine/core/SideThread.h"

#include <exception>
#include <functional>
#include <utility>

namespace Tamberlo {

class WorkAside {
public:
    explicit WorkAside(std::function<void()> work) : WorkAside(std::function<void(bool)>([w = std::move(work)](bool) { w(); })) {}
    // Work told whether it runs on a thread of its own (or in place, for want of a thread): only
    // there may it wait for its caller.
    explicit WorkAside(std::function<void(bool onItsOwnThread)> work) : m_work(std::move(work)) {
        if (!m_thread.Start(&WorkAside::RunOnItsThread, this)) Run(this, false); // no thread to be had: the work is done here
    }
    WorkAside(const WorkAside&) = delete;
    WorkAside& operator=(const WorkAside&) = delete;
    ~WorkAside() { m_thread.Join(); }

    // Waits for the work to end; then throws what it threw.
    void Join() {
        m_thread.Join();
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

    std::function<void(bool)> m_work;
    std::exception_ptr m_failure;
    engine::SideThread m_thread; // last: started once the rest is ready
};

} // namespace Tamberlo
