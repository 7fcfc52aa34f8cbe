// What the sections play like: each loaded the way the section loader places it, then driven
// through its own mechanic with real bodies and zones.
#include "content/sections/SectionScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "game/ActorMovers/DeviceInputs/MobileInputGate.h"
#include "engine/core/Format.h"
#include "engine/math/Matrix4x4.h"
#include "engine/tilemap/Tilemap.h"
#include "game/Actors/Bosses/HathorCow.h"
#include "game/Actors/Bosses/HathorHuman.h"
#include "game/Actors/Bosses/Scarabaeus.h"
#include "game/Actors/Enemies/Scarab.h"
#include "game/Actors/Enemies/SunProjectile.h"
#include "game/Actors/Heroes/HeroFinder.h"
#include "game/InstanceSpawners/MazeGenerator.h"
#include "game/Mechanics/Manners/DeitiesExtensions.h"
#include "game/Mechanics/Manners/DeityButton.h"
#include "game/Mechanics/Manners/MannersPanel.h"
#include "game/Mechanics/Manners/MannersRoot.h"
#include "game/Mechanics/Zones/ExitZone.h"
#include "game/Mechanics/Zones/LightZone.h"
#include "game/Mechanics/Zones/ReTargetZone.h"
#include "game/Mechanics/Zones/TeleportZone.h"
#include "game/Physics2D3D/SceneRoot.h"
#include "game/Physics2D3D/TransformToProjection.h"
#include "game/Sections/SceneIndexes.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>

namespace {
using Kestrane::Actors::Heroes::HeroFinder;
using Kestrane::Physics2D3D::SceneRoot;
using Kestrane::Sections::SceneIndexes;
using Presets = Kestrane::Physics2D3D::TransformToProjection::Presets;
namespace Events = Quintaro::SimpleEvents;

struct Section {
    engine::testing::Harness h;
    SceneRoot* Root = nullptr;

    Section(SceneIndexes index, const engine::Quaternion& plane) {
        Kestrane::ActorMovers::DeviceInputs::MobileInputGate::ForceGateOn = true;
        engine::SceneManager::ClearRegistry();
        Kestrane::Content::RegisterSectionScenes();
        engine::GameObject& placeholder = engine::CreateObject("Placeholder");
        placeholder.GetTransform().SetPositionAndRotation({20.0f, 50.0f, -30.0f}, plane);
        const auto load = engine::SceneManager::LoadSceneAsync(static_cast<int>(index));
        h.StepUntil([&] { return load->IsDone(); }, 10);
        Root = load->GetScene().GetRootGameObjects().front()->GetComponent<SceneRoot>();
        Root->SetRootTransform(placeholder.GetTransform());
        h.Step(3);
    }
    ~Section() { engine::SceneManager::ClearRegistry(); }

