#pragma once
// An enemy that heads for its target (the hero unless re-targeted) axis by axis, lunging on the
// beat, and turns to face it. Takes the hero as its target two frames after its first frame.
// Uses OnFirstFrame (a routine) and OnPhysicsStep.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/Actors/AbstractEnemy.h"
#include "game/Actors/Enemies/ITargetable.h"

namespace Kestrane::Enemies {

class ChaserBase : public Actors::AbstractEnemy, public Actors::Enemies::ITargetable {
public:
    static constexpr float PLUS = 1.0f;
    static constexpr float MINUS = -1.0f;
    static constexpr float NONE = 0.0f;

    bool ApplyMetronomeToMotion = true; // the wish follows the beat clock's pulse
    engine::Handle<engine::Transform> Target; // none until the start routine sets it

    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    void SetTarget(engine::Transform* t) override { Target = t; }
    void SetColor(const engine::Color& /*c*/) override {}

    // +1 when self < target, -1 when self > target, 0 when level.
    [[nodiscard]] static float GetRelativeDirection(float self, float target) noexcept;
    // value times the beat clock's pulse (0..1).
    [[nodiscard]] static float ApplyBeat(float value);
    // Degrees of the direction from self to target in the xy plane.
    [[nodiscard]] static float GetLookAtAngle(const engine::Vector3& self, const engine::Vector3& target) noexcept;

private:
    engine::Routine ChaserStart();
};

} // namespace Kestrane::Enemies
