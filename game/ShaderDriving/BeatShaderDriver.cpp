/*
 * Caches the renderer and its material at switch-on, then turns the metronome's phase into a blend
 * value each frame. ApplySettings dereferences both cached fields, so OnSwitchedOn has to run
 * first.
 */
#include "game/ShaderDriving/BeatShaderDriver.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "library/Runtime/DideroVezUra/Metronome.h"

namespace Kestrane::ShaderDriving {

void BeatShaderDriver::OnSwitchedOn() {
    m_renderer = GetComponent<engine::SpriteRenderer>();
    m_material = m_renderer->GetMaterial();
    if (!AltTexture) throw engine::MissingReferenceException("BeatShaderDriver has no AltTexture.");
    m_material->SetTexture(ALT_TEX_PROP, AltTexture->GetTexture());
}

void BeatShaderDriver::OnFrame() { ApplySettings(Quintaro::DideroVezUra::Metronome::GetBeatPhase01(VisibleOnBeats)); }

void BeatShaderDriver::ApplySettings(float blend) {
    // With ReverseAlt set, a blend of 0.25 is written as 0.75.
    m_material->SetFloat(BLEND_PROP, ReverseAlt ? 1.0f - blend : blend);
    m_renderer->SetMaterial(m_material);
}

} // namespace Kestrane::ShaderDriving
