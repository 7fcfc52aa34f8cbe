#pragma once
// The routing state that outlives section scenes: the destinations in force, the section and
// entrance chosen by the last routing step, and the exit last reported. Main thread only.
#include "game/Sections/DestinationsConfig.h"

#include <string_view>

namespace Kestrane::Sections {

class SectionExitStore {
public:
    SectionExitStore() = delete;

    static constexpr std::string_view CONFIG_ERROR_MSG = "SectionExit Config not correctly defined";
    static constexpr std::string_view SECTION_ERROR_MSG = "No valid current Section defined";

    static void Reset();

    // Throws MissingReferenceException(CONFIG_ERROR_MSG) unless Section0 is set.
    [[nodiscard]] static const DestinationsConfig& GetConfig();
    // The record is copied: the store outlives the placeholder that carries it.
    static void SetConfig(const DestinationsConfig& config);
    [[nodiscard]] static bool DestinationZeroIsValid(const engine::Handle<Section>& section) noexcept;

    // Throws MissingReferenceException(SECTION_ERROR_MSG) when no section is set (or it is gone).
    [[nodiscard]] static Section& GetSection();
    static void SetSection(const engine::Handle<Section>& section);

    [[nodiscard]] static SectionEntrances GetEntrance();
    static void SetEntrance(SectionEntrances entrance);

    // Reporters store the exit first and raise Exited second; it is never cleared after use.
    [[nodiscard]] static ExitDestinations GetLastUsedExit();
    static void SetLastUsedExit(ExitDestinations exit);
};

} // namespace Kestrane::Sections
