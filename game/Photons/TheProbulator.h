#pragma once
// Authoring tool: replaces its object's light-probe group by a two-layer grid of probes,
// ProbeCountX x ProbeCountY from Min to Max on x and y, at z BaseZ and OuterZ. Outside
// authoring mode the group is replaced by an empty one (probe placement is an editor facility).
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Kestrane::Photons {

class TheProbulator : public engine::Behaviour {
public:
    int ProbeCountX = 5;
    int ProbeCountY = 5;
    float Min = -25.0f;   // first x and y, local units
    float Max = 25.0f;    // last x and y
    float BaseZ = 0.0f;   // first layer
    float OuterZ = -5.0f; // second layer

    // Returns the grid's positions (layer at BaseZ first). Throws ArgumentException when a count
    // is below 2: the spacing divides by count - 1.
    std::vector<engine::Vector3> CreateLightProbeGroup();
    // Element indexOffset + j + i * ProbeCountY gets (Min + (Max - Min) / (ProbeCountX - 1) * i,
    // the same on y with j, zPos).
    void CreateProbeSet(std::vector<engine::Vector3>& probePositions, float zPos, int indexOffset) const;
};

} // namespace Kestrane::Photons
