// Every section scene, loaded additively under a rotated placeholder the way the section loader
// places it: it survives 30 s without input, has one root, a registered hero and the route's
// exit, and the hero moved into that exit leaves the section by it.
#include "content/sections/SectionScenes.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "game/ActorMovers/DeviceInputs/MobileInputGate.h"
#include "game/Actors/Heroes/HeroFinder.h"
#include "game/Mechanics/Zones/ExitZone.h"
#include "game/Physics2D3D/SceneRoot.h"
#include "game/Physics2D3D/TransformToProjection.h"
#include "game/Sections/SceneIndexes.h"
#include "game/Sections/SectionExitStore.h"

#include <gtest/gtest.h>

#include <string>

namespace {
using Kestrane::Actors::Heroes::HeroFinder;
using Kestrane::Mechanics::Zones::ExitZone;
using Kestrane::Physics2D3D::SceneRoot;
using Kestrane::Sections::ExitDestinations;
using Kestrane::Sections::SceneIndexes;
using Presets = Kestrane::Physics2D3D::TransformToProjection::Presets;

// Each row drives both tests: Index is cast to int for LoadSceneAsync, Plane rotates the
// placeholder and yields the projection expected of the root, and ExitId is what the scene's exit
// zone must carry.
struct SectionCase {
    SceneIndexes Index;
    engine::Quaternion Plane;
    ExitDestinations ExitId;
};

// A row added here gets both tests. Only HathorGoddess expects EntireLevelComplete; the other
// sections leave by ZeroDefault.
const SectionCase kSections[] = {
    {SceneIndexes::LightTheWay, Presets::front, ExitDestinations::ZeroDefault},
    {SceneIndexes::IntroTranslation, Presets::front, ExitDestinations::ZeroDefault},
    {SceneIndexes::ScarabChase, Presets::right, ExitDestinations::ZeroDefault},
    {SceneIndexes::ScarabMiniboss, Presets::front, ExitDestinations::ZeroDefault},
    {SceneIndexes::VerticalAscending, Presets::front, ExitDestinations::ZeroDefault},
    {SceneIndexes::VerticalFalling, Presets::front, ExitDestinations::ZeroDefault},
    {SceneIndexes::HorizontalFlight, Presets::front, ExitDestinations::ZeroDefault},
    {SceneIndexes::StaircaseServants, Presets::left, ExitDestinations::ZeroDefault},
    {SceneIndexes::ZodiacWheel, Presets::top, ExitDestinations::ZeroDefault},
    {SceneIndexes::HathorMadCow, Presets::front, ExitDestinations::ZeroDefault},
    {SceneIndexes::HathorGoddess, Presets::back, ExitDestinations::EntireLevelComplete},
};

class SectionScenes : public ::testing::TestWithParam<SectionCase> {
protected:
    engine::testing::Harness h;
    // Filled by Load() once the load is done, so TheExit() gives a meaningful answer only after a
    // successful Load().
    engine::Scene scene;

    // The registry is emptied before the section scenes are registered, so a scene left over from
    // another test cannot mix with them; TearDown empties it again for whatever runs next.
    void SetUp() override {
        Kestrane::ActorMovers::DeviceInputs::MobileInputGate::ForceGateOn = true;
        engine::SceneManager::ClearRegistry();
        Kestrane::Content::RegisterSectionScenes();
    }
    void TearDown() override { engine::SceneManager::ClearRegistry(); }

    // Loads the case's scene additively and hands its root the placeholder's pose.
    SceneRoot* Load() {
        engine::GameObject& placeholder = engine::CreateObject("Placeholder");
        // Raised by 100 and rotated, so a scene that relies on sitting at the origin or facing
        // front shows up here.
        placeholder.GetTransform().SetPositionAndRotation({0.0f, 100.0f, 0.0f}, GetParam().Plane);
        const auto load = engine::SceneManager::LoadSceneAsync(static_cast<int>(GetParam().Index));
        if (!load) return nullptr;
        // The load finishes over stepped frames; the limit of 10 turns a load that never ends into
        // a null result instead of a hang.
        if (!h.StepUntil([&] { return load->IsDone(); }, 10)) return nullptr;
        scene = load->GetScene();
        const auto roots = scene.GetRootGameObjects();
        // A second root would not follow the placeholder, because only the one carrying SceneRoot
        // is given its pose, so any count but one fails the load.
        if (roots.size() != 1) return nullptr;
        auto* root = roots.front()->GetComponent<SceneRoot>();
        if (root != nullptr) root->SetRootTransform(placeholder.GetTransform());
        return root;
    }

