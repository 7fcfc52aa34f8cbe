#pragma once
// The one component in the main scene that drives play from section to section: on Exited it
// blurs the section in play and focuses the one the exit leads to (or completes the game on exit
// 99); on MustRestart it blurs the section in play and focuses it again one frame later. Its
// start focuses InitialSection after InitialDelay.
//
// At most one section scene is loaded at a time: exits and restarts that arrive while the
// section in play is loading, or during a restart's one-frame gap, are ignored.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/Sections/ExitDestinations.h"

#include <string>
#include <string_view>
#include <vector>

namespace Kestrane::Sections {

class Section;

class SectionActivator : public engine::Behaviour {
public:
    static constexpr std::string_view INITIAL_SECTION_NAME = "Never Focused";
    static constexpr std::string_view COMPLETE_MESSAGE = "All Sections Completed";
    static constexpr float QUIT_DELAY = 90.0f;             // seconds from completion to the quit
    static constexpr float CREDITS_SCROLL_SPEED = 0.05f;   // units per second of scaled time
    static constexpr float CREDITS_INITIAL_YPOS = -3.25f;
    static constexpr std::string_view SECTION_SEPARATOR = "\n~\n\n";
    static constexpr std::string_view GAP = "\n";

    engine::Handle<Section> InitialSection;
    float InitialDelay = 1.0f; // seconds of scaled game time

    SectionActivator() = default;
    // Settings only; a copy starts with nothing focused.
    SectionActivator(const SectionActivator& other)
        : Behaviour(other), InitialSection(other.InitialSection), InitialDelay(other.InitialDelay) {}

    // The SectionName of the section in play; INITIAL_SECTION_NAME at start and whenever the
    // activator is switched off. Written by the activator only.
    [[nodiscard]] static const std::string& LastFocusedSectionName();
    static void LastFocusedSectionName(std::string name);

    // Handler of Exited (also the last step of the start).
    void BlurSectionAndChooseNext();
    // Handler of MustRestart.
    void RestartCurrentSection();

    // The focused placeholders in focus order (one in normal play).
    [[nodiscard]] std::vector<Section*> FocusedSections() const;
    [[nodiscard]] static std::string BuildCreditsMessage();

    void OnSwitchedOn() override;
    void OnFirstFrame() override;
    void OnSwitchedOff() override;

private:
    [[nodiscard]] bool DetermineIfAlreadyLoading() const;
    void BlurAllActiveSections();
    Section& FindSectionToFocus(ExitDestinations lastExit);
    void FocusNextSection(ExitDestinations lastUsedExit);
    void HandleAllSectionsComplete();
    engine::Routine StartAfterDelay();
    engine::Routine RefocusNextFrame(engine::Handle<Section> section);
    engine::Routine QuitAfterDelay();

    std::vector<engine::Handle<Section>> _focusedSections;
    bool m_restartPending = false;
};

} // namespace Kestrane::Sections
