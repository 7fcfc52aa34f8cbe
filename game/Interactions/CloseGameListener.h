#pragma once
// Ends the application when Escape goes down in a scene that holds this listener (OnFrame).
#include "engine/core/Component.h"

namespace Kestrane::Interactions {

class CloseGameListener : public engine::Behaviour {
public:
    void OnFrame() override;

    [[nodiscard]] bool IsClosing() const noexcept { return m_alreadyClosingGame; }

private:
    bool m_alreadyClosingGame = false;
};

} // namespace Kestrane::Interactions
