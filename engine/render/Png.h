#pragma once
// PNG encoding and decoding (libpng). Pixel rows are stored bottom-up in textures and top-down
// in PNG files; these functions turn them over.
//   std::vector<uint8_t> bytes = engine::Png::Encode(texture);
//   engine::Png::DecodeInto(bytes, texture2D);
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Texture;
class Texture2D;

namespace Png {

// 8-bit RGBA PNG of every pixel of the texture. Throws InvalidOperationException for an empty one.
[[nodiscard]] std::vector<uint8_t> Encode(const Texture& texture);
// Replaces the texture's size and pixels. Throws ArgumentException ("Could not decode PNG: ...")
// on bytes that are not a readable PNG, leaving the texture unchanged.
void DecodeInto(std::span<const uint8_t> bytes, Texture2D& texture);

} // namespace Png
} // namespace engine
