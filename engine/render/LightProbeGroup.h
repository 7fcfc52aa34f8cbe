#pragma once
// A set of light probes: the positions, local to the object, where the baked lighting is
// sampled for moving objects.
//   obj.AddComponent<engine::LightProbeGroup>().ProbePositions = {{0, 0, 0}, {1, 0, 0}};
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

class LightProbeGroup final : public Component {
public:
    std::vector<Vector3> ProbePositions;  // local units
};

} // namespace engine
