#pragma once
// Writes three beat-clock channels, each mapped into its range, into "_A", "_B" and "_C" of one
// shared material every frame. One instance in the game owns the material (the first switched
// on while none is claimed); others switched on meanwhile stay inert for good. The owner writes
// FINAL_PARAM_VALUE to all three when switched off and frees the claim.
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "library/Runtime/DideroVezUra/Metronome.h"

#include <memory>

namespace Kestrane::ShaderDriving {

class ThreeCurveShaderDriver : public engine::Behaviour {
public:
    using ChannelIds = Quintaro::DideroVezUra::Metronome::ChannelIds;

    inline static const char* A_PARAM = "_A";
    inline static const char* B_PARAM = "_B";
    inline static const char* C_PARAM = "_C";
    static constexpr float FINAL_PARAM_VALUE = 0.0f;

    ChannelIds MetronomeChannelA = ChannelIds::InternalClock;
    float AMin = 0.0f;
    float AMax = 1.0f;
    ChannelIds MetronomeChannelB = ChannelIds::InternalClock;
    float BMin = 0.0f;
    float BMax = 1.0f;
    ChannelIds MetronomeChannelC = ChannelIds::InternalClock;
    float CMin = 0.0f;
    float CMax = 1.0f;
    bool ExtraConsoleDebug = false;  // log the three values every frame

    void OnSwitchedOn() override;
    void OnFrame() override;
    void OnSwitchedOff() override;

    // The claimed material and renderer (null when unclaimed).
    [[nodiscard]] static std::shared_ptr<engine::Material> SharedDrivenMaterial();
    [[nodiscard]] static engine::Renderer* SharedDrivenRenderer();
    [[nodiscard]] bool IsDeactivated() const noexcept { return m_isDeactivated; }

private:
    bool m_isDeactivated = false;
    bool m_claimed = false;                         // this instance made the current claim
    engine::Handle<engine::Renderer> m_claimedRenderer;  // what it claimed (may be none)
};

} // namespace Kestrane::ShaderDriving
