#include "game/TransitionWipes/SlidingRows.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"

namespace Kestrane::TransitionWipes {

using Quintaro::SimpleEvents::CameraEventTypes;
using Quintaro::SimpleEvents::EventBinder;

void SlidingRows::OnCreated() { InstantSetHorizontals(0.0f); }

void SlidingRows::OnSwitchedOn() {
    m_audioSource = GetComponent<engine::AudioSource>();
    EventBinder::Bind(CameraEventTypes::SceneWipeShouldReveal, this, &SlidingRows::ClearScreen);
    EventBinder::Bind(CameraEventTypes::SceneWipeShouldObscure, this, &SlidingRows::OccludeScreen);
    if (ClearOnEnable) ClearScreen();
}

void SlidingRows::OnSwitchedOff() {
    EventBinder::Unbind(CameraEventTypes::SceneWipeShouldReveal, this, &SlidingRows::ClearScreen);
    EventBinder::Unbind(CameraEventTypes::SceneWipeShouldObscure, this, &SlidingRows::OccludeScreen);
    // The rows stay where they are; a slide routine still running is left alone.
    for (auto& row : Rows) {
        if (engine::Transform* t = row.Get()) engine::Tween::KillAll(*t, false);
    }
}

void SlidingRows::ClearScreen() {
    StopAllRoutines();
    StartRoutine(AnimateToXPos(OffscreenX, SlideOutEase));
}

void SlidingRows::OccludeScreen() {
    StopAllRoutines();
    StartRoutine(AnimateToXPos(0.0f, SlideInEase));
}

engine::Routine SlidingRows::AnimateToXPos(float localX, engine::Ease easeMode) {
    m_audioSource->SetClip(SlidingSound);
    m_audioSource->Play();
    const float wait = RowTimeOffset;
    const bool hide = localX != 0.0f;
    // A slide still under way would complete later and undo this one (an uncover hiding a row
    // of the cover): its rows stop where they are and take this slide from there.
    for (auto& row : Rows) {
        if (engine::Transform* t = row.Get()) engine::Tween::KillAll(*t, false);
    }
    // Rows may change while the routine waits: index by position, re-read each time.
    for (size_t i = 0; i < Rows.size(); ++i) {
        engine::Transform& row = *Rows[i];
        if (!row.GetGameObject().ActiveSelf()) row.GetGameObject().SetActive(true);
        const engine::Vector3 local = row.GetLocalPosition();
        const float x = (i % 2 == 1) ? -localX : localX;
        engine::Handle<SlidingRows> self(this);
        engine::Handle<engine::Transform> rowHandle(&row);
        engine::Tween::LocalMove(row, engine::Vector3(x, local.y, local.z), SlideTime)
            .SetEase(easeMode)
            .OnComplete([self, rowHandle, hide] {
                SlidingRows* wipe = self.Get();
                engine::Transform* finished = rowHandle.Get();
                if (wipe != nullptr && finished != nullptr) wipe->HandleAnimationComplete(*finished, hide);
            });
        co_await engine::WaitSeconds(wait);
    }
}

void SlidingRows::HandleAnimationComplete(engine::Transform& finishedTransform, bool doHide) {
    if (doHide) finishedTransform.GetGameObject().SetActive(false);
}

void SlidingRows::InstantSetHorizontals(float localX) {
    for (size_t i = 0; i < Rows.size(); ++i) {
        engine::Transform& row = *Rows[i];
        engine::Vector3 local = row.GetLocalPosition();
        local.x = (i % 2 == 1) ? -localX : localX;
        row.SetLocalPosition(local);
    }
}

} // namespace Kestrane::TransitionWipes
