#include "content/sections/SectionScenes.h"

#include "content/sections/SectionKit.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Scene.h"
#include "game/Sections/SceneIndexes.h"

namespace Kestrane::Content {

void RegisterSectionScenes() {
    using Kestrane::Sections::SceneIndexes;
    const auto add = [](SceneIndexes index, void (*build)()) {
        engine::SceneManager::RegisterScene(static_cast<int>(index), std::string(engine::EnumName(index)), build);
    };
    add(SceneIndexes::LightTheWay, &Sections::BuildLightTheWay);
    add(SceneIndexes::IntroTranslation, &Sections::BuildIntroTranslation);
    add(SceneIndexes::ScarabChase, &Sections::BuildScarabChase);
    add(SceneIndexes::ScarabMiniboss, &Sections::BuildScarabMiniboss);
    add(SceneIndexes::VerticalAscending, &Sections::BuildVerticalAscending);
    add(SceneIndexes::VerticalFalling, &Sections::BuildVerticalFalling);
    add(SceneIndexes::HorizontalFlight, &Sections::BuildHorizontalFlight);
    add(SceneIndexes::StaircaseServants, &Sections::BuildStaircaseServants);
    add(SceneIndexes::ZodiacWheel, &Sections::BuildZodiacWheel);
    add(SceneIndexes::HathorMadCow, &Sections::BuildHathorMadCow);
    add(SceneIndexes::HathorGoddess, &Sections::BuildHathorGoddess);
}

} // namespace Kestrane::Content
