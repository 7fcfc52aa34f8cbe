/*
 * Takes the hero's pose once, at the moment of the reveal; the goo then stays put while the hero
 * moves on.
 */
#include "game/HeroTransitions/HeroTransitionGoo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/Actors/Heroes/HeroFinder.h"

namespace Kestrane::HeroTransitions {

using Kestrane::Actors::Heroes::HeroFinder;

void HeroTransitionGoo::RevealGoo() {
    // Without a hero the goo stays as it was, shown or hidden.
    if (!HeroFinder::ThereIsAHero()) return;
    const engine::Transform& hero = HeroFinder::TheHero()->transform();
    engine::Transform& own = GetTransform();
    own.SetPositionAndRotation(hero.GetPosition(), hero.GetRotation());
    own.SetLocalScale(hero.GetLocalScale());
    // Coloured before GooRoot is activated, so the goo does not appear in its previous colour.
    ApplyColorToBlobs(m_useAliveDeadColors ? AliveOrDeadColor() : AliveColor);
    GooRoot->SetActive(true);
}

void HeroTransitionGoo::HideGoo() { GooRoot->SetActive(false); }

void HeroTransitionGoo::ApplyColorToBlobs(const engine::Color& color) {
    for (engine::MeshRenderer* renderer : GooRoot->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        renderer->GetMaterial()->SetColor(SHADER_PROPERTY, color);
    }
}

} // namespace Kestrane::HeroTransitions
