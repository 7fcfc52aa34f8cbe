#pragma once
// The one spare camera placed at the leaving character while section scenes are swapped. It
// removes its whole object SelfDestructDelay seconds after AllCompleted.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace Kestrane::Cameras {

class SpareCameraForTransitions : public engine::Behaviour {
public:
    float SelfDestructDelay = 1.0f; // seconds of scaled game time

    // The switched-on spare camera, or null.
    [[nodiscard]] static SpareCameraForTransitions* Instance();

    // Does nothing while no spare camera is registered.
    static void PositionSpareCameraAt(const engine::Transform& target);
    // Replays the spare camera's ScaleAfterDelay (when it has one), then takes the pose.
    // Throws MissingReferenceException while no spare camera is registered.
    static void PositionSpareCameraAt(const engine::Vector3& worldPos, const engine::Quaternion& worldRot);

    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

private:
    void OnAllCompleted();
    engine::Routine SelfDestruct();
};

} // namespace Kestrane::Cameras
