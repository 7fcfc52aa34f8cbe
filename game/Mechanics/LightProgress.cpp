/*
 * Copies the progress shared by LightZone into a uniform local scale, so 0.25 gives a quarter on
 * each axis.
 */
#include "game/Mechanics/LightProgress.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Mechanics/Zones/LightZone.h"

namespace Kestrane::Mechanics {

using Zones::LightZone;

void LightProgress::OnFrame() {
    engine::GameObject* lit = LitIndicator.Get();
    if (lit == nullptr) throw engine::MissingReferenceException("LightProgress needs a LitIndicator.");
    const float p = LightZone::Progress01();
    lit->GetTransform().SetLocalScale({p, p, p});
    engine::GameObject* total = TotalIndicator.Get();
    // This only hides: nothing here shows the indicator again if a zone later stops being lit.
    if (LightZone::AllAreLit() && total != nullptr) total->SetActive(false);
}

} // namespace Kestrane::Mechanics
