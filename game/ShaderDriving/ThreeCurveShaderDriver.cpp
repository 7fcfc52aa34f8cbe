/*
 * Lets one instance at a time feed three metronome phases into a shared material. OnSwitchedOn
 * takes the Claim kept in engine::WorldState if it is free, OnFrame writes through that claim, and
 * OnSwitchedOff writes the final values and empties it.
 */
#include "game/ShaderDriving/ThreeCurveShaderDriver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/WorldContext.h"
#include "engine/math/Mathf.h"

namespace Kestrane::ShaderDriving {

using Quintaro::DideroVezUra::Metronome;

namespace {

struct Claim {
    std::shared_ptr<engine::Material> Material;
    engine::Handle<engine::Renderer> Renderer;
};

Claim& Statics() { return engine::WorldState<Claim>(); }

// The phase is clamped to 0..1 before scaling, which keeps the result between min and max: phase
// 0.25 with min 2 and max 6 gives 2 + 0.25 * 4 = 3.
float Mapped(ThreeCurveShaderDriver::ChannelIds channel, float min, float max) {
    return min + engine::Mathf::Clamp01(Metronome::GetBeatPhase01(channel)) * (max - min);
}

} // namespace

std::shared_ptr<engine::Material> ThreeCurveShaderDriver::SharedDrivenMaterial() { return Statics().Material; }

engine::Renderer* ThreeCurveShaderDriver::SharedDrivenRenderer() { return Statics().Renderer.Get(); }

void ThreeCurveShaderDriver::OnSwitchedOn() {
    Claim& s = Statics();
    // Both parts must be present: a claim whose renderer is gone counts as free and is replaced
    // below.
    if (s.Material && s.Renderer.Get() != nullptr) {
        m_isDeactivated = true;
        return;
    }
    if (m_isDeactivated) return;
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    s.Renderer = renderer;
    // Without a renderer the claim has no material, so OnFrame returns early and the next instance
    // switched on can still take the claim.
    s.Material = renderer != nullptr ? renderer->SharedMaterial() : nullptr;
    m_claimed = true;
    m_claimedRenderer = renderer;
}

void ThreeCurveShaderDriver::OnFrame() {
    Claim& s = Statics();
    if (m_isDeactivated || !s.Material) return;
    const float a = Mapped(MetronomeChannelA, AMin, AMax);
    const float b = Mapped(MetronomeChannelB, BMin, BMax);
    const float c = Mapped(MetronomeChannelC, CMin, CMax);
    if (ExtraConsoleDebug) engine::Log::Info(engine::Format("Shader parameters - A: {0}, B: {1}, C: {2}", a, b, c));
    s.Material->SetFloat(A_PARAM, a);
    s.Material->SetFloat(B_PARAM, b);
    s.Material->SetFloat(C_PARAM, c);
    if (engine::Renderer* renderer = s.Renderer.Get()) renderer->SetSharedMaterial(s.Material);
}

void ThreeCurveShaderDriver::OnSwitchedOff() {
    if (m_isDeactivated || !m_claimed) return;
    m_claimed = false;
    Claim& s = Statics();
    // A claim that another instance has since replaced is not this one's to release.
    if (s.Renderer.Get() != m_claimedRenderer.Get()) return;
    if (s.Material) {
        s.Material->SetFloat(A_PARAM, FINAL_PARAM_VALUE);
        s.Material->SetFloat(B_PARAM, FINAL_PARAM_VALUE);
        s.Material->SetFloat(C_PARAM, FINAL_PARAM_VALUE);
    }
    // Emptied last, because the final values are written through s.Material.
    s = Claim();
}

} // namespace Kestrane::ShaderDriving
