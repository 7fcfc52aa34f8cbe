#pragma once
// A world's render components, in the order they were created, kept as weak handles so the
// frame's render list is built without searching the object tree or allocating. Each kind adds
// itself when created. The scene also runs the world's render-side frame work: particles
// advance after OnFrame on the scaled clock, and the render step (RenderPipeline) reads it.
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/RenderList.h"

#include <vector>

namespace engine {

class Camera;
class DecalProjector;
class Light;
class ParticleSystem;
class Renderer;
class TextLabel;
class TextMesh;

class RenderScene final : public WorldSystem {
public:
    [[nodiscard]] static RenderScene& Of(World& world) {
        RenderScene& scene = world.GetSystem<RenderScene>();
        scene.m_world = &world;
        return scene;
    }
    [[nodiscard]] World& GetWorld() const noexcept { return *m_world; }

    // The list the last render step built (tests read what was drawn, and in which order).
    RenderList List;

    void Add(Camera& c);
    void Add(Renderer& c);
    void Add(Light& c);
    void Add(TextMesh& c);
    void Add(TextLabel& c);
    void Add(DecalProjector& c);
    void Add(ParticleSystem& c);

    // Each list with its destroyed entries dropped.
    const std::vector<Handle<Camera>>& Cameras() { return Compact(m_cameras); }
    const std::vector<Handle<Renderer>>& Renderers() { return Compact(m_renderers); }
    const std::vector<Handle<Light>>& Lights() { return Compact(m_lights); }
    const std::vector<Handle<TextMesh>>& Texts() { return Compact(m_texts); }
    const std::vector<Handle<TextLabel>>& Labels() { return Compact(m_labels); }
    const std::vector<Handle<DecalProjector>>& Decals() { return Compact(m_decals); }
    const std::vector<Handle<ParticleSystem>>& ParticleSystems() { return Compact(m_particles); }

    void OnAfterFrame() override;
    void OnRender() override;

private:
    template <class T>
    static const std::vector<Handle<T>>& Compact(std::vector<Handle<T>>& list) {
        std::erase_if(list, [](const Handle<T>& h) { return !h.Alive(); });
        return list;
    }

    World* m_world = nullptr;
    std::vector<Handle<Camera>> m_cameras;
    std::vector<Handle<Renderer>> m_renderers;
    std::vector<Handle<Light>> m_lights;
    std::vector<Handle<TextMesh>> m_texts;
    std::vector<Handle<TextLabel>> m_labels;
    std::vector<Handle<DecalProjector>> m_decals;
    std::vector<Handle<ParticleSystem>> m_particles;
};

} // namespace engine
