#include "game/Cameras/CameraShaker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Exceptions.h"
#include "library/PlatformAssemblies/_PlatformContracts/PlatformManager.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"

namespace Kestrane::Cameras {

using Quintaro::SimpleEvents::CameraEventTypes;
using Quintaro::SimpleEvents::EventBinder;
using Quintaro::SimpleEvents::HeroEventTypes;

void CameraShaker::OnSwitchedOn() {
    auto* bouncer = GetComponent<Quintaro::Animators::BouncePositioner>();
    if (bouncer == nullptr) throw engine::MissingComponentException("CameraShaker needs a BouncePositioner on its object.");
    m_bouncer = bouncer;
    bouncer->SetEnabled(false);
    EventBinder::Bind(HeroEventTypes::Died, this, &CameraShaker::StartShaking);
    EventBinder::Bind(CameraEventTypes::ShakeTriggered, this, &CameraShaker::StartShaking);
}

void CameraShaker::OnSwitchedOff() {
    EventBinder::Unbind(HeroEventTypes::Died, this, &CameraShaker::StartShaking);
    EventBinder::Unbind(CameraEventTypes::ShakeTriggered, this, &CameraShaker::StartShaking);
    if (auto* bouncer = m_bouncer.Get()) bouncer->SetEnabled(false);
    m_bouncer = nullptr;
}

void CameraShaker::StartShaking() { StartRoutine(Shake()); }

engine::Routine CameraShaker::Shake() {
    if (auto* bouncer = m_bouncer.Get()) bouncer->SetEnabled(true);
    Quintaro::PlatformAware::PlatformManager::Platform().HapticBuzz();
    co_await engine::WaitSeconds(ShakeSeconds);
    // Read again: a switch-off during the wait leaves no bouncer to stop.
    if (auto* bouncer = m_bouncer.Get()) bouncer->SetEnabled(false);
}

} // namespace Kestrane::Cameras
