/*
 * Moves the scene's hero to one of four transforms when the component is switched on, choosing by
 * the entrance held in SectionExitStore, and can fill empty entrance slots with child objects for
 * authoring. The store has to hold the entrance by then: SectionActivator writes it before it
 * calls Focus, which starts the scene load.
 */
#include "game/Sections/HeroEntrancer.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/Sections/SectionActivator.h"
#include "game/Sections/SectionExitStore.h"

namespace Kestrane::Sections {

void HeroEntrancer::OnSwitchedOn() {
    engine::GameObject* hero = HeroInSection.Get();
    // Both required references are checked before anything moves, so a throw leaves the hero's
    // pose untouched.
    if (hero == nullptr) throw engine::MissingReferenceException(MISSING_HERO_MSG);
    engine::Transform* fallback = DefaultEntrance.Get();
    if (fallback == nullptr) throw engine::MissingReferenceException(MISSING_DEFAULT_MSG);

    const SectionEntrances entrance = SectionExitStore::GetEntrance();
    engine::Transform* chosen = nullptr;
    switch (entrance) {
    case SectionEntrances::One: chosen = EntranceOne.Get(); break;
    case SectionEntrances::Two: chosen = EntranceTwo.Get(); break;
    case SectionEntrances::Three_ProgressPoint: chosen = EntranceThree.Get(); break;
    // ZeroDefault and any value without a case land here and use the default entrance without an
    // error being logged.
    default: chosen = fallback; break;
    }
    // Reached when the slot of a numbered entrance is empty: entrance Two with no EntranceTwo logs
    // the error and still places the hero.
    if (chosen == nullptr) {
        engine::Log::Error(std::string("No valid Transform defined for ") +
                           engine::Format("{0} in {1}. ", engine::EnumName(entrance),
                                          SectionActivator::LastFocusedSectionName()) +
                           "Falling back to DefaultEntrance.");
        chosen = fallback;
    }
    hero->GetTransform().SetPositionAndRotation(chosen->GetPosition(), chosen->GetRotation());
}

void HeroEntrancer::GenerateMissingEntrances() {
    const auto make = [this](engine::Handle<engine::Transform>& slot, const char* name) {
        // A filled slot is left alone, so a second run creates no further children.
        if (slot.Get() != nullptr) return;
        engine::GameObject& child = engine::World::Current().CreateObject(name, &GetTransform());
        child.GetTransform().SetLocalPosition(engine::Vector3::Zero());
        child.GetTransform().SetLocalRotation(engine::Quaternion::Identity());
        slot = &child.GetTransform();
    };
    make(EntranceOne, "EntranceOne");
    make(EntranceTwo, "EntranceTwo");
    make(EntranceThree, "EntranceThree");
}

} // namespace Kestrane::Sections
