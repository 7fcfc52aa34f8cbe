#pragma once
// A button that starts the game flow once: it announces the start, hides its own graphic, covers
// the screen with the wipe and loads its scene (replacing every loaded scene) LoadDelay seconds
// of game time later. Later presses do nothing.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/Interactions/IButtonHandler.h"
#include "game/Sections/SceneIndexes.h"

namespace Kestrane::Interactions {

class SceneLoadButton : public engine::Behaviour, public IButtonHandler {
public:
    Sections::SceneIndexes SceneToLoad = Sections::SceneIndexes::BootScene;
    engine::Handle<engine::GameObject> HideOnClick;  // deactivated when pressed; optional
    float LoadDelay = 2.0f;                          // seconds of scaled game time

    void HandleButtonPress() override;

    [[nodiscard]] bool IsLoading() const noexcept { return m_isLoading; }

private:
    engine::Routine LoadAfterDelay(int buildIndex, float delaySeconds);

    bool m_isLoading = false;
};

} // namespace Kestrane::Interactions
