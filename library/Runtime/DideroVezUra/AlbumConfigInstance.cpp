/*
 * Makes one album reachable through static look-ups and feeds its curves to the Metronome.
 * Switch-on publishes the album, resolves each configured channel through GetCurvesForChannel and
 * registers what it finds. The shared default curve doubles as the marker for nothing found.
 */
#include "library/Runtime/DideroVezUra/AlbumConfigInstance.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/WorldContext.h"

namespace Quintaro::DideroVezUra {

namespace {
struct PublishedState {
    std::shared_ptr<AlbumConfigSO> Config;
};

std::shared_ptr<AlbumConfigSO>& Published() { return engine::WorldState<PublishedState>().Config; }
} // namespace

const std::shared_ptr<engine::AnimationCurve>& AlbumConfigInstance::DEFAULT_CURVE() {
    static const std::shared_ptr<engine::AnimationCurve> curve =
        std::make_shared<engine::AnimationCurve>(engine::AnimationCurve({engine::Keyframe{0.0f, 0.0f, 0.0f, 0.0f}}));
    return curve;
}

bool AlbumConfigInstance::IsReady() { return Published() != nullptr; }

std::shared_ptr<IAlbumConfig> AlbumConfigInstance::GetConfig() { return Published(); }

std::shared_ptr<engine::AnimationCurve> AlbumConfigInstance::GetCurvesForChannel(Metronome::ChannelIds channel,
                                                                                 MidiCurvesPair::UsableCurves curveToUse) {
    // IgnoreChannel gets the default curve even when the album lists an asset for it.
    if (IsReady() && channel != IgnoreChannel) {
        if (std::shared_ptr<MidiCurveSOBase> asset = Published()->GetSOWithCurvesForChannel(channel)) {
            std::shared_ptr<engine::AnimationCurve> curve;
            // An asset that lacks the chosen curve falls through to the default, not to its other
            // curve.
            if (curveToUse == MidiCurvesPair::UsableCurves::Velocity) curve = asset->AmplitudeCurve;
            if (curveToUse == MidiCurvesPair::UsableCurves::Frequency) curve = asset->FrequencyCurve;
            if (curve) return curve;
        }
    }
    return DEFAULT_CURVE();
}

void AlbumConfigInstance::OnSwitchedOn() {
    // Must come before the loop, because GetCurvesForChannel reads the published album. A null
    // album leaves IsReady false.
    Published() = AlbumConfig;
    if (AlbumConfig) {
        for (const MidiCurvesPair& pair : AlbumConfig->MidiCurvesConfig) {
            // Looked up by key, not read from this pair: if a channel is listed twice, both passes
            // use the first pair's asset, each with its own curveToUse and duration.
            std::shared_ptr<engine::AnimationCurve> curve = GetCurvesForChannel(pair.key, pair.curveToUse);
            const std::string what =
                engine::Format("{0} using {1}.", engine::EnumName(pair.key), engine::EnumName(pair.curveToUse));
            // Compares pointers, not keys, so an authored curve that is flat at 0 is still
            // registered.
            if (curve == DEFAULT_CURVE()) {
                engine::Log::Warning("No non-default curve found for " + what);
                continue;
            }
            Metronome::RegisterCurve(pair.key, curve, pair.durationSeconds);
            if (VerboseConsole) engine::Log::Info("Found and registered curve for " + what);
        }
    }
    // Outside the album check, so the beat restarts even when there is no album.
    Metronome::RestartTheBeat(Metronome::DEFAULT_BPM);
}

void AlbumConfigInstance::OnSwitchedOff() {
    Metronome::UnregisterCurves();
    Published().reset();
}

} // namespace Quintaro::DideroVezUra
