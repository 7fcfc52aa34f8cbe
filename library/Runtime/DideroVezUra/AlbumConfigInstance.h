#pragma once
// Publishes an album while enabled and registers its MIDI curves on the beat clock, then
// restarts the beat (OnSwitchedOn); drops the registrations and the album when switched off.
#include "engine/core/Component.h"
#include "library/Runtime/DideroVezUra/AlbumConfigSO.h"

#include <memory>

namespace Quintaro::DideroVezUra {

class AlbumConfigInstance : public engine::Behaviour {
public:
    std::shared_ptr<AlbumConfigSO> AlbumConfig;
    bool VerboseConsole = true; // log each registered curve

    static constexpr Metronome::ChannelIds IgnoreChannel = Metronome::ChannelIds::InternalClock;
    // One key at time 0 with value 0: the answer when no curve is found.
    [[nodiscard]] static const std::shared_ptr<engine::AnimationCurve>& DEFAULT_CURVE();

    [[nodiscard]] static bool IsReady();
    [[nodiscard]] static std::shared_ptr<IAlbumConfig> GetConfig();
    [[nodiscard]] static std::shared_ptr<engine::AnimationCurve> GetCurvesForChannel(
        Metronome::ChannelIds channel, MidiCurvesPair::UsableCurves curveToUse);

    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
};

} // namespace Quintaro::DideroVezUra
