#pragma once
// The jumping hero dressed as a dancing god: it also mirrors FlipTransform by the raw horizontal
// input. Uses OnPhysicsStep.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/Actors/Heroes/JumpingHero.h"

namespace Kestrane::Actors::Heroes {

class DanceImposterHero : public JumpingHero {
public:
    bool ReversedX = false;                       // the art faces left
    engine::Handle<engine::Transform> FlipTransform; // required

    void OnPhysicsStep() override;

private:
    bool m_reportedMissingFlip = false;
};

} // namespace Kestrane::Actors::Heroes
