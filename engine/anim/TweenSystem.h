#pragma once
// Steps every tween of a world once a frame, in the tween phase (right after OnFrame), by the
// frame's scaled delta time, in creation order. Tweens made during a step (in a completion
// callback) take their first step in the next frame.
#include "engine/core/World.h"

#include <memory>
#include <vector>

namespace engine {

namespace detail {
struct TweenState;
}
class Transform;

class TweenSystem final : public WorldSystem {
public:
    TweenSystem() = default;
    ~TweenSystem() override;

    void OnAfterFrame() override;

    void Add(std::shared_ptr<detail::TweenState> state);
    // Stops one tween (see Tween::Kill).
    void Kill(const std::shared_ptr<detail::TweenState>& state, bool complete);
    int KillAll(const Transform& target, bool complete);
    [[nodiscard]] bool IsTweening(const Transform& target) const;
    // Top-level tweens and sequences still running.
    [[nodiscard]] size_t ActiveCount() const;

private:
    std::vector<std::shared_ptr<detail::TweenState>> m_tweens;  // creation order
};

} // namespace engine
