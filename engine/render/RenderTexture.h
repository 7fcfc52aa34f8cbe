#pragma once
// A texture that cameras render into (a camera's TargetTexture) and blits write. Without a
// window nothing draws, so its pixels hold what code put there (cleared at creation).
//   auto rt = std::make_shared<engine::RenderTexture>(256, 256);
//   engine::RenderTexture::SetActive(rt.get());  tex.ReadPixels({0, 0, 256, 256}, 0, 0);
#include "engine/render/Texture.h"

namespace engine {

class RenderTexture final : public Texture {
public:
    int Depth = 0;  // depth-buffer bits

    RenderTexture(int width, int height, int depth = 0) : Texture(width, height), Depth(depth) {}

    // The render target that ReadPixels reads; null clears it. Not owned: the caller keeps the
    // texture alive while it is active (each world starts with none).
    static void SetActive(RenderTexture* target) noexcept;
    [[nodiscard]] static RenderTexture* Active() noexcept;
};

} // namespace engine
