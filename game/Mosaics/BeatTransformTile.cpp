/*
 * Builds a cell's whole matrix from the phase and the three parameters without reading the old
 * matrix, so nothing accumulates from beat to beat. The presets go through Set, which overwrites
 * all three parameters, so a preset replaces the previous one instead of adding to it.
 */
#include "game/Mosaics/BeatTransformTile.h"

#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"

#include <algorithm>

namespace Kestrane::Mosaics {

void BeatTransformTile::OnBeat(float phase, engine::Tilemap& tilemap, engine::Vector3Int position) {
    const float t = std::clamp(phase, 0.0f, 1.0f);
    const engine::Vector3 one = engine::Vector3::One();
    // Move and turn grow from zero but scale starts from one: PresetBounceSquash at t = 0.5 gives
    // a y offset of 0.05 and scale (1.05, 0.95, 1).
    const engine::Matrix4x4 m = engine::Matrix4x4::TRS(positionDelta * t, engine::Quaternion::Euler(rotationDelta * t),
                                                       one + (scaleTarget - one) * t);
    tilemap.SetTransformMatrix(position, m);
}

void BeatTransformTile::Set(const engine::Vector3& position, const engine::Vector3& rotation,
                            const engine::Vector3& scale) {
    positionDelta = position;
    rotationDelta = rotation;
    scaleTarget = scale;
}

// The x scale passes through 0 at phase 0.5, where the cell has no width, before it is mirrored at
// 1.
void BeatTransformTile::PresetFlipX() { Set({0, 0, 0}, {0, 0, 0}, {-1, 1, 1}); }
void BeatTransformTile::PresetFlipY() { Set({0, 0, 0}, {0, 0, 0}, {1, -1, 1}); }
void BeatTransformTile::PresetPulseUp20() { Set({0, 0, 0}, {0, 0, 0}, {1.2f, 1.2f, 1}); }
void BeatTransformTile::PresetNudgeUp() { Set({0, 0.1f, 0}, {0, 0, 0}, {1, 1, 1}); }
void BeatTransformTile::PresetTilt15() { Set({0, 0, 0}, {0, 0, 15}, {1, 1, 1}); }
void BeatTransformTile::PresetBounceSquash() { Set({0, 0.1f, 0}, {0, 0, 0}, {1.1f, 0.9f, 1}); }

} // namespace Kestrane::Mosaics
