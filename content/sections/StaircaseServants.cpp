// StaircaseServants: the jumping hero climbs a long staircase laid out by the stair spawner,
// hopping over the servants who dance on its landings, to the exit at the top.
#include "content/sections/SectionKit.h"
#include "game/Actors/Enemies/DancingGod.h"
#include "game/Actors/Heroes/JumpingHero.h"
#include "game/InstanceSpawners/StaircaseSpawner.h"

namespace Kestrane::Content::Sections {

void BuildStaircaseServants() {
    engine::GameObject& root = MakeRoot("StaircaseServants");
    engine::Transform& r = root.GetTransform();
    auto& hero = Hero<Actors::Heroes::JumpingHero>(r, {-12.0f, -5.0f, 0.0f});
    Entrance(r, hero.GetGameObject(), {-12.0f, -5.0f, 0.0f});
    constexpr int STEPS = 12;
    constexpr float RISE = 1.2f;
    constexpr float RUN = 2.5f;
    Frame(r, -14.0f, -10.0f + RUN * STEPS + 4.0f, -6.0f, RISE * STEPS + 4.0f, {0.38f, 0.3f, 0.24f, 1.0f});

    engine::GameObject& step = Prefab(r, "Step");
    step.AddComponent<engine::BoxCollider>().SetSize({RUN, RISE, 2.0f});
    AddLook(step, {RUN, RISE, 2.0f}, {0.6f, 0.5f, 0.35f, 1.0f});
    // The spawner lines its steps up from its own local position, so it sits at the origin of a
    // holder that places the flight.
    engine::GameObject& flight = engine::CreateObject("Stairs", &r);
    flight.GetTransform().SetLocalPosition({-10.0f + RUN * 0.5f, -6.0f + RISE * 0.5f, 0.0f});
    engine::GameObject& stairs = engine::CreateObject("Steps", &flight.GetTransform());
    auto& spawner = stairs.AddComponent<InstanceSpawners::StaircaseSpawner>();
    spawner.ItemPrefab = &step;
    spawner.ItemsToSpawn = STEPS;
    spawner.StepSize = {RUN, RISE, 0.0f};
    spawner.GenerateStairs();

    // Servants on every third step; touching one is fatal.
    for (int i = 3; i < STEPS; i += 3) {
        const engine::Vector3 at{-10.0f + RUN * (static_cast<float>(i) + 0.5f), -6.0f + RISE * (static_cast<float>(i) + 1.0f) + 0.6f, 0.0f};
        auto& servant = Enemy<Enemies::DancingGod>(r, "Servant" + std::to_string(i / 3), at, 1.0f, {0.8f, 0.75f, 0.6f, 1.0f});
        servant.FlipTransform = &servant.GetTransform().GetChild(0);
    }

    const float topX = -10.0f + RUN * (STEPS - 0.5f);
    const float topY = -6.0f + RISE * STEPS + 1.5f;
    Exit(r, {topX + 1.5f, topY, 0.0f}, {3.0f, 3.0f, 2.0f});
}

} // namespace Kestrane::Content::Sections