    // Exactly one exit zone under the root, and switched on.
    ExitZone* TheExit() {
        const auto roots = scene.GetRootGameObjects();
        if (roots.size() != 1) return nullptr;
        // Passing true brings in zones on inactive objects as well, so a switched-off duplicate
        // still makes the count 2 and the result null. A single zone that is off is turned away by
        // the next line.
        const auto exits = roots.front()->GetComponentsInChildren<ExitZone>(true);
        if (exits.size() == 1 && !exits.front()->IsActiveAndEnabled()) return nullptr;
        return exits.size() == 1 ? exits.front() : nullptr;
    }

    void PutHero(const engine::Vector3& at, int frames = 3) {
        HeroFinder::HeroTransform()->SetPosition(at);
        h.Step(frames);
    }

    // Joins the texts of errors, exceptions and asserts rather than counting them, so comparing
    // with "" prints the offending messages when a test fails. Other log types are ignored.
    std::string BadLogs() const {
        std::string bad;
        for (const auto& line : h.Logs())
            if (line.Type == engine::LogType::Error || line.Type == engine::LogType::Exception ||
                line.Type == engine::LogType::Assert)
                bad += line.Text + "\n";
        return bad;
    }
};

TEST_P(SectionScenes, RunsThirtySecondsWithoutInputCleanly) {
    SceneRoot* root = Load();
    ASSERT_NE(root, nullptr) << "no single root with SceneRoot";
    EXPECT_EQ(root->Projection, Kestrane::Physics2D3D::TransformToProjection::From(GetParam().Plane));
    h.StepSeconds(30.0f);
    EXPECT_EQ(BadLogs(), "");
    // Load() already required one root; asking again after 30 s catches objects spawned at the
    // scene's top level in the meantime.
    EXPECT_EQ(scene.GetRootGameObjects().size(), 1u);
    ASSERT_TRUE(HeroFinder::ThereIsAHero());
    // The hero's topmost ancestor must be the section's root, otherwise the hero would not be
    // carried along with the section's pose.
    EXPECT_EQ(&HeroFinder::HeroTransform()->Root(), &root->GetTransform());
    ExitZone* exit = TheExit();
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->ExitId, GetParam().ExitId);
}

TEST_P(SectionScenes, TheHeroMovedIntoTheExitLeavesByTheRoutesExit) {
    ASSERT_NE(Load(), nullptr);
    // Gives the scene a few frames to get going before the exit and the hero are looked up.
    h.Step(10);
    ExitZone* exit = TheExit();
    ASSERT_NE(exit, nullptr);
    ASSERT_TRUE(HeroFinder::ThereIsAHero());
    // Some other exit first, so the store shows the zone's own write.
    Kestrane::Sections::SectionExitStore::SetLastUsedExit(ExitDestinations::Three_ProgressPoint);
    HeroFinder::HeroTransform()->SetPosition(exit->GetTransform().GetPosition());
    // No row expects Three_ProgressPoint, so the condition starts out false and can only turn true
    // through a write made after the hero was moved. The zone has 30 frames for it.
    EXPECT_TRUE(h.StepUntil([&] { return Kestrane::Sections::SectionExitStore::GetLastUsedExit() == GetParam().ExitId; }, 30));
    EXPECT_EQ(BadLogs(), "");
}

INSTANTIATE_TEST_SUITE_P(All, SectionScenes, ::testing::ValuesIn(kSections),
                         [](const ::testing::TestParamInfo<SectionCase>& info) {
                             // gtest needs a distinct name for each case, so two rows must not
                             // share an Index.
                             return std::string(engine::EnumName(info.param.Index));
                         });
} // namespace
