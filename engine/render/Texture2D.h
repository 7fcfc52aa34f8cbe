#pragma once
// A texture whose pixels code writes and reads: made at a size, filled by SetPixel or by
// decoding a PNG, read back by ReadPixels from the active render texture.
//   engine::Texture2D tex(2, 2);
//   tex.LoadImage(pngBytes);            // now the PNG's size
//   std::vector<uint8_t> png = tex.EncodeToPNG();
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Texture2D final : public Texture {
public:
    Texture2D() = default;
    Texture2D(int width, int height) : Texture(width, height) {}

    // New size, every pixel cleared. Throws ArgumentException on a negative size.
    void Reinitialize(int width, int height) { ResizeStorage(width, height); }
    // Marks the pixels for upload: the window sends them to the GPU at its next draw with this
    // texture (a texture never applied is sent once, as it is at its first draw).
    void Apply() noexcept { ++m_applyCount; }
    [[nodiscard]] int ApplyCount() const noexcept { return m_applyCount; }
    [[nodiscard]] uint64_t Revision() const noexcept override { return static_cast<uint64_t>(m_applyCount); }

    // Decodes a PNG (any colour type; greyscale and palettes become RGBA) and takes its size.
    // Throws ArgumentException on bytes that are not a readable PNG; the texture is unchanged then.
    void LoadImage(std::span<const uint8_t> pngBytes);
    // PNG, 8-bit RGBA.
    [[nodiscard]] std::vector<uint8_t> EncodeToPNG() const;

    // Copies `source` of RenderTexture::Active() into this texture at (destX, destY); parts
    // outside either texture are skipped. Throws InvalidOperationException with no active target.
    void ReadPixels(const Rect& source, int destX, int destY);

private:
    int m_applyCount = 0;
};

} // namespace engine
