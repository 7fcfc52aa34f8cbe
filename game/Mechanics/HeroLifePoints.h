#pragma once
// The hero's lives: a death costs one (none left starts the quit sequence), an extra-life pick-up
// gives LIFE_POINT_AWARD up to MAX_LIVES. Each change shows a row of twenty indicators that grow
// or shrink, hidden again AUTO_HIDE_DELAY later. Uses OnSwitchedOn (resets the count to
// INITIAL_LIVES and binds) and OnSwitchedOff.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace Kestrane::Mechanics {

class HeroLifePoints : public engine::Behaviour {
public:
    static constexpr int INITIAL_LIVES = 5;
    static constexpr int MAX_LIVES = 20;
    static constexpr float AUTO_HIDE_DELAY = 4.0f;  // seconds of game time
    static constexpr int LIFE_POINT_AWARD = 5;
    static constexpr float SCALE_DURATION = 3.5f;   // seconds of game time
    static constexpr std::string_view BLANK = "";

    // The parent of the indicators, shown while lives are displayed.
    engine::Handle<engine::GameObject> DisplayGeometry;
    // The twenty life indicators, index 0 first.
    std::vector<engine::Handle<engine::Transform>> OnIndicators;
    engine::Vector3 OffSize{0.0f, 0.0f, 0.0f};
    engine::Vector3 OnSize{1.5f, 1.5f, 1.5f};

    // Outlives section scenes; 5 at start, and again whenever a life display is switched on.
    [[nodiscard]] static int CurrentLives();
    static void SetCurrentLives(int lives);

    // Exactly MAX_LIVES entries with the first one set.
    [[nodiscard]] static bool IndicatorsAreValid(const std::vector<engine::Handle<engine::Transform>>& transforms);

    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    void HandleDeath();
    void Handle5Up();
    // Cancels a pending hide and shows the count again.
    void DisplayCurrentLives();
    void HideDisplay();
    // Throws MissingReferenceException without twenty indicators.
    void UpdateOnIndicators();
    // Starts a scale tween unless t is already at target; running tweens are left alone.
    static void DoScaleIfNeeded(engine::Transform& t, const engine::Vector3& target);

private:
    engine::Routine DisplayRoutine();
};

} // namespace Kestrane::Mechanics
