/*
 * Drives the touch hints from game events and a per-frame visibility check. Event handlers only
 * record whether the overlay is disabled, and OnFrame combines that flag with the motion gate to
 * switch the root object. Which indicators show under that root is decided separately, when a
 * scene has loaded, from the hero's mover type. The side edges are fitted to the screen before any
 * event is bound.
 */
#include "game/Interactions/MobileInputOverlay.h"

#include "engine/core/Exceptions.h"
#include "engine/input/Input.h"
#include "game/ActorMovers/DeviceInputs/MobileInputGate.h"
#include "game/Actors/Heroes/HeroFinder.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"

namespace Kestrane::Interactions {

using ActorMovers::ActorMoverTypes;
using Quintaro::SimpleEvents::CameraEventTypes;
using Quintaro::SimpleEvents::EventBinder;
using Quintaro::SimpleEvents::HeroEventTypes;
using Quintaro::SimpleEvents::SectionEventTypes;

namespace {
void SetShown(const MobileInputOverlay::ObjectRef& indicator, bool on) {
    if (engine::GameObject* o = indicator.Get()) o->SetActive(on);
}

// Resolves a required edge or throws with the message that names it, so callers can work with a
// plain reference.
engine::Transform& Required(const engine::Handle<engine::Transform>& edge, const char* message) {
    engine::Transform* t = edge.Get();
    if (t == nullptr) throw engine::MissingReferenceException(message);
    return *t;
}
} // namespace

void MobileInputOverlay::OnSwitchedOn() {
    // A missing edge throws before anything is bound.
    PlaceSideEdges();
    // Each binding here has its counterpart in OnSwitchedOff with the same event and method; a
    // change to one list needs the same change in the other.
    EventBinder::Bind(SectionEventTypes::SceneLoaded, this, &MobileInputOverlay::OnSceneLoaded);
    EventBinder::Bind(SectionEventTypes::Exited, this, &MobileInputOverlay::HideOverlay);
    EventBinder::Bind(CameraEventTypes::Transition66PctComplete, this, &MobileInputOverlay::ShowOverlay);
    EventBinder::Bind(HeroEventTypes::Died, this, &MobileInputOverlay::HideOverlay);
    EventBinder::Bind(SectionEventTypes::AllCompleted, this, &MobileInputOverlay::OnAllCompleted);
}

void MobileInputOverlay::OnSwitchedOff() {
    EventBinder::Unbind(SectionEventTypes::SceneLoaded, this, &MobileInputOverlay::OnSceneLoaded);
    EventBinder::Unbind(SectionEventTypes::Exited, this, &MobileInputOverlay::HideOverlay);
    EventBinder::Unbind(CameraEventTypes::Transition66PctComplete, this, &MobileInputOverlay::ShowOverlay);
    EventBinder::Unbind(HeroEventTypes::Died, this, &MobileInputOverlay::HideOverlay);
    EventBinder::Unbind(SectionEventTypes::AllCompleted, this, &MobileInputOverlay::OnAllCompleted);
}

void MobileInputOverlay::OnFrame() {
    engine::GameObject* root = VisibleOverlayRoot.Get();
    if (root == nullptr) return;
    // Switches the root rather than the indicators, so the choice made by ShowIndicatorsFor
    // survives hiding and showing.
    root->SetActive(!m_disableOverlay && !ActorMovers::DeviceInputs::MobileInputGate::MotionIsEnabled());
}

void MobileInputOverlay::PlaceSideEdges() {
    // All three edges are resolved before the screen size is looked at, so a missing one throws
    // even when there is nothing to place.
    engine::Transform& top = Required(TopEdgeParent, "TopEdgeParent not assigned");
    engine::Transform& left = Required(LeftEdgeParent, "LeftEdgeParent not assigned");
    engine::Transform& right = Required(RightEdgeParent, "RightEdgeParent not assigned");
    // A minimised window has no screen to fit: the edges stay where they are.
    if (engine::Input::ScreenWidth() <= 0 || engine::Input::ScreenHeight() <= 0) return;
    const float aspect = static_cast<float>(engine::Input::ScreenWidth()) / static_cast<float>(engine::Input::ScreenHeight());
    // The top edge's local y serves as half the visible height, and the aspect turns it into half
    // the width. With y = 5 on a 1920 x 1080 screen, x is about 8.89, so the sides go to -8.89 and
    // 8.89 and keep their own y and z.
    const float x = top.GetLocalPosition().y * aspect;
    engine::Vector3 l = left.GetLocalPosition();
    l.x = -x;
    left.SetLocalPosition(l);
    engine::Vector3 r = right.GetLocalPosition();
    r.x = x;
    right.SetLocalPosition(r);
}

void MobileInputOverlay::OnSceneLoaded() {
    // The mover type is read only here, so a hero that changes its way of moving later in the
    // scene keeps the indicators chosen now.
    m_heroMoverType = Actors::Heroes::HeroFinder::HeroMoverType();
    ShowIndicatorsFor(m_heroMoverType);
}

void MobileInputOverlay::HideOverlay() { m_disableOverlay = true; }

void MobileInputOverlay::ShowOverlay() { m_disableOverlay = false; }

// Acts on the overlay's own object, not on the flag, so ShowOverlay alone cannot bring it back.
void MobileInputOverlay::OnAllCompleted() { GetGameObject().SetActive(false); }

void MobileInputOverlay::ShowIndicatorsFor(ActorMoverTypes moverType) {
    const bool antiGravity = moverType == ActorMoverTypes::AntiGravityInput;
    const bool gravity = moverType == ActorMoverTypes::GravityInput;
    const bool jumpy = moverType == ActorMoverTypes::JumpyInput;
    const bool rightward = moverType == ActorMoverTypes::RightwardFlightInput;
    // Catches every type not named above, Unknown included, and shows all eight arrows without a
    // jump or motion hint.
    const bool free = !antiGravity && !gravity && !jumpy && !rightward;

    // Each mover type hides the directions it has no hint for. GravityInput, for example, shows
    // right, down-right, down, down-left and left plus MotionDown, while JumpyInput shows the same
    // five arrows with the three jump hints in place of the upward arrows.
    SetShown(ArrowUL, antiGravity || free);
    SetShown(ArrowU, antiGravity || rightward || free);
    SetShown(ArrowUR, antiGravity || rightward || free);
    SetShown(JumpUL, jumpy);
    SetShown(JumpU, jumpy);
    SetShown(JumpUR, jumpy);
    SetShown(ArrowR, true);
    SetShown(ArrowDR, !antiGravity);
    SetShown(ArrowD, !antiGravity);
    SetShown(ArrowDL, gravity || jumpy || free);
    SetShown(ArrowL, !rightward);
    SetShown(MotionUp, antiGravity);
    SetShown(MotionDown, gravity);
    SetShown(MotionRight, rightward);
}

} // namespace Kestrane::Interactions
