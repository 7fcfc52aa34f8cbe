#pragma once
// The scene wipe: rows that slide in from alternate sides to cover the screen (local x 0) and
// out again to uncover it (hiding each row when its slide ends). Covers on SceneWipeShouldObscure,
// uncovers on SceneWipeShouldReveal and, unless ClearOnEnable is off, at every switch-on.
// Lifecycle: OnCreated places every row at 0; OnSwitchedOn/Off bind and unbind the bus.
#include "engine/anim/Ease.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <memory>
#include <vector>

namespace Kestrane::TransitionWipes {

class SlidingRows : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::Transform>> Rows;  // row 0 first
    std::shared_ptr<engine::AudioClip> SlidingSound;      // played at the start of every slide
    float OffscreenX = 1.0f;                               // local x that uncovers (odd rows: -OffscreenX)
    float SlideTime = 1.0f;                                // seconds per row
    float RowTimeOffset = 0.1f;                            // seconds between two rows' starts
    engine::Ease SlideInEase = engine::Ease::OutExpo;
    engine::Ease SlideOutEase = engine::Ease::OutExpo;
    bool ClearOnEnable = true;

    void OnCreated() override;
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    void ClearScreen();
    void OccludeScreen();
    engine::Routine AnimateToXPos(float localX, engine::Ease easeMode);
    void HandleAnimationComplete(engine::Transform& finishedTransform, bool doHide);
    void InstantSetHorizontals(float localX);
    // Authoring helpers.
    void SetupOffscreen() { InstantSetHorizontals(OffscreenX); }
    void SetupVisible() { InstantSetHorizontals(0.0f); }

private:
    engine::Handle<engine::AudioSource> m_audioSource;
};

} // namespace Kestrane::TransitionWipes
