#pragma once
// Draws what the world's render components describe with the fixed-function OpenGL pipeline:
// every switched-on camera in depth order with its meshes, sprites and texts, then the screen's
// text labels. Good enough to play, not a
// full shading model.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class World;
class GlText;

// Needs the window's GL context current for its whole life.
class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    void Render(World& world, int width, int height);
    // The last frame's pixels, RGBA rows from the bottom (tests read them).
    [[nodiscard]] std::vector<uint8_t> ReadPixels(int width, int height) const;

private:
    void DrawLabels(World& world, int width, int height);
    std::unique_ptr<GlText> m_text;
};

} // namespace engine
