/*
 * Collects a world's render components and drives its render-side frame work. A component's
 * OnCreated finds the scene of its own world and appends a handle, so each list stays in creation
 * order. OnAfterFrame then advances the particle systems, and OnRender passes the scene to the
 * pipeline, which builds the frame's list from it.
 */
#include "engine/render/RenderScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TextMesh.h"

namespace engine {

// Every render component joins the scene of its world when it is created (templates never
// are: only their copies draw).
void Renderer::OnCreated() { RenderScene::Of(GetGameObject().GetWorld()).Add(*this); }
void Camera::OnCreated() { RenderScene::Of(GetGameObject().GetWorld()).Add(*this); }
void Light::OnCreated() { RenderScene::Of(GetGameObject().GetWorld()).Add(*this); }
void TextMesh::OnCreated() { RenderScene::Of(GetGameObject().GetWorld()).Add(*this); }
void TextLabel::OnCreated() { RenderScene::Of(GetGameObject().GetWorld()).Add(*this); }
void DecalProjector::OnCreated() { RenderScene::Of(GetGameObject().GetWorld()).Add(*this); }

void RenderScene::Add(Camera& c) { m_cameras.emplace_back(&c); }
void RenderScene::Add(Renderer& c) { m_renderers.emplace_back(&c); }
void RenderScene::Add(Light& c) { m_lights.emplace_back(&c); }
void RenderScene::Add(TextMesh& c) { m_texts.emplace_back(&c); }
void RenderScene::Add(TextLabel& c) { m_labels.emplace_back(&c); }
void RenderScene::Add(DecalProjector& c) { m_decals.emplace_back(&c); }
void RenderScene::Add(ParticleSystem& c) { m_particles.emplace_back(&c); }

void RenderScene::OnAfterFrame() {
    // Read once, so all systems advance by the same step.
    const float delta = Time::GetDeltaTime();
    for (const Handle<ParticleSystem>& handle : ParticleSystems()) {
        ParticleSystem* system = handle.Get();
        // ParticleSystems() has just dropped the dead handles; the null test covers a system
        // destroyed while this loop runs. A disabled system is skipped, and the time it misses is
        // not made up here later.
        if (system != nullptr && system->IsActiveAndEnabled()) system->Simulate(delta);
    }
}

void RenderScene::OnRender() { RenderPipeline::RenderFrame(*this); }

} // namespace engine
