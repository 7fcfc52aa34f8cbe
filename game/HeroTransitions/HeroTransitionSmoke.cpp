/*
 * Runs two effects off the camera blend: emission between its beginning and its completion, and a
 * tweened drift of this transform that starts at the halfway event. The particle system and its
 * material are looked up once in OnSwitchedOn, before anything that uses them is bound.
 */
#include "game/HeroTransitions/HeroTransitionSmoke.h"

#include "engine/anim/Tween.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "game/Cameras/CameraAnnouncer.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"

namespace Kestrane::HeroTransitions {

using Kestrane::Cameras::CameraAnnouncer;
using Quintaro::SimpleEvents::CameraEventTypes;
using Quintaro::SimpleEvents::EventBinder;

// A transition of 3 s gives a move of 1 s, and a whole drift of 1 + 2 + 1 = 4 s.
float HeroTransitionSmoke::MoveTime() { return CameraAnnouncer::TransitionTime() / 3.0f; }

void HeroTransitionSmoke::OnSwitchedOn() {
    HeroAwareBase::OnSwitchedOn();
    m_particles = GetComponentInChildren<engine::ParticleSystem>(true);
    engine::Renderer* renderer = m_particles->GetComponent<engine::Renderer>();
    if (renderer == nullptr) {
        throw engine::MissingComponentException("The smoke's particle system has no renderer beside it.");
    }
    m_material = renderer->GetMaterial();
    EventBinder::Bind(CameraEventTypes::TransitionBegan, this, &HeroTransitionSmoke::StartEmittingSmoke);
    EventBinder::Bind(CameraEventTypes::TransitionComplete, this, &HeroTransitionSmoke::StopEmittingSmoke);
    EventBinder::Bind(CameraEventTypes::Transition50PctComplete, this, &HeroTransitionSmoke::OffsetRigToMatchVCam);
    // Starts at once as well as on TransitionBegan, so smoke switched on during a blend need not
    // wait for the next one.
    StartEmittingSmoke();
}

void HeroTransitionSmoke::OnSwitchedOff() {
    EventBinder::Unbind(CameraEventTypes::TransitionBegan, this, &HeroTransitionSmoke::StartEmittingSmoke);
    EventBinder::Unbind(CameraEventTypes::TransitionComplete, this, &HeroTransitionSmoke::StopEmittingSmoke);
    EventBinder::Unbind(CameraEventTypes::Transition50PctComplete, this, &HeroTransitionSmoke::OffsetRigToMatchVCam);
    // Also ends an offset sequence under way: its moves target this transform.
    engine::Tween::KillAll(GetTransform(), false);
    HeroAwareBase::OnSwitchedOff();
}

void HeroTransitionSmoke::StartEmittingSmoke() {
    // The colour is chosen at each start; a death while the smoke plays shows only from the next
    // start.
    m_material->SetColor(SMOKE_SHADER_PROPERTY, AliveOrDeadColor());
    m_particles->Play();
}

void HeroTransitionSmoke::StopEmittingSmoke() { m_particles->Stop(); }

void HeroTransitionSmoke::OffsetRigToMatchVCam() {
    // Read once, when the sequence is built. An offset of (0, 2, 0) moves the smoke to local (0,
    // -2, 0) and then back to its parent's origin, which is therefore its resting place.
    const engine::Vector3 offset = CameraAnnouncer::GetCameraTrackingOffset();
    engine::Transform& own = GetTransform();
    engine::Tween::NewSequence()
        .Append(engine::Tween::LocalMove(own, -offset, MoveTime()))
        .AppendInterval(2.0f)
        .Append(engine::Tween::LocalMove(own, engine::Vector3::Zero(), 1.0f));
}

} // namespace Kestrane::HeroTransitions
