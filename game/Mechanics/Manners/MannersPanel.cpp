/*
 * Ranks the two deities in Config to turn a press into a win or a loss, and carries out the
 * result. A win sends the hero through HeroMover or raises the section's exit event; a loss calls
 * Die on the hero. Config must be filled in before DrawThePanel, which picks the figures from it,
 * and NextPanelHeroDestination before a win that leads to another panel.
 */
#include "game/Mechanics/Manners/MannersPanel.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/Actors/Heroes/HeroFinder.h"
#include "game/Mechanics/Manners/DeitiesExtensions.h"
#include "library/Runtime/HierarchyTools/ChildDestroyer.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"
#include "library/Runtime/Telemetry/ActivitySender.h"

namespace Kestrane::Mechanics::Manners {

namespace {
// Looks the hero up on each call instead of keeping a pointer, so a replaced hero is picked up.
Actors::IActorController& RequireHero() {
    Actors::IActorController* hero = Actors::Heroes::HeroFinder::TheHero();
    if (hero == nullptr) throw engine::MissingReferenceException("MannersPanel needs a hero in HeroFinder.");
    return *hero;
}

engine::Transform& Require(const engine::Handle<engine::Transform>& t, std::string_view field) {
    engine::Transform* value = t.Get();
    if (value == nullptr) throw engine::MissingReferenceException(engine::Format("MannersPanel needs its {0}.", field));
    return *value;
}

// The copy becomes a child of the spawn point, which is how the next redraw finds and removes it.
void PutCopyUnder(const engine::Handle<engine::GameObject>& templ, engine::Transform& parent, std::string_view field) {
    engine::GameObject* original = templ.Get();
    if (original == nullptr) throw engine::MissingReferenceException(engine::Format("MannersPanel needs its {0}.", field));
    (void)engine::Instantiate(*original, &parent);
}
} // namespace

// The pressed deity goes first; the order of the two arguments decides between win and loss.
void MannersPanel::HandleUpperGodPress() { ProcessPlayerChoice(Config.UpperGod, Config.LowerGod); }

void MannersPanel::HandleLowerGodPress() { ProcessPlayerChoice(Config.LowerGod, Config.UpperGod); }

void MannersPanel::ProcessPlayerChoice(Deities chosen, Deities notChosen) {
    // Croc_Sobek (1) chosen over Sun_Ra (3) is 2 steps behind it in the ring and wins; the reverse
    // choice loses. An equal pair, or one with InvalidDefault, loses whichever figure is pressed.
    if (DeitiesExtensions::IsGreaterThan(chosen, notChosen)) HandlePanelWin();
    else HandlePanelLose();
}

void MannersPanel::HandlePanelWin() {
    // Sent before the hero is moved, so the activity is reported even if a missing HeroMover then
    // throws.
    Quintaro::Telemetry::ActivitySender::SendActivity(
        engine::Format("MannersPanel with {0} (upper) and ", engine::EnumName(Config.UpperGod)) +
        engine::Format("{0} (lower) ", engine::EnumName(Config.LowerGod)) + "completed.");
    if (AdvanceAction == AdvancementModes::NextPanel) {
        Zones::TeleportZone* mover = HeroMover.Get();
        if (mover == nullptr) throw engine::MissingReferenceException("MannersPanel needs its HeroMover.");
        // The destination has to be in place before the trigger is applied below.
        mover->Destination = NextPanelHeroDestination;
        mover->SetEnabled(true);
        // Past the zone's filter and cooldown: the hero moves at once.
        mover->ApplyTriggerToActor(RequireHero(), nullptr);
    } else if (AdvanceAction == AdvancementModes::SectionVictory) {
        // Nothing is stored: the section is routed by the exit stored last.
        Quintaro::SimpleEvents::EventBinder::Trigger(Quintaro::SimpleEvents::SectionEventTypes::Exited);
    }
}

void MannersPanel::HandlePanelLose() { RequireHero().Die(); }

void MannersPanel::DrawThePanel() {
    engine::Transform& pharaoh = Require(PharaohSpawn, "PharaohSpawn");
    // Each spawn point is emptied before it is filled, so drawing again does not stack copies. A
    // missing reference throws midway and leaves the earlier spots already redrawn.
    RemoveExistingChildren(pharaoh);
    PutCopyUnder(PharaohOffering, pharaoh, "PharaohOffering");
    engine::Transform& upper = Require(UpperGodSpawn, "UpperGodSpawn");
    RemoveExistingChildren(upper);
    PutCopyUnder(GetDeityPrefabFor(Config.UpperGod), upper, "figure of the upper deity");
    engine::Transform& lower = Require(LowerGodSpawn, "LowerGodSpawn");
    RemoveExistingChildren(lower);
    PutCopyUnder(GetDeityPrefabFor(Config.LowerGod), lower, "figure of the lower deity");
}

// Returns a reference to the panel's own handle, valid as long as the panel is. The handle may be
// empty; PutCopyUnder turns that into an exception naming the figure.
const engine::Handle<engine::GameObject>& MannersPanel::GetDeityPrefabFor(Deities deity) const {
    switch (deity) {
    case Deities::Croc_Sobek: return CrocPrefab;
    case Deities::Cat_Bastet: return CatPrefab;
    case Deities::Sun_Ra: return SunPrefab;
    case Deities::Love_Isis: return LovePrefab;
    case Deities::Knowledge_Thoth: return KnowledgePrefab;
    default: throw engine::ArgumentException("Invalid Deity Specified");
    }
}

void MannersPanel::RemoveExistingChildren(engine::Transform& t) { Quintaro::HierarchyTools::ChildDestroyer::RemoveExistingChildren(t); }

} // namespace Kestrane::Mechanics::Manners
