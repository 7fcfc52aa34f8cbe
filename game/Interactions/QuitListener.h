#pragma once
// Returns from the scene it sits in to the title scene: on Escape, on the left teal button held
// with the top-left trigger, or on TriggerQuit from other components. Announces the quit,
// covers the screen with the wipe and loads the title scene QuitDelay seconds of game time
// later, at most once. The switched-on listener is registered for TriggerQuit (OnSwitchedOn,
// OnFrame, OnSwitchedOff).
#include "engine/core/Component.h"

#include <string_view>

namespace Kestrane::Interactions {

class QuitListener : public engine::Behaviour {
public:
    static constexpr std::string_view NO_INSTANCE_ERROR = "QuitListener.TriggerQuit() could not find behaviour instance.";

    float QuitDelay = 2.2f;  // seconds of scaled game time

    void OnSwitchedOn() override;
    void OnFrame() override;
    void OnSwitchedOff() override;

    // The quit of the switched-on listener; an error log when none is switched on.
    static void TriggerQuit();
    void DoQuit();

    [[nodiscard]] bool IsQuitting() const noexcept { return alreadyQuitting; }
    // The registered listener, or null.
    [[nodiscard]] static QuitListener* Instance();

private:
    engine::Routine LoadTitleAfterDelay(float delaySeconds);

    bool alreadyQuitting = false;
};

} // namespace Kestrane::Interactions
