/*
 * Runs the shared hero step, then rotates the model towards the motion that DetermineMotion
 * returns.
 */
#include "game/Actors/Heroes/CrawlyHero.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace Kestrane::Actors::Heroes {

void FaceMotion(engine::Transform* model, const engine::Vector2& motion, float threshold, float offsetDegrees) {
    if (model == nullptr) return;
    if (std::fabs(motion.x) <= threshold && std::fabs(motion.y) <= threshold) return;
    // With the -90 offset, motion (1, 0) gives 0 - 90 = -90 degrees and (0, 1) gives 90 - 90 = 0,
    // the art's own upward pose.
    const float degrees = std::atan2(motion.y, motion.x) * engine::Mathf::Rad2Deg;
    model->SetLocalEulerAngles({0.0f, 0.0f, degrees + offsetDegrees});
}

void CrawlyHero::OnPhysicsStep() {
    AbstractHero::OnPhysicsStep();
    FaceMotion(ModelToRotate.Get(), DetermineMotion(), MOVE_LOOK_THRESHOLD, OFFSET_DEGREES);
}

} // namespace Kestrane::Actors::Heroes
