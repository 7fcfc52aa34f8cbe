#include "game/Sections/SectionActivator.h"

#include "engine/core/StaticStores.h"

namespace Kestrane::Sections {

namespace {
std::string& LastName() {
    static std::string name = [] {
        engine::StaticStores::Register("SectionActivator.LastFocusedSectionName", [] {
            SectionActivator::LastFocusedSectionName(std::string(SectionActivator::INITIAL_SECTION_NAME));
        });
        return std::string(SectionActivator::INITIAL_SECTION_NAME);
    }();
    return name;
}
} // namespace

const std::string& SectionActivator::LastFocusedSectionName() { return LastName(); }
void SectionActivator::LastFocusedSectionName(std::string name) { LastName() = std::move(name); }

} // namespace Kestrane::Sections
