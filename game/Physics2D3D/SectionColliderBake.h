#pragma once
// The collider bake as the authoring tool runs it: builds a registered section scene, lets its
// maze generators carve their mazes when asked, and runs every collider bake in it at once.
#include <string>
#include <vector>

namespace Kestrane::Physics2D3D {

struct SectionColliderBakeResult {
    int MazesGenerated = 0;
    std::vector<std::string> SavedAssets; // "Assets/..." paths, collision then edge mesh per bake
};

// Builds scene buildIndex into the current world (meant for a fresh one: every bake and maze
// generator found in the world runs). Throws ArgumentException when no scene has
// that index or the scene holds no Convert2Dto3DCollider; a bake's own failure passes through.
SectionColliderBakeResult BakeSectionColliders(int buildIndex, bool generateMazes);

} // namespace Kestrane::Physics2D3D
