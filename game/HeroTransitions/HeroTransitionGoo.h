#pragma once
// A goo that marks where the hero stands: RevealGoo moves this object onto the hero, colours
// every mesh renderer under GooRoot ("_BaseColor" of its own material) and shows GooRoot;
// HideGoo hides it. The subclasses choose the events. Does nothing while no hero is registered.
#include "engine/core/GameObject.h"
#include "game/HeroTransitions/HeroAwareBase.h"

namespace Kestrane::HeroTransitions {

class HeroTransitionGoo : public HeroAwareBase {
public:
    inline static const char* SHADER_PROPERTY = "_BaseColor";

    engine::Handle<engine::GameObject> GooRoot;

    void RevealGoo();
    void HideGoo();
    void ApplyColorToBlobs(const engine::Color& color);

protected:
    bool m_useAliveDeadColors = false;  // AliveOrDeadColor instead of AliveColor
};

} // namespace Kestrane::HeroTransitions
