#pragma once
// Asks for a camera shake whenever the boss on its object loses health (every hit lands on the
// player's screen as well as on the boss). Uses OnFrame.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"

namespace Kestrane::Content::Sections {

template <class TBoss>
class ShakeOnBossHit final : public engine::Behaviour {
public:
    void OnFrame() override {
        const TBoss* boss = GetComponent<TBoss>();
        if (boss == nullptr) return;
        if (m_seen && boss->CurrentHealth < m_health) {
            Quintaro::SimpleEvents::EventBinder::Trigger(Quintaro::SimpleEvents::CameraEventTypes::ShakeTriggered);
        }
        m_health = boss->CurrentHealth;
        m_seen = true;
    }

private:
    float m_health = 0.0f;
    bool m_seen = false;
};

} // namespace Kestrane::Content::Sections