    // The hero's position in the root's own (authored) frame.
    engine::Vector3 HeroLocal() const { return Root->GetTransform().InverseTransformPoint(HeroFinder::HeroWorldPosition()); }
    void PutHero(const engine::Vector3& world, int frames = 2) {
        HeroFinder::HeroTransform()->SetPosition(world);
        h.Step(frames);
    }
    int Exits = 0;
    void CountExits() {
        Events::EventBinder::Bind(Events::SectionEventTypes::Exited, Events::HandlerId::Named(this, "exits"), [this] { ++Exits; });
    }
    void StopCounting() { Events::EventBinder::Unbind(Events::SectionEventTypes::Exited, Events::HandlerId::Named(this, "exits")); }
};

// Without input each hero keeps to its way of moving, along its own root's axes whatever the
// plane the root was turned onto.
struct DriftCase {
    SceneIndexes Index;
    engine::Quaternion Plane;
    engine::Vector3 Direction; // root-local sign per axis: 0 stays, +1 / -1 moves that way
};

class HeroDrift : public ::testing::TestWithParam<DriftCase> {};

TEST_P(HeroDrift, WithoutInputTheHeroKeepsToItsWayOfMoving) {
    Section s(GetParam().Index, GetParam().Plane);
    s.h.StepSeconds(3.0f); // past the hold on a new hero's motion
    const engine::Vector3 before = s.HeroLocal();
    s.h.StepSeconds(1.5f);
    const engine::Vector3 moved = s.HeroLocal() - before;
    const engine::Vector3 d = GetParam().Direction;
    const float m[3] = {moved.x, moved.y, moved.z};
    const float want[3] = {d.x, d.y, d.z};
    for (int axis = 0; axis < 3; ++axis) {
        if (want[axis] == 0.0f) EXPECT_LT(std::fabs(m[axis]), 0.3f) << "axis " << axis << " moved " << m[axis];
        else EXPECT_GT(m[axis] * want[axis], 0.5f) << "axis " << axis << " moved " << m[axis];
    }
}

INSTANTIATE_TEST_SUITE_P(Heroes, HeroDrift,
                         ::testing::Values(DriftCase{SceneIndexes::ScarabChase, Presets::right, {}},
                                           DriftCase{SceneIndexes::VerticalAscending, Presets::front, {0, 1, 0}},
                                           DriftCase{SceneIndexes::VerticalFalling, Presets::front, {0, -1, 0}},
                                           DriftCase{SceneIndexes::HorizontalFlight, Presets::front, {1, -1, 0}},
                                           DriftCase{SceneIndexes::StaircaseServants, Presets::left, {}},
                                           DriftCase{SceneIndexes::ZodiacWheel, Presets::top, {}},
                                           DriftCase{SceneIndexes::HathorGoddess, Presets::back, {}}));

TEST(LightTheWay, ThePortalToTheExitOpensOnlyOnceEveryLampIsLit) {
    Section s(SceneIndexes::LightTheWay, Presets::front);
    using Kestrane::Mechanics::Zones::LightZone;
    auto* portal = s.Root->GetGameObject().GetComponentInChildren<Kestrane::Mechanics::Zones::TeleportZone>(true);
    ASSERT_NE(portal, nullptr);
    s.h.StepSeconds(1.0f);
    EXPECT_FALSE(portal->GetGameObject().ActiveInHierarchy());
    auto lamps = engine::FindObjectsOfType<LightZone>();
    ASSERT_EQ(lamps.size(), 4u);
    EXPECT_EQ(LightZone::DarkCount(), 4);
    const engine::Vector3 start = HeroFinder::HeroWorldPosition();
    for (size_t i = 0; i + 1 < lamps.size(); ++i) {
        s.PutHero(lamps[i]->GetTransform().GetPosition());
        s.PutHero(start, 1);
    }
    s.h.StepSeconds(1.0f);
    EXPECT_EQ(LightZone::LitCount(), 3);
    EXPECT_FALSE(portal->GetGameObject().ActiveInHierarchy()) << "three of four lamps must not open the way";
    s.PutHero(lamps.back()->GetTransform().GetPosition());
    s.PutHero(start, 1);
    EXPECT_TRUE(LightZone::AllAreLit());
    ASSERT_TRUE(s.h.StepUntil([&] { return portal->GetGameObject().ActiveInHierarchy(); }, 60));
    // Through the portal into the chamber, and on into the exit.
    s.CountExits();
    s.h.StepSeconds(0.5f); // the portal's own cooldown
    s.PutHero(portal->GetTransform().GetPosition(), 4);
    EXPECT_TRUE(s.h.StepUntil([&] { return s.Exits > 0; }, 120)) << "the chamber did not lead into the exit";
    s.StopCounting();
}

TEST(IntroTranslation, ChoosingTheStrongerDeityOnEveryPanelEndsTheSection) {
    Section s(SceneIndexes::IntroTranslation, Presets::front);
    using namespace Kestrane::Mechanics::Manners;
    auto* manners = engine::FindObjectOfType<MannersRoot>();
    ASSERT_NE(manners, nullptr);
    ASSERT_EQ(manners->Panels.size(), 3u);
    s.CountExits();
    for (size_t i = 0; i < manners->Panels.size(); ++i) {
        MannersPanel& panel = *manners->Panels[i].Get();
        EXPECT_LT((HeroFinder::HeroWorldPosition() - panel.PharaohSpawn->GetPosition()).Magnitude(), 0.05f) << "panel " << i;
        const bool upperWins = DeitiesExtensions::IsGreaterThan(panel.Config.UpperGod, panel.Config.LowerGod);
        engine::Transform& spot = upperWins ? *panel.UpperGodSpawn.Get() : *panel.LowerGodSpawn.Get();
        ASSERT_GT(spot.ChildCount(), 0) << "no figure drawn on panel " << i;
        spot.GetGameObject().GetComponent<DeityButton>()->HandleButtonPress();
        s.h.Step(2);
    }
    EXPECT_EQ(s.Exits, 1);
    s.StopCounting();
}

TEST(ScarabChase, TheMazeLeadsFromTheHeroToTheExit) {
    Section s(SceneIndexes::ScarabChase, Presets::right);
    using Kestrane::InstanceSpawners::MazeGenerator;
    auto* maze = engine::FindObjectOfType<MazeGenerator>();
    ASSERT_NE(maze, nullptr);
    const auto& cells = maze->MazeData();
    ASSERT_FALSE(cells.empty());
    const int rows = static_cast<int>(cells.size());
    const int cols = static_cast<int>(cells[0].size());
    // Walk the open cells from the hero's corner.
    std::vector<std::vector<bool>> seen(rows, std::vector<bool>(cols, false));
    std::deque<std::pair<int, int>> open{{1, 1}};
    seen[1][1] = true;
    while (!open.empty()) {
        auto [r, c] = open.front();
        open.pop_front();
        for (auto [dr, dc] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
            const int nr = r + dr, nc = c + dc;
            if (nr < 0 || nc < 0 || nr >= rows || nc >= cols || seen[nr][nc]) continue;
            if (cells[nr][nc] != MazeGenerator::CellStates::Empty) continue;
            seen[nr][nc] = true;
            open.emplace_back(nr, nc);
        }
    }
    EXPECT_TRUE(seen[rows - 2][cols - 2]) << "the exit's cell is walled off";
    // One solid block per wall cell, and three beetles hunting.
    int walls = 0;
    for (const auto& row : cells)
        for (auto cell : row) walls += cell == MazeGenerator::CellStates::Solid;
    EXPECT_EQ(maze->GetGameObject().GetTransform().ChildCount(), walls);
    EXPECT_EQ(engine::FindObjectsOfType<Kestrane::Enemies::Scarab>().size(), 3u);
}

TEST(ScarabMiniboss, TheBossSendsOutBeetlesAndShrinks) {
    Section s(SceneIndexes::ScarabMiniboss, Presets::front);
    auto* boss = engine::FindObjectOfType<Kestrane::Bosses::Scarabaeus>();
    ASSERT_NE(boss, nullptr);
    const float scale = boss->GetTransform().GetLocalScale().x;
    s.h.StepSeconds(7.0f);
    EXPECT_GE(boss->MinionsSpawned(), 2);
    EXPECT_LT(boss->GetTransform().GetLocalScale().x, scale);
    EXPECT_EQ(engine::FindObjectsOfType<Kestrane::Enemies::Scarab>().size(), static_cast<size_t>(boss->MinionsSpawned()) + 1);
}

TEST(HathorGoddess, ASunLedThroughTheAnkhTurnsOnTheGoddess) {
    Section s(SceneIndexes::HathorGoddess, Presets::back);
    auto* goddess = engine::FindObjectOfType<Kestrane::Bosses::HathorHuman>();
    ASSERT_NE(goddess, nullptr);
    ASSERT_TRUE(s.h.StepUntil([] { return !engine::FindObjectsOfType<Kestrane::Enemies::SunProjectile>().empty(); }, 60 * 15))
        << "no sun thrown";
    auto* sun = engine::FindObjectsOfType<Kestrane::Enemies::SunProjectile>().front();
    auto* ankh = engine::FindObjectOfType<Kestrane::Mechanics::Zones::ReTargetZone>();
    ASSERT_NE(ankh, nullptr);
    const float health = goddess->CurrentHealth;
    // Once it has taken the hero as its target, the sun is led into the ankh.
    ASSERT_TRUE(s.h.StepUntil([&] { return sun->Target.Get() == HeroFinder::HeroTransform(); }, 10));
    sun->GetTransform().SetPosition(ankh->GetTransform().GetPosition());
    s.h.Step(2);
    EXPECT_EQ(sun->Target.Get(), &goddess->GetTransform());
    EXPECT_TRUE(s.h.StepUntil([&] { return goddess->CurrentHealth < health; }, 60 * 20)) << "the turned sun never reached her";
}
} // namespace

