/*
 * Passes PNG work to Png and copies pixels from the active render texture one by one, clipping
 * against both textures.
 */
#include "engine/render/Texture2D.h"

#include "engine/core/Exceptions.h"
#include "engine/render/Png.h"
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Texture2D::LoadImage(std::span<const uint8_t> pngBytes) { Png::DecodeInto(pngBytes, *this); }

std::vector<uint8_t> Texture2D::EncodeToPNG() const { return Png::Encode(*this); }

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    const RenderTexture* active = RenderTexture::Active();
    if (active == nullptr) throw InvalidOperationException("ReadPixels needs an active render texture.");
    // floor, unlike a plain cast, rounds negative values down: -0.5 becomes -1, not 0.
    const int sx0 = static_cast<int>(std::floor(source.x));
    const int sy0 = static_cast<int>(std::floor(source.y));
    const int w = static_cast<int>(std::floor(source.width));
    const int h = static_cast<int>(std::floor(source.height));
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const int sx = sx0 + i, sy = sy0 + j, dx = destX + i, dy = destY + j;
            // Clipping skips single pixels and never shifts the rest: with sx0 = -1, column i = 0
            // is dropped and i = 1 still lands at destX + 1.
            if (sx < 0 || sy < 0 || sx >= active->Width() || sy >= active->Height()) continue;
            if (dx < 0 || dy < 0 || dx >= Width() || dy >= Height()) continue;
            // Raises the pixel-write count but not Revision(), which counts Apply calls here.
            SetPixel32(dx, dy, active->GetPixel32(sx, sy));
        }
    }
}

} // namespace engine
