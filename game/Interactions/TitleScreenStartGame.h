#pragma once
// The title scene's start: shows the platform's prompt when switched on and, on the platform's
// start trigger, announces the start, covers the screen with the wipe and loads the main scene
// 2 s of game time later (OnSwitchedOn, OnFrame). Starts at most once.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/TextLabel.h"
#include "game/Sections/SceneIndexes.h"

#include <string>

namespace Kestrane::Interactions {

class TitleScreenStartGame : public engine::Behaviour {
public:
    static constexpr Sections::SceneIndexes k_sceneToLoad = Sections::SceneIndexes::Torvane;
    static constexpr float k_loadDelay = 2.0f;  // seconds of scaled game time

    engine::Handle<engine::TextLabel> PromptLabel;
    std::string PromptTemplate = "{0}";  // {0}: the platform's prompt

    void OnSwitchedOn() override;
    void OnFrame() override;

    [[nodiscard]] bool IsLoading() const noexcept { return m_isLoading; }

private:
    engine::Routine LoadAfterDelay();

    bool m_isLoading = false;
};

} // namespace Kestrane::Interactions
