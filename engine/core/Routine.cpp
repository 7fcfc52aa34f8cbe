/*
 * Decides at a co_await whether the routine suspends, and records in its state what it waits for.
 * A true answer from await_suspend leaves it suspended; false resumes it at once.
 */
#include "engine/core/Routine.h"

#include "engine/core/World.h"

namespace engine {

Routine::Awaiter Routine::promise_type::await_transform(Routine&& nested) {
    Awaiter a{state, detail::WaitKind::Routine};
    // Only the address is kept; await_suspend moves the routine out when it starts it.
    a.child = &nested;
    return a;
}

bool Routine::Awaiter::await_suspend(std::coroutine_handle<>) {
    World& world = World::Current();
    const TimeState& time = world.GetTime();
    self->frameIssued = time.FrameCount;
    switch (kind) {
    case detail::WaitKind::Frame:
        self->wait = kind;
        return true;
    case detail::WaitKind::ScaledSeconds:
        self->wait = kind;
        // Stored as a point in time: at Time 10, a wait of 2 seconds ends at 12.
        self->until = time.Time + seconds;
        return true;
    case detail::WaitKind::RealSeconds:
        self->wait = kind;
        self->until = time.UnscaledTime + seconds;
        return true;
    case detail::WaitKind::Routine:
        if (child != nullptr) {
            world.Routines().StartNested(*self, std::move(*child));
            awaited = self->child;
        }
        // The nested routine may already be done here, and then there is nothing to wait for.
        if (!awaited || awaited->done) {
            self->child = nullptr;
            // A stopped routine must not run on past its wait.
            return self->stopRequested;
        }
        self->wait = kind;
        self->awaited = awaited;
        return true;
    case detail::WaitKind::Operation:
        if (!operation || operation->IsDone()) return self->stopRequested;
        self->wait = kind;
        self->operation = operation;
        return true;
    case detail::WaitKind::None:
        break;
    }
    return false;
}

} // namespace engine
