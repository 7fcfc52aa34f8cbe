/*
 * Samples the disk's bounce cycle each frame, maps it through volumeCurve and sends the result to
 * TurnTable, so a BounceScaler must be present at switch-on.
 */
#include "game/Actors/Enemies/SunDisk.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "library/Runtime/DideroVezUra/TurnTable.h"

namespace Kestrane::Enemies {

using Quintaro::DideroVezUra::TurnTable;

void SunDisk::OnSwitchedOn() {
    m_bounceScaler = GetComponent<Quintaro::Animators::BounceScaler>();
    if (!m_bounceScaler) throw engine::MissingComponentException("SunDisk needs a BounceScaler on its object.");
}

void SunDisk::OnFrame() {
    if (Quintaro::Animators::BounceScaler* scaler = m_bounceScaler.Get()) {
        TurnTable::SetToppersVolume(volumeCurve.Evaluate(scaler->GetCycle()));
    }
}

void SunDisk::OnSwitchedOff() {
    // No later frame updates the volume, so it is zeroed here.
    TurnTable::SetToppersVolume(0.0f);
    m_bounceScaler = nullptr;
}

} // namespace Kestrane::Enemies
