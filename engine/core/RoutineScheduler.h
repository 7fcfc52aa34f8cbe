#pragma once
// The routines of one world: started by components, resumed once a frame in the order they were
// started, ended with their owner. A routine that awaits another goes on in the same frame, right
// after the awaited one ends.
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Component;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time) : m_time(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait. Refused (logged) when the owner's object is
    // inactive.
    RoutineHandle Start(Component& owner, Routine routine);
    // A routine awaited by value runs as part of its parent: same owner, ended with it.
    void StartNested(detail::RoutineState& parent, Routine child);
    void Stop(const RoutineHandle& handle);
    void StopAllOf(const Component& owner);
    void StopAll();

    // The routine phase of a frame: every routine whose wait is over resumes.
    void ResumeReady();
    [[nodiscard]] size_t RunningCount() const;

private:
    std::shared_ptr<detail::RoutineState> Adopt(Component* owner, Routine routine);
    [[nodiscard]] bool Ready(const detail::RoutineState& state) const;
    void Resume(detail::RoutineState& state);
    void ResumeWaitersOf(const detail::RoutineState& ended);
    void End(detail::RoutineState& state);
    void Stop(detail::RoutineState& state);

    const TimeState& m_time;
    std::vector<std::shared_ptr<detail::RoutineState>> m_routines; // in start order
    std::vector<std::shared_ptr<detail::RoutineState>> m_resuming;  // kept to spare a copy per frame
    uint64_t m_nextId = 1;
};

} // namespace engine
