/*
 * Works out the gain of each mixer group, either straight from the current snapshot or as a blend
 * between two stored sets of levels. The mixer, its groups and its snapshots share one MixerState,
 * and a group's index is its place in both level lists. Nothing is ticked: each query computes the
 * blend from the world's unscaled clock.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/World.h"

#include <algorithm>

namespace engine {

namespace detail {
// Holds Current weakly because snapshots own this state; a shared pointer back would form a cycle
// that is never freed.
struct MixerState {
    std::vector<float> From;   // levels when the running transition started
    std::vector<float> To;     // levels of its target snapshot
    double StartTime = 0.0;    // unscaled seconds
    float Duration = 0.0f;
    std::weak_ptr<AudioMixerSnapshot> Current;
    bool Transitioned = false; // before the first transition, levels are the current snapshot's

    static double Now() {
        World* world = World::CurrentOrNull();
        return world ? world->GetTime().UnscaledTime : 0.0;
    }
    float Progress() const {
        // A zero or negative duration counts as finished, which also avoids dividing by zero.
        if (Duration <= 0.0f) return 1.0f;
        const double p = (Now() - StartTime) / Duration;
        return static_cast<float>(std::clamp(p, 0.0, 1.0));
    }
    float Level(int index) const {
        if (!Transitioned) {
            auto current = Current.lock();
            return current ? current->LevelAt(index) : 1.0f;
        }
        const float p = Progress();
        // From 1.0 to 0.2 at half way gives 1.0 + (0.2 - 1.0) * 0.5 = 0.6.
        return From[index] + (To[index] - From[index]) * p;
    }
};
} // namespace detail

float AudioMixerGroup::GetLevel() const { return m_state->Level(m_index); }

void AudioMixerSnapshot::SetGroupLevel(const AudioMixerGroup& group, float level) {
    m_levels[group.m_index] = std::clamp(level, 0.0f, 1.0f);
}

float AudioMixerSnapshot::GetGroupLevel(const AudioMixerGroup& group) const { return LevelAt(group.m_index); }

float AudioMixerSnapshot::LevelAt(int groupIndex) const {
    auto it = m_levels.find(groupIndex);
    return it == m_levels.end() ? 1.0f : it->second;
}

void AudioMixerSnapshot::TransitionTo(float seconds) {
    detail::MixerState& s = *m_state;
    std::vector<float> now(s.To.size());
    // The present levels are sampled before From, To or the start time change, so interrupting a
    // blend continues from what is heard and does not jump.
    for (size_t i = 0; i < now.size(); ++i) now[i] = s.Level(static_cast<int>(i));
    s.From = std::move(now);
    // The levels are copied, so a later SetGroupLevel on this snapshot does not reach the groups
    // until the next transition to it.
    for (size_t i = 0; i < s.To.size(); ++i) s.To[i] = LevelAt(static_cast<int>(i));
    s.StartTime = detail::MixerState::Now();
    s.Duration = seconds;
    s.Transitioned = true;
    s.Current = weak_from_this();
}

AudioMixer::AudioMixer(std::string name) : m_name(std::move(name)), m_state(std::make_shared<detail::MixerState>()) {}

std::shared_ptr<AudioMixerGroup> AudioMixer::CreateGroup(std::string name) {
    auto group = std::make_shared<AudioMixerGroup>();
    group->m_name = std::move(name);
    group->m_index = static_cast<int>(m_groups.size());
    group->m_state = m_state;
    float level = 1.0f;
    // A group added late takes the current snapshot's level on both sides, so a running blend
    // holds it steady.
    if (auto current = m_state->Current.lock()) level = current->LevelAt(group->m_index);
    m_state->From.push_back(level);
    m_state->To.push_back(level);
    m_groups.push_back(group);
    return group;
}

std::shared_ptr<AudioMixerSnapshot> AudioMixer::CreateSnapshot(std::string name) {
    auto snapshot = std::make_shared<AudioMixerSnapshot>();
    snapshot->m_name = std::move(name);
    snapshot->m_state = m_state;
    if (m_snapshots.empty()) m_state->Current = snapshot;
    m_snapshots.push_back(snapshot);
    return snapshot;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(const std::string& name) const {
    for (const auto& g : m_groups) {
        if (g->GetName() == name) return g;
    }
    return nullptr;
}

std::shared_ptr<AudioMixerSnapshot> AudioMixer::FindSnapshot(const std::string& name) const {
    for (const auto& s : m_snapshots) {
        if (s->GetName() == name) return s;
    }
    return nullptr;
}

std::shared_ptr<AudioMixerSnapshot> AudioMixer::CurrentSnapshot() const { return m_state->Current.lock(); }

bool AudioMixer::IsTransitioning() const { return m_state->Progress() < 1.0f; }

} // namespace engine
