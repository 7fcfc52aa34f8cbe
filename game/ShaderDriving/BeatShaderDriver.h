#pragma once
// Writes the beat clock's pulse on the selected beats into "_BlendAmount" of its sprite
// renderer's own material, every frame; "_AltTex" gets AltTexture's texture at switch-on.
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "library/Runtime/DideroVezUra/BeatMask.h"

#include <memory>

namespace Kestrane::ShaderDriving {

class BeatShaderDriver : public engine::Behaviour {
public:
    inline static const char* ALT_TEX_PROP = "_AltTex";
    inline static const char* BLEND_PROP = "_BlendAmount";

    std::shared_ptr<engine::Sprite> AltTexture;
    bool ReverseAlt = false;  // write 1 - pulse
    Quintaro::DideroVezUra::BeatMask VisibleOnBeats = Quintaro::DideroVezUra::BeatMask::All();

    void OnSwitchedOn() override;
    void OnFrame() override;

    void ApplySettings(float blend);

private:
    engine::Handle<engine::SpriteRenderer> m_renderer;
    std::shared_ptr<engine::Material> m_material;
};

} // namespace Kestrane::ShaderDriving
