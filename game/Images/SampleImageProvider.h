#pragma once
// A sample sprite made from a small PNG held in the program: a dark ankh on a white ground,
// 64 x 64 pixels, 8-bit greyscale. Nothing in the game calls it; it serves tools and tests.
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Kestrane::Images {

class SampleImageProvider {
public:
    SampleImageProvider() = delete;  // static only

    static constexpr int pngByteCount = 248;  // size of the embedded PNG file, bytes
    static constexpr int textureWidth = 64;   // pixels
    static constexpr int textureHeight = 64;  // pixels
    static constexpr int pixelsPerUnit = 64;  // pixels per world unit of the sample sprite

    // The whole texture, pivot bottom-left, one unit wide.
    [[nodiscard]] static std::shared_ptr<engine::Sprite> GenerateSprite();
    // A 2 x 2 texture into which the PNG is decoded (taking its 64 x 64 size).
    [[nodiscard]] static std::shared_ptr<engine::Texture2D> GenerateTexture();
    // A new copy of the embedded PNG file.
    [[nodiscard]] static std::vector<uint8_t> GeneratePNGbytes();
};

} // namespace Kestrane::Images
