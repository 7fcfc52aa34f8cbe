/*
 * Turns the target's position into a per-axis wish of -1, 0 or +1 on every physics step, scales it
 * by beat and motion gate, and hands it to the mover before the inherited step runs.
 */
#include "game/Actors/Enemies/ChaserBase.h"

#include "engine/math/Mathf.h"
#include "game/ActorMovers/DeviceInputs/MobileInputGate.h"
#include "game/Actors/Heroes/HeroFinder.h"
#include "library/Runtime/DideroVezUra/Metronome.h"

#include <cmath>

namespace Kestrane::Enemies {

using ActorMovers::DeviceInputs::MobileInputGate;
using Quintaro::DideroVezUra::Metronome;

void ChaserBase::OnFirstFrame() { StartRoutine(ChaserStart()); }

engine::Routine ChaserBase::ChaserStart() {
    co_await StartSteps();
    co_await engine::NextFrame();
    // Overwrites a target given through SetTarget() before this point; later calls keep their
    // effect.
    Target = Actors::Heroes::HeroFinder::HeroTransform();
}

void ChaserBase::OnPhysicsStep() {
    // Without a target nothing is touched: the body keeps its last velocity.
    engine::Transform* target = Target.Get();
    if (target == nullptr) return;

    engine::Vector3 t = target->GetPosition();
    engine::Vector3 p = GetTransform().GetPosition();
    if (Physics2D3D::SceneRoot* root = Root.Get()) {
        // Both points lose the root's rotation, so the comparisons below work along the scene's
        // own axes even when the root is turned.
        t = root->RemoveRootRotation(t);
        p = root->RemoveRootRotation(p);
    }

    // Only the side counts, not the distance: from (3, 4) to (10, 4) gives h = 1 and v = 0.
    float h = GetRelativeDirection(p.x, t.x);
    float v = GetRelativeDirection(p.y, t.y);
    if (ApplyMetronomeToMotion) {
        h = ApplyBeat(h);
        v = ApplyBeat(v);
    }
    const float gate = MobileInputGate::MotionMultiplier();
    ActorMover().SetMotion01(h * gate, v * gate);

    // Subtracting 90 makes zero rotation face up: a target straight above gives 90 - 90 = 0, one
    // to the right gives -90.
    GetTransform().SetLocalEulerAngles({0.0f, 0.0f, GetLookAtAngle(p, t) - 90.0f});
    AbstractEnemy::OnPhysicsStep();
}

float ChaserBase::GetRelativeDirection(float self, float target) noexcept {
    if (self < target) return PLUS;
    if (self > target) return MINUS;
    return NONE;
}

float ChaserBase::ApplyBeat(float value) { return value * Metronome::GetBeatPhase01(Metronome::ChannelIds::InternalClock); }

float ChaserBase::GetLookAtAngle(const engine::Vector3& self, const engine::Vector3& target) noexcept {
    return std::atan2(target.y - self.y, target.x - self.x) * engine::Mathf::Rad2Deg;
}

} // namespace Kestrane::Enemies
