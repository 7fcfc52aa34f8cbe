#pragma once
// A one-shot dissolve on its sprite renderer's own material, started at every switch-on:
// "_DestroyAmount" runs from 0 to 1 and "_FadeAlpha" from 1 to 0 in FADE_STEPS steps of
// StepDelay seconds, ending exactly at (1, 0).
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

#include <memory>

namespace Kestrane::ShaderDriving {

class DeathShaderDriver : public engine::Behaviour {
public:
    static constexpr int FADE_STEPS = 40;
    inline static const char* ALPHA_PROP = "_FadeAlpha";
    inline static const char* BLEND_PROP = "_DestroyAmount";

    float StepDelay = 0.1f;  // seconds between two steps

    void OnSwitchedOn() override;

    void ApplySettings(float blend, float alpha);

private:
    engine::Routine Dissolve();

    engine::Handle<engine::SpriteRenderer> m_renderer;
    std::shared_ptr<engine::Material> m_material;
};

} // namespace Kestrane::ShaderDriving
