/*
 * Plays nothing and moves each source forward by the frame's unscaled seconds, so positions depend
 * on the frame clock alone and there is nothing to push.
 */
#include "engine/audio/detail/AudioBackend.h"

namespace engine::detail {

namespace {
class HeadlessBackend final : public AudioBackend {
public:
    void BeginFrame(const std::vector<AudioSource*>& sources, double unscaledSeconds) override {
        for (AudioSource* source : sources) source->AdvanceBy(unscaledSeconds);
    }
    void Push(const std::vector<AudioSource*>&, AudioReverbPreset) override {}
};
} // namespace

std::unique_ptr<AudioBackend> MakeHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

} // namespace engine::detail
