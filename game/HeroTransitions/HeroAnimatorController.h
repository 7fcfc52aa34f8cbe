/*
 * Each event family has its own pair type and list, alike in shape so that one template can search
 * them all. Binding does not depend on what the lists hold, and they are read afresh at each
 * event, so pairs may be changed while the component is switched on.
 */
#pragma once
// Fires animator triggers on chosen hero, section and camera events, tinting the sprite with
// InverseAliveOrDeadColor before each trigger. Needs an Animator and a SpriteRenderer beside it.
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/HeroTransitions/HeroAwareBase.h"
#include "library/Runtime/SimpleEvents/CameraEventTypes.h"
#include "library/Runtime/SimpleEvents/HeroEventTypes.h"
#include "library/Runtime/SimpleEvents/SectionEventTypes.h"

#include <string>
#include <vector>

namespace Kestrane::HeroTransitions {

class HeroAnimatorController : public HeroAwareBase {
public:
    // A new pair starts at InvalidIgnore with an empty trigger name; both need filling in before
    // it is of use.
    struct HeroEventTriggerPair {
        Quintaro::SimpleEvents::HeroEventTypes Event = Quintaro::SimpleEvents::HeroEventTypes::InvalidIgnore;
        std::string AnimTriggerName;
    };
    struct SectionEventTriggerPair {
        Quintaro::SimpleEvents::SectionEventTypes Event = Quintaro::SimpleEvents::SectionEventTypes::InvalidIgnore;
        std::string AnimTriggerName;
    };
    struct CameraEventTriggerPair {
        Quintaro::SimpleEvents::CameraEventTypes Event = Quintaro::SimpleEvents::CameraEventTypes::InvalidIgnore;
        std::string AnimTriggerName;
    };

    std::vector<HeroEventTriggerPair> HeroTriggers;
    std::vector<SectionEventTriggerPair> SectionTriggers;
    std::vector<CameraEventTriggerPair> CameraTriggers;

    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    void OnHeroEvent(Quintaro::SimpleEvents::HeroEventTypes eventFired);
    void OnSectionEvent(Quintaro::SimpleEvents::SectionEventTypes eventFired);
    void OnCameraEvent(Quintaro::SimpleEvents::CameraEventTypes eventFired);
    // Uses both component handles, so call it only while the component is switched on.
    void FireTrigger(const std::string& triggerName);

private:
    // Scans the whole list without stopping at the first match: two pairs on Died fire both their
    // triggers, in list order. An event with no pair does nothing, not even tint the sprite.
    template <class Pair, class E>
    void FirePairs(const std::vector<Pair>& pairs, E eventFired) {
        for (const Pair& pair : pairs) {
            if (pair.Event == eventFired) FireTrigger(pair.AnimTriggerName);
        }
    }

    // Both handles are fetched in OnSwitchedOn and null again after OnSwitchedOff.
    engine::Handle<engine::Animator> m_engineAnimator;
    engine::Handle<engine::SpriteRenderer> m_spriteRenderer;
};

} // namespace Kestrane::HeroTransitions
