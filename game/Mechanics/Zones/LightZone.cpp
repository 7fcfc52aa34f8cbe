#include "game/Mechanics/Zones/LightZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/WorldContext.h"

namespace Kestrane::Mechanics::Zones {

namespace {
struct Counts {
    int dark = 0;
    int lit = 0;
};

Counts& s_counts() { return engine::WorldState<Counts>(); }
} // namespace

int LightZone::DarkCount() { return s_counts().dark; }
void LightZone::SetDarkCount(int count) { s_counts().dark = count; }
int LightZone::LitCount() { return s_counts().lit; }
void LightZone::SetLitCount(int count) { s_counts().lit = count; }

float LightZone::Progress01() {
    const int total = TotalCount();
    if (total <= 0) return 0.0f;
    return static_cast<float>(LitCount()) / static_cast<float>(total);
}

void LightZone::ResetCounts() { s_counts() = Counts{}; }

void LightZone::OnFirstFrame() {
    // Every zone starts dark and is counted once as such, whatever it was told before (lit by
    // content, or copied from a lit zone).
    isCurrentlyDark = true;
    m_counted = true;
    SetDarkCount(DarkCount() + 1);
    SetToDark(true);
}

void LightZone::OnDestroyed() {
    if (!m_counted) return;
    if (isCurrentlyDark) SetDarkCount(DarkCount() - 1);
    else SetLitCount(LitCount() - 1);
    m_counted = false;
}

void LightZone::SetToDark(bool dark) {
    // Before its first frame a zone is outside the counts; its state alone changes.
    if (dark != isCurrentlyDark && m_counted) {
        if (dark) {
            SetDarkCount(DarkCount() + 1);
            SetLitCount(LitCount() - 1);
        } else {
            SetLitCount(LitCount() + 1);
            SetDarkCount(DarkCount() - 1);
        }
    }
    isCurrentlyDark = dark;
    if (engine::GameObject* light = lightObject.Get()) light->SetActive(!dark);
    if (engine::GameObject* darkGo = darkObject.Get()) darkGo->SetActive(dark);
}

} // namespace Kestrane::Mechanics::Zones
