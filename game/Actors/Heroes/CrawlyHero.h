#pragma once
// A hero that crawls freely in its plane (axes plus pointer) and turns its model to face its
// motion. Uses OnPhysicsStep.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "game/ActorMovers/HeroInputs/CompositeInput.h"
#include "game/Actors/AbstractHero.h"

namespace Kestrane::Actors::Heroes {

// Turns model about its local z to face motion; a motion within 0.05 on both axes keeps the
// last facing. Shared by both crawling heroes.
void FaceMotion(engine::Transform* model, const engine::Vector2& motion, float threshold, float offsetDegrees);

class CrawlyHero : public AbstractHero<ActorMovers::HeroInputs::CompositeInput> {
public:
    static constexpr float MOVE_LOOK_THRESHOLD = 0.05f;
    static constexpr float OFFSET_DEGREES = -90.0f; // the model's art faces up

    engine::Handle<engine::Transform> ModelToRotate; // may be none

    void OnPhysicsStep() override;
};

} // namespace Kestrane::Actors::Heroes
