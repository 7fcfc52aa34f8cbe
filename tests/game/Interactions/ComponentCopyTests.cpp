/*
 * Puts flow, cheat and hint components on one template, gives most of them a tuning value, and
 * reads the values back from an instantiated copy. The template has to be fully set up before
 * Instantiate, since the copy is compared with what was set there. Two further components are
 * checked by the compiler only.
 */
#include "engine/core/World.h"
#include "engine/testing/Harness.h"
#include "game/Cheats/NachosNinety.h"
#include "game/Cheats/PauseSkipOrRestartCheat.h"
#include "game/Interactions/ButtonPressListener.h"
#include "game/Interactions/CloseGameListener.h"
#include "game/Interactions/MobileInputOverlay.h"
#include "game/Interactions/QuitListener.h"
#include "game/Interactions/SceneLoadButton.h"
#include "game/Interactions/TitleScreenStartGame.h"
#include "game/Physics2D3D/SectionHeroBoundsChecker.h"
#include "game/UserHints/ColliderDeathTuner.h"

#include <gtest/gtest.h>

using namespace engine;

// Content builds these from templates: a copy keeps the tuning set on the template.
TEST(FlowComponents, InstantiateFromTemplatesWithTheirTuning) {
    engine::testing::Harness h;
    GameObject& templ = World::Current().CreateTemplate("flow template");
    templ.AddComponent<Kestrane::Interactions::SceneLoadButton>().LoadDelay = 0.25f;
    templ.AddComponent<Kestrane::Interactions::QuitListener>().QuitDelay = 4.0f;
    templ.AddComponent<Kestrane::Interactions::CloseGameListener>();
    templ.AddComponent<Kestrane::Interactions::ButtonPressListener>().layerMask = 1 << 5;
    templ.AddComponent<Kestrane::Interactions::TitleScreenStartGame>().PromptTemplate = "[{0}]";
    templ.AddComponent<Kestrane::Cheats::NachosNinety>();
    templ.AddComponent<Kestrane::Cheats::PauseSkipOrRestartCheat>().CheckSeconds = 2.0f;
    templ.AddComponent<Kestrane::UserHints::ColliderDeathTuner>().ReductionPerDeath = 0.5f;
    // These two are never added to the template, so only their copy constructors are checked. A
    // MobileInputOverlay without its edge parents would log an error on waking.
    static_assert(std::is_copy_constructible_v<Kestrane::Interactions::MobileInputOverlay>);
    static_assert(std::is_copy_constructible_v<Kestrane::Physics2D3D::SectionHeroBoundsChecker>);

    GameObject& copy = World::Current().Instantiate(templ, nullptr);
    // The tuning values here, such as 0.25 and 0.5, are exact in binary, so plain equality is
    // enough for the floats.
    EXPECT_EQ(copy.GetComponent<Kestrane::Interactions::SceneLoadButton>()->LoadDelay, 0.25f);
    EXPECT_EQ(copy.GetComponent<Kestrane::Interactions::QuitListener>()->QuitDelay, 4.0f);
    // The static instance has to be the listener on the live copy; a template that registered
    // itself would fail here.
    EXPECT_EQ(Kestrane::Interactions::QuitListener::Instance(), copy.GetComponent<Kestrane::Interactions::QuitListener>());
    EXPECT_EQ(copy.GetComponent<Kestrane::Interactions::ButtonPressListener>()->layerMask, 1 << 5);
    EXPECT_EQ(copy.GetComponent<Kestrane::Interactions::TitleScreenStartGame>()->PromptTemplate, "[{0}]");
    EXPECT_EQ(copy.GetComponent<Kestrane::Cheats::PauseSkipOrRestartCheat>()->CheckSeconds, 2.0f);
    EXPECT_EQ(copy.GetComponent<Kestrane::UserHints::ColliderDeathTuner>()->ReductionPerDeath, 0.5f);
}
