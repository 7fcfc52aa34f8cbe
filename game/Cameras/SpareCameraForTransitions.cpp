#include "game/Cameras/SpareCameraForTransitions.h"

#include "engine/core/GameObject.h"
#include "engine/core/WorldContext.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "library/Runtime/Animators/ScaleAfterDelay.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"

namespace Kestrane::Cameras {

using Quintaro::SimpleEvents::EventBinder;
using Quintaro::SimpleEvents::SectionEventTypes;

namespace {
struct SpareState {
    engine::Handle<SpareCameraForTransitions> Instance;
};

engine::Handle<SpareCameraForTransitions>& Registered() { return engine::WorldState<SpareState>().Instance; }
} // namespace

SpareCameraForTransitions* SpareCameraForTransitions::Instance() { return Registered().Get(); }

void SpareCameraForTransitions::PositionSpareCameraAt(const engine::Transform& target) {
    if (Instance() == nullptr) return;
    PositionSpareCameraAt(target.GetPosition(), target.GetRotation());
}

void SpareCameraForTransitions::PositionSpareCameraAt(const engine::Vector3& worldPos,
                                                      const engine::Quaternion& worldRot) {
    SpareCameraForTransitions* spare = Instance();
    if (spare == nullptr) throw engine::MissingReferenceException("No SpareCameraForTransitions is registered.");
    if (auto* scale = spare->GetComponent<Quintaro::Animators::ScaleAfterDelay>()) scale->PlayAnimation();
    spare->GetTransform().SetPositionAndRotation(worldPos, worldRot);
}

void SpareCameraForTransitions::OnSwitchedOn() {
    Registered() = this;
    EventBinder::Bind(SectionEventTypes::AllCompleted, this, &SpareCameraForTransitions::OnAllCompleted);
}

void SpareCameraForTransitions::OnSwitchedOff() {
    if (Registered().Get() == this) Registered() = nullptr;
    EventBinder::Unbind(SectionEventTypes::AllCompleted, this, &SpareCameraForTransitions::OnAllCompleted);
}

void SpareCameraForTransitions::OnAllCompleted() { StartRoutine(SelfDestruct()); }

engine::Routine SpareCameraForTransitions::SelfDestruct() {
    co_await engine::WaitSeconds(SelfDestructDelay);
    engine::World::Current().Destroy(GetGameObject());
}

} // namespace Kestrane::Cameras
