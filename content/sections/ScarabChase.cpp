// The ScarabChase section.
#include "content/sections/SectionKit.h"
#include "game/Actors/Heroes/CrawlyHero.h"

namespace Kestrane::Content::Sections {

void BuildScarabChase() {
    engine::GameObject& root = MakeRoot("ScarabChase");
    engine::Transform& r = root.GetTransform();
    Frame(r, -8.0f, 8.0f, -4.5f, 4.5f, {0.35f, 0.3f, 0.25f, 1.0f});
    auto& hero = Hero<Actors::Heroes::CrawlyHero>(r, {-6.0f, 0.0f, 0.0f});
    Entrance(r, hero.GetGameObject(), {-6.0f, 0.0f, 0.0f});
    Exit(r, {6.5f, 0.0f, 0.0f}, {2.0f, 3.0f, 2.0f}, Kestrane::Sections::ExitDestinations::ZeroDefault);
}

} // namespace Kestrane::Content::Sections
