#pragma once
// Drives the animator of its object from the event bus: bound to every value of the hero,
// section, camera and core event enumerations while switched on, it sets the named trigger of
// every configured pair whose event is the one raised, in list order.
#include "engine/core/Component.h"
#include "engine/render/Animator.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"

#include <string>
#include <vector>

namespace Quintaro::Animators {

class TriggerEngineAnimatorOnSimpleEvent : public engine::Behaviour {
public:
    struct HeroEventTriggerPair {
        SimpleEvents::HeroEventTypes Event = SimpleEvents::HeroEventTypes::InvalidIgnore;
        std::string AnimTriggerName;
    };
    struct SectionEventTriggerPair {
        SimpleEvents::SectionEventTypes Event = SimpleEvents::SectionEventTypes::InvalidIgnore;
        std::string AnimTriggerName;
    };
    struct CameraEventTriggerPair {
        SimpleEvents::CameraEventTypes Event = SimpleEvents::CameraEventTypes::InvalidIgnore;
        std::string AnimTriggerName;
    };
    struct CoreEventTriggerPair {
        SimpleEvents::CoreEventTypes Event = SimpleEvents::CoreEventTypes::InvalidIgnore;
        std::string AnimTriggerName;
    };

    std::vector<HeroEventTriggerPair> HeroTriggers;
    std::vector<SectionEventTriggerPair> SectionTriggers;
    std::vector<CameraEventTriggerPair> CameraTriggers;
    std::vector<CoreEventTriggerPair> CoreTriggers;

    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    void OnHeroEvent(SimpleEvents::HeroEventTypes raised);
    void OnSectionEvent(SimpleEvents::SectionEventTypes raised);
    void OnCameraEvent(SimpleEvents::CameraEventTypes raised);
    void OnCoreEvent(SimpleEvents::CoreEventTypes raised);

private:
    template <class Pair, class E>
    void Fire(const std::vector<Pair>& pairs, E raised) {
        for (const Pair& pair : pairs) {
            if (pair.Event != raised) continue;
            engine::Animator* animator = FindAnimator();
            if (animator == nullptr) return;
            animator->SetTrigger(pair.AnimTriggerName);
        }
    }
    // The animator, or none after one error naming the object: the bus does not catch, so a
    // throw here would stop whoever raised the event.
    engine::Animator* FindAnimator();

    engine::Handle<engine::Animator> m_engineAnimator;
    bool m_saidMissing = false;
};

} // namespace Quintaro::Animators
