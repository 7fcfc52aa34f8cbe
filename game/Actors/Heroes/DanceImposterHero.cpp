#include "game/Actors/Heroes/DanceImposterHero.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Actors/Heroes/MirrorByInput.h"

namespace Kestrane::Actors::Heroes {

void DanceImposterHero::OnPhysicsStep() {
    // The raw wish, before the enforcer and the gate: the figure turns even while held still.
    const float h = ActorMover().GetHorizontal01();
    if (engine::Transform* flip = FlipTransform.Get()) {
        MirrorByInput(*flip, h, ReversedX);
    } else if (!m_reportedMissingFlip) {
        // Without its picture the hero still plays; say so once rather than every step.
        m_reportedMissingFlip = true;
        engine::Log::ErrorFormat("DanceImposterHero on {0} has no FlipTransform.", GetGameObject().GetName());
    }
    JumpingHero::OnPhysicsStep();
}

} // namespace Kestrane::Actors::Heroes
