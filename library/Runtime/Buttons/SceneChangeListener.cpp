/*
 * Polls the chosen button each frame until a press starts the load; m_isLoading is never cleared,
 * so later presses are ignored.
 */
#include "library/Runtime/Buttons/SceneChangeListener.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace Quintaro::Buttons {

void SceneChangeListener::OnFrame() {
    if (m_isLoading || !engine::Input::GetMouseButtonDown(static_cast<int>(button))) return;
    m_isLoading = true;
    engine::SceneManager::LoadScene(static_cast<int>(scene));
}

} // namespace Quintaro::Buttons
