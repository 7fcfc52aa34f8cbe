/*
 * Runs the shared hero step, then turns the model through the FaceMotion function shared with
 * CrawlyHero.
 */
#include "game/Actors/Heroes/BeatCrawlyHero.h"

#include "game/Actors/Heroes/CrawlyHero.h"

namespace Kestrane::Actors::Heroes {

void BeatCrawlyHero::OnPhysicsStep() {
    AbstractHero::OnPhysicsStep();
    FaceMotion(ModelToRotate.Get(), DetermineMotion(), MOVE_LOOK_THRESHOLD, OFFSET_DEGREES);
}

} // namespace Kestrane::Actors::Heroes
