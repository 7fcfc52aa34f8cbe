#pragma once
// One falling glyph: picks a random sprite and a random spin about the plane's normal on its
// first frame, hangs still (kinematic) while the motion gate is closed, and removes its object
// when it rests, falls below MinWorldYPosition or outlives MaxLifetimeSeconds. Uses OnFirstFrame
// (a routine) and OnPhysicsStep.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <vector>

namespace Kestrane::Mechanics {

class FallingGlyph : public engine::Behaviour {
public:
    static constexpr float TORQUE_MIN = 5.0f;   // radians per second
    static constexpr float TORQUE_MAX = 10.0f;  // radians per second
    // World units per second below which a glyph counts as resting.
    static constexpr float STILL_SPEED = 0.5f;

    bool RecycleOnStill = true;
    // Seconds of game time between checks.
    float RecycleCheckSeconds = 0.1f;
    bool RecycleAfterMaxTime = true;
    // Seconds of game time.
    float MaxLifetimeSeconds = 30.0f;
    bool RecycleOnBelowMinimumY = true;
    float MinWorldYPosition = -10.0f;
    std::vector<std::shared_ptr<engine::Sprite>> possibleGlyphs;

    // A uniform draw in 0..1 is above 0.5.
    [[nodiscard]] static bool CoinFlip();

    void OnFirstFrame() override;
    void OnPhysicsStep() override;

private:
    engine::Routine FirstFrameRoutine();

    engine::Handle<engine::Rigidbody> m_rigidbody;
};

} // namespace Kestrane::Mechanics
