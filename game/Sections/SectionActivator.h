#pragma once
// The section activator's static name of the section in play. The activator's routing steps
// (focus, blur, restart) build on this class.
#include "engine/core/Component.h"

#include <string>
#include <string_view>

namespace Kestrane::Sections {

class SectionActivator : public engine::Behaviour {
public:
    static constexpr std::string_view INITIAL_SECTION_NAME = "Never Focused";

    // The SectionName of the section in play; INITIAL_SECTION_NAME at start and whenever the
    // activator is switched off. Written by the activator only.
    [[nodiscard]] static const std::string& LastFocusedSectionName();
    static void LastFocusedSectionName(std::string name);
};

} // namespace Kestrane::Sections
