#pragma once
// GPU-side copies. Without a window a blit copies the source's pixels into the target
// (nearest pixel when sizes differ) and hands the source to the material as "_MainTex", so
// code driving a blit is testable; the material's shader runs only with a window backend.
//   engine::Graphics::Blit(spriteRT, *normalRT, alphaToNormal.get());
#include <memory>

namespace engine {

class Material;
class RenderTexture;
class Texture;

class Graphics {
public:
    // `material` may be null (plain copy). A null source leaves the target unchanged.
    static void Blit(const std::shared_ptr<Texture>& source, RenderTexture& target, Material* material = nullptr);
    // Blits so far in this world.
    [[nodiscard]] static int BlitCount() noexcept;
};

} // namespace engine
