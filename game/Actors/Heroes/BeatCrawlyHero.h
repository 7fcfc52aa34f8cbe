#pragma once
// The crawling hero placed in beat sections; it behaves exactly as CrawlyHero. Uses OnPhysicsStep.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/ActorMovers/HeroInputs/CompositeInput.h"
#include "game/Actors/AbstractHero.h"

namespace Kestrane::Actors::Heroes {

class BeatCrawlyHero : public AbstractHero<ActorMovers::HeroInputs::CompositeInput> {
public:
    static constexpr float MOVE_LOOK_THRESHOLD = 0.05f;
    static constexpr float OFFSET_DEGREES = -90.0f;

    engine::Handle<engine::Transform> ModelToRotate; // may be none

    void OnPhysicsStep() override;
};

} // namespace Kestrane::Actors::Heroes
