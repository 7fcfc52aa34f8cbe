#pragma once
// Draws what the world's render components describe with the fixed-function OpenGL pipeline:
// every switched-on camera in creation order, its meshes and sprites. Good enough to play, not a
// full shading model.
#include <cstdint>
#include <vector>

namespace engine {

class World;

class GlRenderer {
public:
    void Render(World& world, int width, int height);
    // The last frame's pixels, RGBA rows from the bottom (tests read them).
    [[nodiscard]] std::vector<uint8_t> ReadPixels(int width, int height) const;
};

} // namespace engine
