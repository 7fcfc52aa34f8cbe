#pragma once
// A one-shot wait on the UTC wall clock: it runs on while the game is paused. Never restarted; a
// new one is made for each wait.
#include "engine/core/DateTime.h"

namespace Kestrane::Chronos {

class Procrastinator {
public:
    // Seconds since ConstructionTime.
    float StartTime = 0.0f;
    float Duration = 0.0f;
    engine::DateTime ConstructionTime;

    // A length of 0 or less is done at once.
    explicit Procrastinator(float delayLength);

    // Seconds since ConstructionTime.
    [[nodiscard]] float EndTime() const noexcept { return m_endTime; }
    // Seconds elapsed on the UTC wall clock since ConstructionTime.
    [[nodiscard]] float CurrentTime() const;
    [[nodiscard]] bool IsDone() const { return CurrentTime() >= m_endTime; }
    [[nodiscard]] bool NotDoneYet() const { return !IsDone(); }
    void ForceDone() { m_endTime = CurrentTime(); }

    // A fresh wait that is already over.
    [[nodiscard]] static Procrastinator AlreadyDone() { return Procrastinator(-1.0f); }

private:
    float m_endTime = 0.0f;
};

} // namespace Kestrane::Chronos
