#pragma once
// Draws a frame's render list with OpenGL 3.3 core and GLSL: every material through the shader
// it names, reading its property bag by name (floats, colours, vectors, textures), lit by the
// scene's directional light and ambient. Meshes live in GPU buffers; sprites, tiles, particles,
// texts and decals are streamed into one buffer and drawn in batches of the same shader,
// material and texture. Textures, meshes and render targets are the renderer's own, keyed by
// the asset's id and revision; a copy unused for a while is freed, and all go with the
// renderer (made and dropped while the window's context is current).
#include "engine/render/RenderBackend.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

class GlRenderer final : public RenderBackend {
public:
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void SetScreenSize(int width, int height) noexcept;
    [[nodiscard]] int ScreenWidth() const noexcept override;
    [[nodiscard]] int ScreenHeight() const noexcept override;
    void BeginFrame(const RenderList& list) override;
    void DrawCamera(const RenderList& list, const CameraDraw& camera) override;
    void EndFrame(const RenderList& list) override;

    // The screen's pixels, RGBA rows from the bottom (tests read them).
    [[nodiscard]] std::vector<uint8_t> ReadPixels(int width, int height) const;
    // Names of the shaders that did not compile (their objects draw in the error colour).
    [[nodiscard]] std::vector<std::string> FailedShaders() const;
    // GPU copies held now (textures, meshes, render targets).
    [[nodiscard]] size_t ResourceCount() const noexcept;

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

} // namespace engine