namespace {
TEST(ScarabMiniboss, TheMosaicMovesWithTheBeat) {
    Section s(SceneIndexes::ScarabMiniboss, Presets::front);
    engine::GameObject* mosaic = s.Root->GetGameObject().GetTransform().Find("Mosaic") != nullptr
                                     ? &s.Root->GetGameObject().GetTransform().Find("Mosaic")->GetGameObject()
                                     : nullptr;
    ASSERT_NE(mosaic, nullptr);
    auto* map = mosaic->GetComponent<engine::Tilemap>();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->TileCount(), 36);
    EXPECT_EQ(mosaic->GetTransform().ChildCount(), 36) << "one cube per tile";
    // Over two seconds of beats, cells leave their rest pose and the cubes follow them.
    bool moved = false;
    bool followed = true;
    for (int i = 0; i < 120 && !moved; ++i) {
        s.h.Step();
        for (const auto& cell : map->PaintedCells()) {
            if (map->GetTransformMatrix(cell) == engine::Matrix4x4::Identity()) continue;
            moved = true;
            engine::Transform* cube = mosaic->GetTransform().Find(engine::Format("Tile{0}_{1}", cell.x, cell.y));
            followed = followed && cube != nullptr &&
                       (cube->GetLocalPosition() - (engine::Vector3{cell.x + 0.5f, cell.y + 0.5f, 0.0f} +
                                                    map->GetTransformMatrix(cell).GetPosition())).Magnitude() < 1e-4f;
        }
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(followed);
}

TEST(HathorMadCow, ABoulderSlowsTheChargingCowBackDown) {
    Section s(SceneIndexes::HathorMadCow, Presets::front);
    auto* cow = engine::FindObjectOfType<Kestrane::Bosses::HathorCow>();
    ASSERT_NE(cow, nullptr);
    const engine::Vector2 start = cow->SpeedAxes;
    // The hero waits up on the first platform, out of her way.
    s.PutHero(s.Root->GetTransform().TransformPoint({10.0f, -0.8f, 0.0f}));
    s.h.StepSeconds(3.0f);
    EXPECT_GT(cow->SpeedAxes.x, start.x) << "she speeds up while charging";
    ASSERT_TRUE(s.h.StepUntil([&] { return cow->CurrentHealth < cow->StartingHealth; }, 60 * 30)) << "no boulder hit her";
    EXPECT_EQ(cow->SpeedAxes, start);
}
} // namespace

