/*
 * Rebuilds the object's probe group: it removes the old group, adds a new one, fills a single
 * vector in two passes, one per layer, and copies it to the group in authoring mode. The caller
 * gets the same positions in either mode.
 */
#include "game/Photons/TheProbulator.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/LightProbeGroup.h"

namespace Kestrane::Photons {

std::vector<engine::Vector3> TheProbulator::CreateLightProbeGroup() {
    // Tested before anything is destroyed, so rejected counts leave the old group in place.
    if (ProbeCountX < 2 || ProbeCountY < 2) {
        throw engine::ArgumentException(
            engine::Format("TheProbulator needs at least 2 probes along x and y, not {0} x {1}.", ProbeCountX, ProbeCountY));
    }
    engine::World& world = engine::World::Current();
    if (auto* old = GetComponent<engine::LightProbeGroup>()) world.DestroyImmediate(*old);
    auto& group = GetGameObject().AddComponent<engine::LightProbeGroup>();

    // Sized for both layers, since CreateProbeSet writes by index: 5 x 5 gives 50 elements, BaseZ
    // in 0 to 24 and OuterZ in 25 to 49.
    std::vector<engine::Vector3> positions(static_cast<size_t>(2 * ProbeCountX * ProbeCountY));
    CreateProbeSet(positions, BaseZ, 0);
    CreateProbeSet(positions, OuterZ, ProbeCountX * ProbeCountY);
    if (world.AuthoringMode()) group.ProbePositions = positions;
    return positions;
}

void TheProbulator::CreateProbeSet(std::vector<engine::Vector3>& probePositions, float zPos, int indexOffset) const {
    const float stepX = (Max - Min) / static_cast<float>(ProbeCountX - 1);
    const float stepY = (Max - Min) / static_cast<float>(ProbeCountY - 1);
    for (int i = 0; i < ProbeCountX; ++i) {
        for (int j = 0; j < ProbeCountY; ++j) {
            // With the default 5 x 5 grid the step is 12.5, so i = 1, j = 2 puts (-12.5, 0, zPos)
            // at indexOffset + 7. A vector too short for the offset makes at() throw.
            probePositions.at(static_cast<size_t>(indexOffset + j + i * ProbeCountY)) =
                engine::Vector3(Min + stepX * static_cast<float>(i), Min + stepY * static_cast<float>(j), zPos);
        }
    }
}

} // namespace Kestrane::Photons
