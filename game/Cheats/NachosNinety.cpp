#include "game/Cheats/NachosNinety.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"

#include <cmath>

namespace Kestrane::Cheats {

void NachosNinety::OnFrame() {
    if (!engine::Input::GetKeyDown(NINE_KEY)) return;
    engine::GameObject* root = DJRoot.Get();
    if (root == nullptr) return;
    for (engine::AudioSource* source : root->GetComponentsInChildren<engine::AudioSource>(false)) {
        const auto& clip = source->GetClip();
        if (!clip) continue;
        source->SetTimeSamples(NinetyPercentSample(clip->Samples()));
    }
}

int NachosNinety::NinetyPercentSample(int clipSamples) {
    const float target = static_cast<float>(clipSamples) * NINETY_PERCENT;
    // Default rounding mode: nearest, halves to even.
    return static_cast<int>(std::nearbyint(target));
}

} // namespace Kestrane::Cheats
