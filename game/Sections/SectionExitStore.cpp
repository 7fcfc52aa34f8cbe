/*
 * Keeps the routing values in one ExitState that each getter and setter reaches through State(),
 * so the static class holds no data itself. Setters store what they are given without checking it.
 * GetConfig and GetSection check when they read, so an unset destination or section shows up at
 * its first use and not at the assignment.
 */
#include "game/Sections/SectionExitStore.h"

#include "engine/core/Exceptions.h"
#include "engine/core/WorldContext.h"

#include <string>

namespace Kestrane::Sections {

namespace {
struct ExitState {
    DestinationsConfig s_config;
    engine::Handle<Section> s_activeSection;
    SectionEntrances s_activeEntrance = SectionEntrances::ZeroDefault;
    ExitDestinations s_lastUsedExit = ExitDestinations::ZeroDefault;
};

ExitState& State() { return engine::WorldState<ExitState>(); }
} // namespace

void SectionExitStore::Reset() { State() = ExitState{}; }

// The reference points into the stored state, so a later SetConfig or Reset changes what the
// caller sees through it. Copy the record to keep the old values.
const DestinationsConfig& SectionExitStore::GetConfig() {
    const DestinationsConfig& config = State().s_config;
    if (!DestinationZeroIsValid(config.Section0)) {
        throw engine::MissingReferenceException(std::string(CONFIG_ERROR_MSG));
    }
    return config;
}

void SectionExitStore::SetConfig(const DestinationsConfig& config) { State().s_config = config; }

bool SectionExitStore::DestinationZeroIsValid(const engine::Handle<Section>& section) noexcept {
    return static_cast<bool>(section);
}

Section& SectionExitStore::GetSection() {
    Section* section = State().s_activeSection.Get();
    if (section == nullptr) throw engine::MissingReferenceException(std::string(SECTION_ERROR_MSG));
    return *section;
}

void SectionExitStore::SetSection(const engine::Handle<Section>& section) { State().s_activeSection = section; }

SectionEntrances SectionExitStore::GetEntrance() { return State().s_activeEntrance; }
void SectionExitStore::SetEntrance(SectionEntrances entrance) { State().s_activeEntrance = entrance; }

ExitDestinations SectionExitStore::GetLastUsedExit() { return State().s_lastUsedExit; }
void SectionExitStore::SetLastUsedExit(ExitDestinations exit) { State().s_lastUsedExit = exit; }

} // namespace Kestrane::Sections