namespace {
TEST(StaircaseServants, TheStepsClimbFromTheFloorToTheExit) {
    Section s(SceneIndexes::StaircaseServants, Presets::left);
    engine::Transform* steps = s.Root->GetTransform().Find("Stairs/Steps");
    ASSERT_NE(steps, nullptr);
    ASSERT_EQ(steps->ChildCount(), 12);
    auto local = [&](int i) { return s.Root->GetTransform().InverseTransformPoint(steps->GetChild(i).GetPosition()); };
    // The first step stands on the floor (y = -6) next to the hero's entrance; each next one
    // is one rise up and one run on; the exit lies above the last.
    EXPECT_NEAR(local(0).y, -6.0f + 0.6f, 1e-3f);
    EXPECT_NEAR(local(0).x, -10.0f + 1.25f, 1e-3f);
    for (int i = 1; i < 12; ++i) {
        EXPECT_NEAR(local(i).y - local(i - 1).y, 1.2f, 1e-3f);
        EXPECT_NEAR(local(i).x - local(i - 1).x, 2.5f, 1e-3f);
    }
    auto* exit = engine::FindObjectOfType<Kestrane::Mechanics::Zones::ExitZone>();
    ASSERT_NE(exit, nullptr);
    const engine::Vector3 exitLocal = s.Root->GetTransform().InverseTransformPoint(exit->GetTransform().GetPosition());
    EXPECT_GT(exitLocal.y, local(11).y);
    EXPECT_GT(exitLocal.x, local(11).x);
}
} // namespace
