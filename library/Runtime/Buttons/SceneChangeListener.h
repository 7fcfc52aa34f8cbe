#pragma once
// Loads a scene by build index, replacing the loaded scenes, when a chosen mouse button goes
// down (OnFrame). One listener starts at most one load.
#include "engine/core/Component.h"
#include "library/Runtime/Buttons/MouseButton.h"
#include "library/Runtime/Buttons/SceneIndexes.h"

namespace Quintaro::Buttons {

class SceneChangeListener : public engine::Behaviour {
public:
    MouseButton button = MouseButton::Left;
    SceneIndexes scene = SceneIndexes::Title;

    void OnFrame() override;

    [[nodiscard]] bool IsLoading() const noexcept { return m_isLoading; }

private:
    bool m_isLoading = false;
};

} // namespace Quintaro::Buttons
