#pragma once
// The album: every music key's clip variations, the reverb preset of each room shape, the MIDI
// curve asset of each clock channel and the stingers that bridge main-score changes. Look-ups
// take the first pair with the key; clip lists and cursors are run-time state shared by all
// users of the asset.
#include "library/Runtime/DideroVezUra/IAlbumConfig.h"
#include "library/Runtime/DideroVezUra/Metronome.h"
#include "library/Runtime/DideroVezUra/MidiCurveSOBase.h"

#include <memory>
#include <vector>

namespace Quintaro::DideroVezUra {

class MidiCurvesPair {
public:
    enum class UsableCurves : int32_t { Velocity = 0, Frequency = 1 };

    Metronome::ChannelIds key = Metronome::ChannelIds::InternalClock;
    std::shared_ptr<MidiCurveSOBase> value;
    float durationSeconds = 1.0f; // seconds per pass over the curve axis 0..1
    UsableCurves curveToUse = UsableCurves::Velocity;
};

class RoomShapesPair {
public:
    MoodConfig::RoomShapes key = MoodConfig::RoomShapes::Neutral;
    engine::AudioReverbPreset value = engine::AudioReverbPreset::Off;
};

struct TransitionStingerConfig {
    MoodConfig::Mains source = MoodConfig::Mains::Silent;
    MoodConfig::Mains destination = MoodConfig::Mains::Silent;
    MoodConfig::Stingers transition = MoodConfig::Stingers::Silent;
};

class AlbumConfigSO : public IAlbumConfig {
public:
    static constexpr const char* MENU_NAME = "Kestrane/Re DE Album Config";
    static constexpr const char* DEFAULT_FILE_NAME = "AlbumConfig_Blank";

    std::vector<UndersPair> UndersConfig;
    std::vector<MainsPair> MainsConfig;
    std::vector<ToppersPair> ToppersConfig;
    std::vector<StingersPair> StingersConfig;
    std::vector<MidiCurvesPair> MidiCurvesConfig;
    std::vector<RoomShapesPair> RoomShapesConfig;
    std::vector<TransitionStingerConfig> TransitionStingers;

    AudioClipPtr GetClipForPacing(MoodConfig::Unders pacing) override;
    AudioClipPtr GetClipForMood(MoodConfig::Mains mood) override;
    AudioClipPtr GetClipForTheme(MoodConfig::Toppers theme) override;
    AudioClipPtr GetClipForStinger(MoodConfig::Stingers stinger) override;
    // Off when no pair has the room shape.
    engine::AudioReverbPreset GetReverbForRoomShape(MoodConfig::RoomShapes roomShape) override;
    void ShuffleAllClips() override;

    // The curve asset of the first pair with the channel (which may itself be none), or none.
    [[nodiscard]] std::shared_ptr<MidiCurveSOBase> GetSOWithCurvesForChannel(Metronome::ChannelIds channel) const;

    // Authoring: appends a pair for every key value that has none, logging each.
    void CreateMissingKeys();
};

} // namespace Quintaro::DideroVezUra

ENGINE_ENUM_NAMES(Quintaro::DideroVezUra::MidiCurvesPair::UsableCurves, "UsableCurves",
                  {Quintaro::DideroVezUra::MidiCurvesPair::UsableCurves::Velocity, "Velocity"},
                  {Quintaro::DideroVezUra::MidiCurvesPair::UsableCurves::Frequency, "Frequency"})
