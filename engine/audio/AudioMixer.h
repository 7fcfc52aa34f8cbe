#pragma once
// A mixer asset: named groups that sources route into, and snapshots that hold a level for each
// group. Moving to a snapshot blends every group's level linearly over the given seconds of
// unscaled time (levels are read at frame start, so tests see exact values).
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

namespace detail {
struct MixerState;
}

class AudioMixerGroup {
public:
    [[nodiscard]] const std::string& GetName() const noexcept { return m_name; }
    // The group's level now, 0..1 (linear gain).
    [[nodiscard]] float GetLevel() const;

private:
    friend class AudioMixer;
    friend class AudioMixerSnapshot;
    std::string m_name;
    int m_index = 0;
    std::shared_ptr<detail::MixerState> m_state;
};

class AudioMixerSnapshot : public std::enable_shared_from_this<AudioMixerSnapshot> {
public:
    [[nodiscard]] const std::string& GetName() const noexcept { return m_name; }
    // Linear gain of a group in this snapshot; groups never set play at 1.
    void SetGroupLevel(const AudioMixerGroup& group, float level);
    [[nodiscard]] float GetGroupLevel(const AudioMixerGroup& group) const;
    // Blends the mixer from its present levels to this snapshot over `seconds` (unscaled time);
    // at once for seconds <= 0.
    void TransitionTo(float seconds);

private:
    friend class AudioMixer;
    friend struct detail::MixerState;
    [[nodiscard]] float LevelAt(int groupIndex) const;
    std::string m_name;
    std::map<int, float> m_levels;
    std::shared_ptr<detail::MixerState> m_state;
};

class AudioMixer {
public:
    explicit AudioMixer(std::string name);
    [[nodiscard]] const std::string& GetName() const noexcept { return m_name; }

    std::shared_ptr<AudioMixerGroup> CreateGroup(std::string name);
    // The first snapshot created is the mixer's starting one.
    std::shared_ptr<AudioMixerSnapshot> CreateSnapshot(std::string name);
    [[nodiscard]] std::shared_ptr<AudioMixerGroup> FindGroup(const std::string& name) const;
    [[nodiscard]] std::shared_ptr<AudioMixerSnapshot> FindSnapshot(const std::string& name) const;
    // The snapshot last transitioned to (or the first created), or none.
    [[nodiscard]] std::shared_ptr<AudioMixerSnapshot> CurrentSnapshot() const;
    // Whether a transition is still blending.
    [[nodiscard]] bool IsTransitioning() const;

private:
    std::string m_name;
    std::shared_ptr<detail::MixerState> m_state;
    std::vector<std::shared_ptr<AudioMixerGroup>> m_groups;
    std::vector<std::shared_ptr<AudioMixerSnapshot>> m_snapshots;
};

} // namespace engine
