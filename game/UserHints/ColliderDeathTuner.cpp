/*
 * At switch-on, reads the death count of the last focused section, gathers the box colliders into
 * ChildColliders, reports the resulting factor by telemetry and then scales the boxes.
 */
#include "game/UserHints/ColliderDeathTuner.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "game/Sections/SectionActivator.h"
#include "game/Sections/SectionDeathCounter.h"
#include "library/Runtime/Telemetry/ActivitySender.h"

namespace Kestrane::UserHints {

void ColliderDeathTuner::OnSwitchedOn() {
    const int deaths = Sections::SectionDeathCounter::GetDeathsFor(Sections::SectionActivator::LastFocusedSectionName());

    // Emptied first, so that a repeated switch-on does not list a box twice and shrink it twice in
    // one pass.
    ChildColliders.clear();
    for (engine::BoxCollider* box : GetGameObject().GetComponentsInChildren<engine::BoxCollider>(true)) {
        ChildColliders.emplace_back(box);
    }

    const float factor = SizeFactor(deaths, ReductionPerDeath);
    Quintaro::Telemetry::ActivitySender::SendActivity(engine::Format("{0} deaths ", deaths) +
                                                      engine::Format("Colliders now {0} normal size", factor));

    for (const auto& handle : ChildColliders) {
        // Handles whose box is gone are skipped. The factor multiplies the current size, not a
        // stored original: three deaths at 0.95 turn a side of 2 into about 1.715.
        if (engine::BoxCollider* box = handle.Get()) box->SetSize(box->GetSize() * factor);
    }
}

float ColliderDeathTuner::SizeFactor(int deaths, float reductionPerDeath) {
    float factor = 1.0f;
    for (int i = 0; i < deaths; ++i) factor *= reductionPerDeath;
    return factor;
}

} // namespace Kestrane::UserHints
