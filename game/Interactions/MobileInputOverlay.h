#pragma once
// Touch-control hints: arrows chosen by the hero's way of moving, shown while the player's finger
// is lifted. Hidden from each exit and death until two thirds into the next camera transition;
// its object is deactivated for good when the game is completed. Places the side edges for the
// screen's aspect once per switch-on (OnSwitchedOn, OnFrame, OnSwitchedOff).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/ActorMovers/ActorMoverTypes.h"

namespace Kestrane::Interactions {

class MobileInputOverlay : public engine::Behaviour {
public:
    using ObjectRef = engine::Handle<engine::GameObject>;

    ObjectRef VisibleOverlayRoot;
    // Indicators, each optional.
    ObjectRef ArrowUL, ArrowU, ArrowUR, ArrowR, ArrowDR, ArrowD, ArrowDL, ArrowL;
    ObjectRef JumpUL, JumpU, JumpUR;
    ObjectRef MotionUp, MotionDown, MotionRight;
    // Required.
    engine::Handle<engine::Transform> TopEdgeParent, LeftEdgeParent, RightEdgeParent;

    void OnSwitchedOn() override;
    void OnFrame() override;
    void OnSwitchedOff() override;

    [[nodiscard]] ActorMovers::ActorMoverTypes HeroMoverType() const noexcept { return m_heroMoverType; }
    [[nodiscard]] bool OverlayDisabled() const noexcept { return m_disableOverlay; }

private:
    void PlaceSideEdges();
    void OnSceneLoaded();
    void HideOverlay();
    void ShowOverlay();
    void OnAllCompleted();
    void ShowIndicatorsFor(ActorMovers::ActorMoverTypes moverType);

    ActorMovers::ActorMoverTypes m_heroMoverType = ActorMovers::ActorMoverTypes::Unknown;
    bool m_disableOverlay = true;
};

} // namespace Kestrane::Interactions
