#pragma once
// In every section scene, under its root: when switched on, puts the scene's hero at the
// entrance the routing chose (SectionExitStore's active entrance), in world space.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Kestrane::Sections {

class HeroEntrancer : public engine::Behaviour {
public:
    static constexpr const char* MISSING_HERO_MSG = "Need valid reference to Hero in scene!";
    static constexpr const char* MISSING_DEFAULT_MSG = "Need valid DefaultEntrance transform to place Hero";

    engine::Handle<engine::GameObject> HeroInSection;
    engine::Handle<engine::Transform> DefaultEntrance; // required
    engine::Handle<engine::Transform> EntranceOne;
    engine::Handle<engine::Transform> EntranceTwo;
    engine::Handle<engine::Transform> EntranceThree;

    // Throws MissingReferenceException without a hero or a default entrance.
    void OnSwitchedOn() override;

    // Authoring: makes a child at the entrancer's pose for each empty entrance and assigns it.
    void GenerateMissingEntrances();
};

} // namespace Kestrane::Sections
