#include "engine/anim/TweenSystem.h"

#include "engine/anim/detail/TweenState.h"
#include "engine/anim/detail/TweenStep.h"

#include <algorithm>

namespace engine {

TweenSystem::~TweenSystem() = default;

void TweenSystem::Add(std::shared_ptr<detail::TweenState> state) {
    World* world = World::CurrentOrNull();
    state->CreatedFrame = world != nullptr ? world->GetTime().FrameCount : 0;
    m_tweens.push_back(std::move(state));
}

void TweenSystem::OnAfterFrame() {
    const World& world = World::Current();
    const uint64_t frame = world.GetTime().FrameCount;
    const double delta = world.GetTime().DeltaTime;
    // Callbacks may add tweens (they wait for the next frame) or kill any tween: walk by index
    // over the tweens that existed when the phase began, holding each one while it steps.
    const size_t count = m_tweens.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<detail::TweenState> s = m_tweens[i];
        if (!s->Active() || s->Nested || s->CreatedFrame == frame) continue;
        if (detail::LostTarget(*s)) {
            s->Killed = true;
            continue;
        }
        double leftover = 0.0;
        if (detail::AdvanceTween(*s, delta, leftover) && !s->Killed) detail::FinishTween(*s);
    }
    std::erase_if(m_tweens, [](const std::shared_ptr<detail::TweenState>& s) { return !s->Active() || s->Nested; });
}

void TweenSystem::Kill(const std::shared_ptr<detail::TweenState>& state, bool complete) {
    if (state) detail::KillTween(*state, complete);
}

int TweenSystem::KillAll(const Transform& target, bool complete) {
    // Copy first: completing runs callbacks, which may add or kill tweens.
    std::vector<std::shared_ptr<detail::TweenState>> hit;
    for (const auto& s : m_tweens) {
        if (s->Active() && !s->Nested && detail::TweensTarget(*s, target)) hit.push_back(s);
    }
    int killed = 0;
    for (const auto& s : hit) {
        if (!s->Active()) continue;
        detail::KillTween(*s, complete);
        ++killed;
    }
    return killed;
}

bool TweenSystem::IsTweening(const Transform& target) const {
    return std::any_of(m_tweens.begin(), m_tweens.end(), [&](const std::shared_ptr<detail::TweenState>& s) {
        return s->Active() && !s->Nested && detail::TweensTarget(*s, target);
    });
}

size_t TweenSystem::ActiveCount() const {
    return static_cast<size_t>(std::count_if(m_tweens.begin(), m_tweens.end(), [](const auto& s) {
        return s->Active() && !s->Nested;
    }));
}

} // namespace engine
