/*
 * Copies texture pixels on the CPU, scaling by nearest pixel, and keeps a blit count in each
 * world's own state.
 */
#include "engine/render/Graphics.h"

#include "engine/core/WorldContext.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {
struct BlitState {
    int Count = 0;
};

int& Count() { return WorldState<BlitState>().Count; }
} // namespace

void Graphics::Blit(const std::shared_ptr<Texture>& sourcePtr, RenderTexture& target, Material* material) {
    ++Count();
    // Counting and the handover to the material come before the checks, so they happen even for a
    // null or empty source.
    if (material != nullptr) material->SetMainTexture(sourcePtr);
    if (!sourcePtr) return;
    const Texture& source = *sourcePtr;
    const int sw = source.Width(), sh = source.Height();
    if (sw == 0 || sh == 0) return;
    for (int y = 0; y < target.Height(); ++y) {
        // The wide product avoids int overflow. From 4 source rows to 8 target rows, row 5 reads 5
        // * 4 / 8 = 2.
        const int sy = static_cast<int>(static_cast<long long>(y) * sh / target.Height());
        for (int x = 0; x < target.Width(); ++x) {
            const int sx = static_cast<int>(static_cast<long long>(x) * sw / target.Width());
            target.SetPixel32(x, y, source.GetPixel32(sx, sy));
        }
    }
}

int Graphics::BlitCount() noexcept { return Count(); }

} // namespace engine
