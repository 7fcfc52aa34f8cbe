/*
 * Turns the Exited and MustRestart events into blurs and focuses, using the routing state in
 * SectionExitStore. The store holds the config of the section in play, so an exit is resolved
 * against the section being left, and the chosen section's own config then replaces it for the
 * next exit. The start takes the same path with a config that knows InitialSection alone. The
 * focused list and the pending flag decide whether an event is acted on or dropped. Exit 99 leaves
 * this cycle for the credits, an ending mood and a delayed quit.
 */
#include "game/Sections/SectionActivator.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WorldContext.h"
#include "game/Interactions/QuitListener.h"
#include "game/Sections/Section.h"
#include "game/Sections/SectionDeathCounter.h"
#include "game/Sections/SectionExitStore.h"
#include "library/Runtime/Cameras/CameraFuglyText.h"
#include "library/Runtime/DideroVezUra/MoodConfig.h"
#include "library/Runtime/DideroVezUra/TurnTable.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"


namespace Kestrane::Sections {

using Quintaro::SimpleEvents::EventBinder;
using Quintaro::SimpleEvents::SectionEventTypes;

namespace {
// Kept in the world's state and not in the activator, so the static accessors work without an
// instance; HeroEntrancer uses them for its error text.
struct LastNameState {
    std::string Name{SectionActivator::INITIAL_SECTION_NAME};
};

std::string& LastName() { return engine::WorldState<LastNameState>().Name; }
} // namespace

const std::string& SectionActivator::LastFocusedSectionName() { return LastName(); }
void SectionActivator::LastFocusedSectionName(std::string name) { LastName() = std::move(name); }

std::vector<Section*> SectionActivator::FocusedSections() const {
    std::vector<Section*> out;
    // Placeholders that no longer exist are left out, so the result can be shorter than the stored
    // list.
    for (const auto& h : _focusedSections)
        if (Section* s = h.Get()) out.push_back(s);
    return out;
}

void SectionActivator::OnSwitchedOn() {
    // Death counts and routing are cleared before the handlers are bound, so no event is handled
    // against values from an earlier run.
    SectionDeathCounter::Reset();
    SectionExitStore::Reset();
    EventBinder::Bind(SectionEventTypes::Exited, this, &SectionActivator::BlurSectionAndChooseNext);
    EventBinder::Bind(SectionEventTypes::MustRestart, this, &SectionActivator::RestartCurrentSection);
}

void SectionActivator::OnSwitchedOff() {
    // Each Bind in OnSwitchedOn needs its matching Unbind here, or the event would go on calling a
    // component that is switched off.
    EventBinder::Unbind(SectionEventTypes::Exited, this, &SectionActivator::BlurSectionAndChooseNext);
    EventBinder::Unbind(SectionEventTypes::MustRestart, this, &SectionActivator::RestartCurrentSection);
    LastFocusedSectionName(std::string(INITIAL_SECTION_NAME));
}

void SectionActivator::OnFirstFrame() { StartRoutine(StartAfterDelay()); }

engine::Routine SectionActivator::StartAfterDelay() {
    // With Section0 alone filled in, exits 1 to 3 fall back to it and any other exit but 99 leads
    // to it directly, so the first focus goes to InitialSection by entrance ZeroDefault.
    DestinationsConfig initial;
    initial.Section0 = InitialSection;
    SectionExitStore::SetConfig(initial);
    SectionExitStore::SetSection(InitialSection);
    // The config is stored before this wait, so an Exited that arrives during the delay already
    // finds a destination.
    co_await engine::WaitSeconds(InitialDelay);
    BlurSectionAndChooseNext();
}

bool SectionActivator::DetermineIfAlreadyLoading() const {
    // Only the first section is asked, and a placeholder that is gone counts as not loading. Once
    // BlurAllActiveSections has emptied the list this returns false, even while the unload it
    // started is still running.
    if (_focusedSections.empty()) return false;
    const Section* first = _focusedSections.front().Get();
    return first != nullptr && first->LoaderIsBusy();
}

void SectionActivator::BlurAllActiveSections() {
    // Blurred through a copy: the list is emptied right after.
    const auto sections = _focusedSections;
    for (const auto& h : sections) {
        if (Section* s = h.Get()) static_cast<IFocusBlur&>(*s).Blur();
    }
    _focusedSections.clear();
}

void SectionActivator::BlurSectionAndChooseNext() {
    // The restart's gap counts as loading: a second scene must not come in beside the refocus.
    if (m_restartPending || DetermineIfAlreadyLoading()) return;
    // The blur comes before the exit is looked at, so the section in play is unloaded on
    // completion as well as on a move to another section.
    BlurAllActiveSections();
    const ExitDestinations exit = SectionExitStore::GetLastUsedExit();
    if (exit == ExitDestinations::EntireLevelComplete) {
        HandleAllSectionsComplete();
        return;
    }
    FocusNextSection(exit);
}

Section& SectionActivator::FindSectionToFocus(ExitDestinations lastExit) {
    // Still the config of the section being left; FocusNextSection replaces it only after this
    // method has returned.
    const DestinationsConfig& config = SectionExitStore::GetConfig();
    SectionExitStore::SetSection(config.GetDestinationSection(lastExit));
    // The entrance is chosen by the exit alone. With exit Two and an empty Section2, the
    // destination is Section0 but the entrance is Entrance2; exits without a case keep Entrance0.
    SectionEntrances entrance = config.Entrance0;
    switch (lastExit) {
    case ExitDestinations::One: entrance = config.Entrance1; break;
    case ExitDestinations::Two: entrance = config.Entrance2; break;
    case ExitDestinations::Three_ProgressPoint: entrance = config.Entrance3; break;
    default: break;
    }
    SectionExitStore::SetEntrance(entrance);
    return SectionExitStore::GetSection();
}

void SectionActivator::FocusNextSection(ExitDestinations lastUsedExit) {
    Section& section = FindSectionToFocus(lastUsedExit);
    _focusedSections.emplace_back(&section);
    // Name and config are in place before Focus, so whatever the focus sets off already sees the
    // new section's values, and the next exit is resolved by this section's Destinations.
    LastFocusedSectionName(section.SectionName());
    SectionExitStore::SetConfig(section.Destinations);
    section.Focus();
}

void SectionActivator::RestartCurrentSection() {
    // With nothing focused there is nothing to restart, which is the case before the first focus
    // and after completion.
    if (m_restartPending || _focusedSections.empty() || DetermineIfAlreadyLoading()) return;
    // Copied out first, because the blur below empties the list it comes from.
    engine::Handle<Section> section = _focusedSections.front();
    BlurAllActiveSections();
    m_restartPending = true;
    StartRoutine(RefocusNextFrame(section));
}

// Puts the same section back without touching the store or the last focused name, so the hero
// returns to the entrance used before and the exits keep their destinations.
engine::Routine SectionActivator::RefocusNextFrame(engine::Handle<Section> section) {
    // The flag is lowered by a destructor so that it falls however the routine ends, including
    // when Focus throws. If it stayed set, every later exit and restart would be ignored.
    struct ClearPending {
        bool& pending;
        ~ClearPending() { pending = false; }
    } clear{m_restartPending};
    co_await engine::NextFrame();
    // If the placeholder disappeared during the gap, nothing is focused and the list stays empty.
    if (Section* s = section.Get()) {
        _focusedSections.emplace_back(s);
        s->Focus();
    }
}

void SectionActivator::HandleAllSectionsComplete() {
    using Quintaro::Cameras::CameraFuglyText;
    using Quintaro::DideroVezUra::MoodConfig;
    engine::Log::Warning(COMPLETE_MESSAGE);
    CameraFuglyText::SetVerticalPosition(CREDITS_INITIAL_YPOS);
    // The text is built once, at this moment, so it shows the death counts as they stand on
    // completion.
    CameraFuglyText::DisplayText(BuildCreditsMessage());
    // At 0.05 units per second the text travels 4.5 units in the 90 seconds before the quit;
    // longer credits may need a change to the speed or to QUIT_DELAY.
    CameraFuglyText::SetVerticalScrollSpeed(CREDITS_SCROLL_SPEED);
    // Listeners run before the ending mood is put on, so a mood set by one of them does not have
    // the last word.
    EventBinder::Trigger(SectionEventTypes::AllCompleted);
    MoodConfig ending;
    ending.MainScore = MoodConfig::Mains::JourneyOfHeroicDrums;
    ending.Topper = MoodConfig::Toppers::Silent;
    ending.Under = MoodConfig::Unders::Silent;
    ending.RoomShape = MoodConfig::RoomShapes::Claustrophobic;
    ending.MixMode = MoodConfig::MixModes::KeepInSync;
    Quintaro::DideroVezUra::TurnTable::PutARecordOn(ending);
    StartRoutine(QuitAfterDelay());
}

engine::Routine SectionActivator::QuitAfterDelay() {
    co_await engine::WaitSeconds(QUIT_DELAY);
    Interactions::QuitListener::TriggerQuit();
}

std::string SectionActivator::BuildCreditsMessage() {
    std::string text;
    // Ends each entry with a newline, which the spacing constants rely on: a following GAP leaves
    // one empty line, and SECTION_SEPARATOR leaves an empty line, a "~" and another empty line.
    const auto line = [&text](std::string_view s) {
        text += s;
        text += '\n';
    };
    line(COMPLETE_MESSAGE);
    text += GAP;
    // When deaths were recorded, this text already ends in a newline and the helper adds a second,
    // so an extra empty line follows the counts.
    line(SectionDeathCounter::CountsToString());

    text += SECTION_SEPARATOR;
    line("Nuvaro");
    // The version is taken from the application, while the edition and year lines below are fixed
    // text that has to be edited by hand.
    line("v" + engine::Application::Version());
    text += GAP;
    line("Pellidor Edition");
    line("2025 Year End Version");

    text += SECTION_SEPARATOR;
    line("~ Special Thanks To ~");

    text += SECTION_SEPARATOR;
    line("Ilse Marwood");

    text += SECTION_SEPARATOR;
    line("The Harbour Lane Game Makers:");
    text += GAP;
    line("Tobin Achterberg");
    line("(for the long evenings of play testing)");
    text += GAP;
    line("Quayside Games (for the first shelf space)");
    text += GAP;
    line("And thanks to the rest of HLGM!");

    text += SECTION_SEPARATOR;
    line("The Riverside Chapter");
    line("of the Guild of Interactive Arts");
    text += GAP;
    line("Petra Solvang");
    line("(for the mentoring)");
    text += GAP;
    line("Thanks to the board, members and guest lecturers!");

    text += SECTION_SEPARATOR;
    line("Thanks to every player of the early-access release!");

    text += SECTION_SEPARATOR;
    line("Thanks to the visitors we met at the exhibitions:");
    text += GAP;
    line("Northern Play Days, Kelby 2024");
    text += GAP;
    line("Indie Harbour Fair, Maelstad 2025");
    text += GAP;
    line("Autumn Pixel Market, Orrin 2025");

    text += SECTION_SEPARATOR;
    line("Stay Tuned in 2026 for");
    text += GAP;
    line("*Major* Graphics Upgrades");
    text += GAP;
    line("More varied gameplay");
    text += GAP;
    line("Availability on MacOS, iOS, Android, and Steam");

    text += SECTION_SEPARATOR;
    line("Happy New Year 2026!");
    text += GAP;
    return text;
}

} // namespace Kestrane::Sections
