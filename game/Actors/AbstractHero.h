#pragma once
// The player's character: registers as the current hero and raises Spawned when switched on,
// scales its motion by the motion gate, takes no damage (it logs it) and dies at most once per
// second of game time, counting the death for the section in play before raising Died and then
// MustRestart.
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/ActorMovers/DeviceInputs/MobileInputGate.h"
#include "game/Actors/AbstractActor.h"
#include "game/Actors/Heroes/HeroFinder.h"
#include "game/Sections/SectionActivator.h"
#include "game/Sections/SectionDeathCounter.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"

namespace Kestrane::Actors {

template <ActorMoverClass TInput>
class AbstractHero : public AbstractActor<TInput> {
    using Base = AbstractActor<TInput>;

public:
    // Seconds of game time.
    static constexpr float DIE_AGAIN_DELAY = 1.0f;

    void OnSwitchedOn() override {
        this->CurrentHealth = this->StartingHealth;
        Heroes::HeroFinder::SetHero(this);
        Quintaro::SimpleEvents::EventBinder::Trigger(Quintaro::SimpleEvents::HeroEventTypes::Spawned);
    }
    void OnSwitchedOff() override { Heroes::HeroFinder::UnsetHero(this); }

    engine::Vector2 DetermineMotion() override {
        return this->WallEnforcer().GetMovement01() * ActorMovers::DeviceInputs::MobileInputGate::MotionMultiplier();
    }

    // Heroes die only through Die(); damage is reported and otherwise ignored.
    void TakeDamage(float damage) override { engine::Log::InfoFormat("Player took {0} damage.", damage); }

    [[nodiscard]] bool CanDieNow() const { return engine::Time::GetTime() - m_lastDeathTime > DIE_AGAIN_DELAY; }

    void Die() override {
        if (!CanDieNow()) {
            engine::Log::Warning("Death attempted too soon!  Prevented rapid repeated death.");
            return;
        }
        m_lastDeathTime = engine::Time::GetTime();
        Sections::SectionDeathCounter::RecordDeath(Sections::SectionActivator::LastFocusedSectionName());
        Quintaro::SimpleEvents::EventBinder::Trigger(Quintaro::SimpleEvents::HeroEventTypes::Died);
        Quintaro::SimpleEvents::EventBinder::Trigger(Quintaro::SimpleEvents::SectionEventTypes::MustRestart);
    }

    [[nodiscard]] std::string_view ACTOR_TAG() const override { return "PLAYER"; }
    [[nodiscard]] ActorTypes TypeOfActor() const override { return ActorTypes::Hero; }

private:
    // Game time of the last accepted death; 0 at start, so the first second refuses a death.
    float m_lastDeathTime = 0.0f;
};

} // namespace Kestrane::Actors
