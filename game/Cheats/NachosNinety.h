#pragma once
// Debug shortcut: the top-row 9 jumps every music source under DJRoot to 90 % of its clip
// (OnFrame).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/input/KeyCode.h"

namespace Kestrane::Cheats {

class NachosNinety : public engine::Behaviour {
public:
    static constexpr engine::KeyCode NINE_KEY = engine::KeyCode::Alpha9;
    static constexpr float NINETY_PERCENT = 0.9f;

    engine::Handle<engine::GameObject> DJRoot;  // holds the music sources

    void OnFrame() override;

    // The sample 90 % into a clip of clipSamples, to the nearest sample (halves to even).
    [[nodiscard]] static int NinetyPercentSample(int clipSamples);
};

} // namespace Kestrane::Cheats
