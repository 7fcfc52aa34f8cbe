// ZodiacWheel: under a slowly turning wheel of twelve signs, the hero, dressed as a dancing god,
// jumps past the dancing gods on the temple floor to the exit.
#include "content/sections/SectionKit.h"
#include "game/Actors/Enemies/DancingGod.h"
#include "game/Actors/Heroes/DanceImposterHero.h"
#include "library/Runtime/Animators/Rotator.h"

#include <cmath>

namespace Kestrane::Content::Sections {

void BuildZodiacWheel() {
    engine::GameObject& root = MakeRoot("ZodiacWheel");
    engine::Transform& r = root.GetTransform();
    auto& hero = Hero<Actors::Heroes::DanceImposterHero>(r, {-12.0f, -4.5f, 0.0f});
    hero.FlipTransform = &hero.GetTransform().GetChild(0);
    Entrance(r, hero.GetGameObject(), {-12.0f, -4.5f, 0.0f});
    Frame(r, -14.0f, 14.0f, -6.0f, 8.0f, {0.2f, 0.22f, 0.35f, 1.0f});

    // The wheel hangs behind the play plane, so it is drawn but never touched.
    engine::GameObject& wheel = engine::CreateObject("Wheel", &r);
    wheel.GetTransform().SetLocalPosition({0.0f, 2.0f, 2.5f});
    wheel.AddComponent<Quintaro::Animators::Rotator>().Speed = {0.0f, 0.0f, 12.0f};
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / 6.0f;
        const engine::Color c = engine::Color::HSVToRGB(static_cast<float>(i) / 12.0f, 0.6f, 0.9f);
        Block(wheel.GetTransform(), "Sign" + std::to_string(i), {5.0f * std::cos(a), 5.0f * std::sin(a), 0.0f},
              {1.2f, 1.2f, 0.3f}, c, false);
    }

    for (int i = 0; i < 3; ++i) {
        const engine::Vector3 at{-5.0f + 6.0f * static_cast<float>(i), -5.0f, 0.0f};
        auto& god = Enemy<Enemies::DancingGod>(r, "DancingGod" + std::to_string(i), at, 1.2f, {0.9f, 0.7f, 0.2f, 1.0f});
        god.FlipTransform = &god.GetTransform().GetChild(0);
        god.ReversedX = i % 2 == 1;
    }

    Exit(r, {12.5f, -4.5f, 0.0f}, {2.0f, 3.0f, 2.0f});
}

} // namespace Kestrane::Content::Sections
