/*
 * Ties each section's scene index to its builder. Registering only stores a function; when the
 * scene manager runs it, the builder makes the objects, and the new root is then looked up and
 * given its assists. The lookup depends on the builder naming its root exactly as the enum value
 * is named.
 */
#include "content/sections/SectionScenes.h"

#include "content/sections/SectionAssists.h"
#include "content/sections/SectionKit.h"
#include "engine/core/World.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Scene.h"
#include "game/Sections/SceneIndexes.h"

namespace Kestrane::Content {

void RegisterSectionScenes() {
    using Kestrane::Sections::SceneIndexes;
    // Each section gets its assists once it is built: its root is the newest object of its name.
    const auto add = [](SceneIndexes index, void (*build)()) {
        const std::string name(engine::EnumName(index));
        // Captured by value because the function outlives this call.
        engine::SceneManager::RegisterScene(static_cast<int>(index), name, [build, name] {
            build();
            const auto all = engine::World::Current().AllObjects();
            // Searches from the newest end, so an older root of the same name that is still around
            // is not picked instead.
            for (auto it = all.rbegin(); it != all.rend(); ++it) {
                // A child may share the section's name, so only a parentless object counts as the
                // root.
                if ((*it)->GetName() != name || (*it)->GetTransform().GetParent() != nullptr) continue;
                Sections::AddSectionAssists(**it);
                break;
            }
        });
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
