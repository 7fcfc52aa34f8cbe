/*
 * Drives coroutines through shared state records: Adopt takes the frame over from the Routine,
 * Resume runs it to its next wait, and End destroys it once it has finished, thrown or been
 * stopped. Ready decides in the frame's pass which waits are over, while ResumeWaitersOf wakes
 * waiters as soon as Resume sees a routine end. Ended records stay in m_routines until ResumeReady
 * sweeps them out or StopAll clears the list.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSet.h"

#include <algorithm>

namespace engine {

RoutineScheduler::~RoutineScheduler() { StopAll(); }

std::shared_ptr<detail::RoutineState> RoutineScheduler::Adopt(Component* owner, Routine routine) {
    auto state = std::make_shared<detail::RoutineState>();
    // From here the state owns the frame and End must destroy it; the promise gets a raw pointer
    // back so that its awaiters can reach the state.
    auto handle = routine.Release();
    handle.promise().state = state.get();
    state->handle = handle;
    state->owner = owner;
    state->id = m_nextId++;
    // Nested routines count too, and End takes the count back; StopAllOf relies on it to skip the
    // scan.
    if (owner) ++owner->m_routineCount;
    m_routines.push_back(state);
    return state;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    // On either refusal the Routine parameter still owns the frame, and its destructor frees it
    // unrun.
    if (!routine.Valid()) return {};
    if (!owner.IsAlive() || !owner.GetGameObject().ActiveInHierarchy()) {
        Log::Error(Format("Coroutine couldn't be started because the the game object '{0}' is inactive!",
                          owner.GetGameObject().GetName()));
        return {};
    }
    auto state = Adopt(&owner, std::move(routine));
    Resume(*state);
    return RoutineHandle(state);
}

void RoutineScheduler::StartNested(detail::RoutineState& parent, Routine child) {
    if (!child.Valid()) return;
    auto state = Adopt(parent.owner, std::move(child));
    parent.child = state;
    Resume(*state);
}

void RoutineScheduler::Resume(detail::RoutineState& state) {
    if (state.done) return;
    state.running = true;
    // The old wait is cleared first, because the body records its next one while it runs.
    state.wait = detail::WaitKind::None;
    state.awaited.reset();
    state.operation.reset();
    state.handle.resume();
    state.running = false;
    // The promise caught this inside the coroutine; it is logged here, the routine ends, and its
    // waiters still go on.
    if (state.error) {
        try {
            std::rethrow_exception(state.error);
        } catch (const std::exception& e) {
            Log::Exception(e);
        } catch (...) {
            Log::Write(LogType::Exception, "Unknown exception in a routine");
        }
        state.error = nullptr;
        End(state);
    } else if (state.handle.done() || state.stopRequested) {
        End(state);
    }
    if (state.done) ResumeWaitersOf(state);
}

void RoutineScheduler::ResumeWaitersOf(const detail::RoutineState& ended) {
    for (size_t i = 0; i < m_routines.size(); ++i) {
        const auto& candidate = *m_routines[i];
        // A running candidate is skipped because a coroutine must not be resumed while it is
        // executing, as a parent is when its nested child ends before the first wait.
        if (candidate.done || candidate.running || candidate.wait != detail::WaitKind::Routine) continue;
        if (candidate.awaited.get() != &ended) continue;
        auto waiter = m_routines[i]; // a resumed waiter may start routines
        waiter->child.reset();
        Resume(*waiter);
    }
}

void RoutineScheduler::End(detail::RoutineState& state) {
    if (state.done) return;
    // Marked before the child and the frame go, so that a call back into End or Stop from a
    // destructor returns at once.
    state.done = true;
    if (state.child) {
        auto child = std::move(state.child);
        Stop(*child);
    }
    if (state.handle) {
        auto h = state.handle;
        state.handle = nullptr;
        h.destroy();
    }
    if (state.owner) --state.owner->m_routineCount;
    state.awaited.reset();
    state.operation.reset();
}

// A running routine ends at its next wait; any other ends now.
void RoutineScheduler::Stop(detail::RoutineState& state) {
    if (state.done) return;
    if (state.running) {
        // The frame cannot be destroyed while its code is on the stack, so Resume acts on this
        // flag once control comes back.
        state.stopRequested = true;
    } else {
        End(state);
    }
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto state = handle.State()) Stop(*state);
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    if (owner.m_routineCount <= 0) return;
    for (size_t i = 0; i < m_routines.size(); ++i) {
        if (m_routines[i]->owner != &owner || m_routines[i]->done) continue;
        auto state = m_routines[i];
        Stop(*state);
    }
}

void RoutineScheduler::StopAll() {
    for (size_t i = 0; i < m_routines.size(); ++i) {
        auto state = m_routines[i];
        End(*state);
    }
    m_routines.clear();
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(m_routines.begin(), m_routines.end(), [](const auto& s) { return !s->done; }));
}

bool RoutineScheduler::Ready(const detail::RoutineState& state) const {
    using detail::WaitKind;
    switch (state.wait) {
    // A wait issued in frame 10 is not over while FrameCount is 10, but is at 11.
    case WaitKind::Frame: return state.frameIssued < m_time.FrameCount;
    case WaitKind::ScaledSeconds: return state.frameIssued < m_time.FrameCount && m_time.Time >= state.until;
    case WaitKind::RealSeconds: return state.frameIssued < m_time.FrameCount && m_time.UnscaledTime >= state.until;
    // Stopping a suspended routine wakes nobody directly; its waiters find it done here on a later
    // pass.
    case WaitKind::Routine: return !state.awaited || state.awaited->done;
    case WaitKind::Operation: return !state.operation || state.operation->IsDone();
    case WaitKind::None: return false;
    }
    return false;
}

void RoutineScheduler::ResumeReady() {
    // Works on a copy, since resumed code may add to m_routines; routines started during the pass
    // are not visited by it.
    m_resuming.assign(m_routines.begin(), m_routines.end());
    for (auto& state : m_resuming) {
        if (state->done || state->running || !Ready(*state)) continue;
        state->child.reset();
        Resume(*state);
    }
    m_resuming.clear();
    std::erase_if(m_routines, [](const auto& s) { return s->done; });
}

} // namespace engine
