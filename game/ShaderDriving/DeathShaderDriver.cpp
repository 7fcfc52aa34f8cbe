/*
 * Moves two material floats in opposite directions from a coroutine. OnSwitchedOn caches the
 * renderer and material before starting it, because ApplySettings uses both.
 */
#include "game/ShaderDriving/DeathShaderDriver.h"

#include "engine/core/GameObject.h"
namespace Kestrane::ShaderDriving {

void DeathShaderDriver::OnSwitchedOn() {
    m_renderer = GetComponent<engine::SpriteRenderer>();
    m_material = m_renderer->GetMaterial();
    StartRoutine(Dissolve());
}

engine::Routine DeathShaderDriver::Dissolve() {
    float blend = 0.0f;
    float alpha = 1.0f;
    ApplySettings(blend, alpha);
    // Read once, so a StepDelay changed during a dissolve counts from the next one.
    const float wait = StepDelay;
    co_await engine::WaitSeconds(wait);
    // 1 / 40 = 0.025, so after 10 steps blend is about 0.25 and alpha about 0.75.
    constexpr float STEP = 1.0f / static_cast<float>(FADE_STEPS);
    for (int i = 0; i < FADE_STEPS; ++i) {
        blend += STEP;
        alpha -= STEP;
        ApplySettings(blend, alpha);
        co_await engine::WaitSeconds(wait);
    }
    // The sums above are not exact.
    ApplySettings(1.0f, 0.0f);
}

void DeathShaderDriver::ApplySettings(float blend, float alpha) {
    m_material->SetFloat(ALPHA_PROP, alpha);
    m_material->SetFloat(BLEND_PROP, blend);
    m_renderer->SetMaterial(m_material);
}

} // namespace Kestrane::ShaderDriving
