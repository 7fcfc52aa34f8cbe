/*
 * Polls for Escape and, at its first press, sets a flag before requesting the shutdown, so later
 * presses do not request it again.
 */
#include "game/Interactions/CloseGameListener.h"

#include "engine/input/Input.h"
#include "library/Runtime/PlatformAware/BuildSafeEditorTools.h"

namespace Kestrane::Interactions {

void CloseGameListener::OnFrame() {
    if (m_alreadyClosingGame || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    m_alreadyClosingGame = true;
    Quintaro::PlatformAware::BuildSafeEditorTools::StopPlaybackQuitGame();
}

} // namespace Kestrane::Interactions
