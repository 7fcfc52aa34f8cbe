// What the sections play like: each loaded the way the section loader places it, then driven
// through its own mechanic with real bodies and zones.
#include "content/sections/SectionScenes.h"
#include "tests/content/sections/LoadedSection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "game/ActorMovers/DeviceInputs/MobileInputGate.h"
#include "engine/core/Format.h"
#include "engine/math/Matrix4x4.h"
#include "engine/physics/Collider.h"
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
#include "library/PlatformAssemblies/_PlatformContracts/PlatformBase.h"
#include "library/PlatformAssemblies/_PlatformContracts/PlatformManager.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <deque>
#include <map>

namespace {
using Kestrane::Actors::Heroes::HeroFinder;
using Kestrane::Physics2D3D::SceneRoot;
using Kestrane::Sections::SceneIndexes;
using Presets = Kestrane::Physics2D3D::TransformToProjection::Presets;
namespace Events = Quintaro::SimpleEvents;

// Settles for three frames and adds what driving a section needs: reading and placing the hero,
// and counting how often the section reports its exit.
struct Section : LoadedSection {
    Section(SceneIndexes index, const engine::Quaternion& plane) : LoadedSection(index, plane, 3) {}

    // The hero's position in the root's own (authored) frame.
    engine::Vector3 HeroLocal() const { return Root->GetTransform().InverseTransformPoint(HeroFinder::HeroWorldPosition()); }
    // Moves the hero at once and then steps, because zones can only notice it there while the
    // world runs. Pass more frames where a zone needs longer to act.
    void PutHero(const engine::Vector3& world, int frames = 2) {
        HeroFinder::HeroTransform()->SetPosition(world);
        h.Step(frames);
    }
    int Exits = 0;
    // The handler holds this object's address, both as its id and to reach Exits. Call
    // StopCounting before the Section goes out of scope. Counting again does not set Exits back to
    // zero.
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

// Holds no state of its own; each case builds its own Section from its parameters.
class HeroDrift : public ::testing::TestWithParam<DriftCase> {};

TEST_P(HeroDrift, WithoutInputTheHeroKeepsToItsWayOfMoving) {
    Section s(GetParam().Index, GetParam().Plane);
    s.h.StepSeconds(3.0f); // past the hold on a new hero's motion
    // Measured in the root's frame, which takes the plane out of the result: the same Direction
    // holds whether the section was turned to front, top or back.
    const engine::Vector3 before = s.HeroLocal();
    s.h.StepSeconds(1.5f);
    const engine::Vector3 moved = s.HeroLocal() - before;
    const engine::Vector3 d = GetParam().Direction;
    // Copied into arrays so that one loop can go over the axes by index.
    const float m[3] = {moved.x, moved.y, moved.z};
    const float want[3] = {d.x, d.y, d.z};
    for (int axis = 0; axis < 3; ++axis) {
        // Multiplying by the wanted sign makes motion the right way positive. For a Direction of
        // {1, -1, 0}, a move of {2.0, -0.8, 0.1} passes: 2.0 and 0.8 exceed 0.5, and 0.1 stays
        // under 0.3. A y of +0.8 would give -0.8 and fail.
        if (want[axis] == 0.0f) EXPECT_LT(std::fabs(m[axis]), 0.3f) << "axis " << axis << " moved " << m[axis];
        else EXPECT_GT(m[axis] * want[axis], 0.5f) << "axis " << axis << " moved " << m[axis];
    }
}

// An empty Direction is all zeros, so that hero must stay put on all three axes. The planes differ
// between cases to show that motion follows the root and not the world.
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
    // The portal is inactive at the start, so the search passes true to take in inactive objects
    // as well.
    auto* portal = s.Root->GetGameObject().GetComponentInChildren<Kestrane::Mechanics::Zones::TeleportZone>(true);
    ASSERT_NE(portal, nullptr);
    s.h.StepSeconds(1.0f);
    // Checked after a second of play, so a portal that opens by itself after a short time would be
    // caught.
    EXPECT_FALSE(portal->GetGameObject().ActiveInHierarchy());
    auto lamps = engine::FindObjectsOfType<LightZone>();
    ASSERT_EQ(lamps.size(), 4u);
    EXPECT_EQ(LightZone::DarkCount(), 4);
    // The hero returns here after each lamp, which shows that a lamp stays lit once the hero has
    // left it.
    const engine::Vector3 start = HeroFinder::HeroWorldPosition();
    // Stops one short of the end: with four lamps it visits 0, 1 and 2 and leaves the last one
    // dark.
    for (size_t i = 0; i + 1 < lamps.size(); ++i) {
        s.PutHero(lamps[i]->GetTransform().GetPosition());
        s.PutHero(start, 1);
    }
    s.h.StepSeconds(1.0f);
    // The wait before this gives the portal time to open wrongly; three lit lamps and a closed
    // portal must both still hold.
    EXPECT_EQ(LightZone::LitCount(), 3);
    EXPECT_FALSE(portal->GetGameObject().ActiveInHierarchy()) << "three of four lamps must not open the way";
    s.PutHero(lamps.back()->GetTransform().GetPosition());
    s.PutHero(start, 1);
    EXPECT_TRUE(LightZone::AllAreLit());
    // The portal may take a few steps to react to the last lamp, so up to 60 are allowed.
    ASSERT_TRUE(s.h.StepUntil([&] { return portal->GetGameObject().ActiveInHierarchy(); }, 60));
    // Through the portal into the chamber, and on into the exit.
    s.CountExits();
    s.h.StepSeconds(0.5f); // the portal's own cooldown
    s.PutHero(portal->GetTransform().GetPosition(), 4);
    // The hero is not placed again after entering the portal, so the teleport and what follows it
    // have to bring it into the exit on their own.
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
    // The panels are taken in order. Each pass depends on the one before, because pressing the
    // right button is what moves the hero on to the next panel's spawn.
    for (size_t i = 0; i < manners->Panels.size(); ++i) {
        MannersPanel& panel = *manners->Panels[i].Get();
        EXPECT_LT((HeroFinder::HeroWorldPosition() - panel.PharaohSpawn->GetPosition()).Magnitude(), 0.05f) << "panel " << i;
        // The winner is worked out from the panel's own configuration, so the test still holds
        // when the pairs of gods are changed.
        const bool upperWins = DeitiesExtensions::IsGreaterThan(panel.Config.UpperGod, panel.Config.LowerGod);
        engine::Transform& spot = upperWins ? *panel.UpperGodSpawn.Get() : *panel.LowerGodSpawn.Get();
        // The figure is drawn as a child of its spawn point, so a spot without children means that
        // nothing was shown to choose.
        ASSERT_GT(spot.ChildCount(), 0) << "no figure drawn on panel " << i;
        // The handler is called directly, without going through pointer input. The two steps after
        // it let the choice take effect before the next panel's check.
        spot.GetGameObject().GetComponent<DeityButton>()->HandleButtonPress();
        s.h.Step(2);
    }
    // Counted over the whole run, so a section that ended more than once would fail here as well.
    EXPECT_EQ(s.Exits, 1);
    s.StopCounting();
}

// The hero, the walls and the exit share the maze's frame: the hero starts in an open cell, and
// walked by its own input along the maze's path (found on the tilemap's cells) it reaches the exit
// past real wall colliders.
TEST(ScarabChase, TheHeroWalksTheMazesPathIntoTheExit) {
    Section s(SceneIndexes::ScarabChase, Presets::right);
    struct KeyboardPlatform : Quintaro::PlatformAware::PlatformBase {
        [[nodiscard]] bool HasPhysicalKeyboard() const override { return true; }
    };
    // Registered after the Section is built, since the harness resets the game's stores when it
    // starts.
    Quintaro::PlatformAware::PlatformManager::Register(std::make_shared<KeyboardPlatform>());
    auto* maze = engine::FindObjectOfType<Kestrane::InstanceSpawners::MazeGenerator>();
    ASSERT_NE(maze, nullptr);
    auto* tilemap = maze->GetComponent<engine::Tilemap>();
    ASSERT_NE(tilemap, nullptr);
    auto* exit = engine::FindObjectOfType<Kestrane::Mechanics::Zones::ExitZone>();
    ASSERT_NE(exit, nullptr);
    // The beetles would end the walk; this is about the maze.
    for (auto* scarab : engine::FindObjectsOfType<Kestrane::Enemies::Scarab>()) scarab->GetGameObject().SetActive(false);

    // Cells are counted in the maze's own frame, and world positions are brought into it before
    // they are turned into cells.
    const engine::Transform& tiles = maze->GetTransform();
    auto cellOf = [&](const engine::Vector3& world) {
        const engine::Vector3 p = tiles.InverseTransformPoint(world);
        // Rounds down and does not cast, because a cast goes towards zero. An x of -0.5 lies in
        // cell -1, while a cast would put it in cell 0 together with 0.5.
        return std::pair{static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))};
    };
    const engine::BoundsInt bounds = tilemap->GetCellBounds();
    // A cell outside the bounds counts as closed, which keeps the search from running around the
    // maze through empty space. The upper bound is exclusive: with a minimum of 0 and a width of
    // 5, x goes from 0 to 4.
    auto open = [&](int x, int y) {
        return x >= bounds.Min().x && y >= bounds.Min().y && x < bounds.Max().x && y < bounds.Max().y &&
               !tilemap->HasTile({x, y, 0});
    };
    const auto start = cellOf(HeroFinder::HeroWorldPosition());
    const auto goal = cellOf(exit->GetTransform().GetPosition());
    // Both ends are checked first, so a misplaced hero or exit is reported as such and not as a
    // missing path.
    ASSERT_TRUE(open(start.first, start.second)) << "the hero starts inside a wall";
    ASSERT_TRUE(open(goal.first, goal.second)) << "the exit is not in an open cell of the maze";
    EXPECT_EQ(bounds.size.x, maze->Cols);
    EXPECT_EQ(bounds.size.y, maze->Rows);
    // The walls collide through the baked mesh alone.
    auto* walls = engine::FindObjectOfType<engine::MeshCollider>();
    ASSERT_NE(walls, nullptr);
    ASSERT_NE(walls->GetSharedMesh(), nullptr) << "the shipped collision mesh was not loaded";
    EXPECT_TRUE(maze->GetGameObject().GetComponentsInChildren<engine::BoxCollider>().empty());

    // Breadth-first over open cells, then the path back from the goal.
    std::map<std::pair<int, int>, std::pair<int, int>> cameFrom{{start, start}};
    std::deque<std::pair<int, int>> frontier{start};
    // The search ends when the goal has been reached or nothing is left to explore. The start is
    // entered as its own predecessor, which marks it as visited from the beginning.
    while (!frontier.empty() && !cameFrom.count(goal)) {
        const auto [x, y] = frontier.front();
        frontier.pop_front();
        for (auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
            const std::pair next{x + dx, y + dy};
            // The first way into a cell is kept. Since cells are explored in order of distance,
            // that way is also a shortest one.
            if (!open(next.first, next.second) || cameFrom.count(next)) continue;
            cameFrom[next] = {x, y};
            frontier.push_back(next);
        }
    }
    // Must hold before the path is walked back, because looking up a missing cell in the map would
    // insert a made-up predecessor.
    ASSERT_TRUE(cameFrom.count(goal)) << "no open way from the hero to the exit";
    // Built from the goal backwards and then reversed. With (1,3) reached from (1,2) and that from
    // (1,1), it first holds (1,3), (1,2), (1,1).
    std::vector<std::pair<int, int>> path{goal};
    while (path.back() != start) path.push_back(cameFrom[path.back()]);
    std::reverse(path.begin(), path.end());

    s.CountExits();
    s.h.StepSeconds(3.0f); // past the hold on a new hero's motion
    // Pushed into the border beside it, the hero stays in its cell.
    s.h.Input().SetAxis("Horizontal", -1.0f);
    s.h.StepSeconds(1.0f);
    // The axis is still pushed to the left here. The first steering step below overwrites it, so
    // it needs no reset.
    EXPECT_EQ(cellOf(HeroFinder::HeroWorldPosition()), start) << "the wall let the hero through";
    const engine::Transform& root = s.Root->GetTransform();
    for (const auto& [x, y] : path) {
        // Aims at the middle of the cell: cell (2,3) becomes (2.5, 3.5) in the maze's frame. It is
        // then expressed in the root's frame, the one HeroLocal uses.
        const engine::Vector3 target =
            root.InverseTransformPoint(tiles.TransformPoint({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 0.0f}));
        const bool reached = s.h.StepUntil(
            [&] {
                // The exit can take the hero before it gets to the middle of a cell. That counts
                // as reached, so the walk does not fail just as it succeeds.
                if (s.Exits > 0) return true;
                const engine::Vector3 d = target - s.HeroLocal();
                // Pushes fully until the hero is 0.25 from the target and then eases off: at 0.1
                // the axis is 0.4. This keeps it from swinging past the 0.12 tolerance again and
                // again.
                s.h.Input().SetAxis("Horizontal", std::clamp(d.x * 4.0f, -1.0f, 1.0f));
                s.h.Input().SetAxis("Vertical", std::clamp(d.y * 4.0f, -1.0f, 1.0f));
                return std::fabs(d.x) < 0.12f && std::fabs(d.y) < 0.12f;
            },
            120);
        // Each cell has its own limit of 120 steps, so a hero caught on a corner is reported with
        // the cell it was heading for.
        ASSERT_TRUE(reached) << "stuck on the way to cell " << x << "," << y << " at " << s.HeroLocal().x << ","
                             << s.HeroLocal().y;
        if (s.Exits > 0) break;
        // Never through a wall: the hero's cell is always an open one.
        const auto at = cellOf(HeroFinder::HeroWorldPosition());
        EXPECT_TRUE(open(at.first, at.second)) << "inside a wall at cell " << at.first << "," << at.second;
    }
    // The last cell can be reached a few steps before the exit reports, so a short wait is
    // allowed.
    EXPECT_TRUE(s.h.StepUntil([&] { return s.Exits > 0; }, 60)) << "the walk ended beside the exit, not in it";
    s.h.Input().SetAxis("Horizontal", 0.0f);
    s.h.Input().SetAxis("Vertical", 0.0f);
    s.StopCounting();
}

TEST(ScarabMiniboss, TheBossSendsOutBeetlesAndShrinks) {
    Section s(SceneIndexes::ScarabMiniboss, Presets::front);
    auto* boss = engine::FindObjectOfType<Kestrane::Bosses::Scarabaeus>();
    ASSERT_NE(boss, nullptr);
    // Taken before the boss has sent anything out, as the size to compare with.
    const float scale = boss->GetTransform().GetLocalScale().x;
    s.h.StepSeconds(7.0f);
    EXPECT_GE(boss->MinionsSpawned(), 2);
    EXPECT_LT(boss->GetTransform().GetLocalScale().x, scale);
    // The boss is itself found as a Scarab, hence the one added: two beetles sent out make three.
    // Equality also means that none of them has vanished within these seven seconds.
    EXPECT_EQ(engine::FindObjectsOfType<Kestrane::Enemies::Scarab>().size(), static_cast<size_t>(boss->MinionsSpawned()) + 1);
}

TEST(HathorGoddess, ASunLedThroughTheAnkhTurnsOnTheGoddess) {
    Section s(SceneIndexes::HathorGoddess, Presets::back);
    auto* goddess = engine::FindObjectOfType<Kestrane::Bosses::HathorHuman>();
    ASSERT_NE(goddess, nullptr);
    // Waits up to fifteen seconds, at 60 steps a second, for the first sun.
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
    // Leaves up to twenty seconds for the flight back, and takes a drop in health as the hit.
    EXPECT_TRUE(s.h.StepUntil([&] { return goddess->CurrentHealth < health; }, 60 * 20)) << "the turned sun never reached her";
}
} // namespace

namespace {
TEST(ScarabMiniboss, TheMosaicMovesWithTheBeat) {
    Section s(SceneIndexes::ScarabMiniboss, Presets::front);
    // Find gives a Transform or null. The check turns a missing child into a null object for the
    // assertion below, where following it directly would crash.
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
    // Ends with the first step in which some cell has moved; all painted cells are still compared
    // in that step.
    for (int i = 0; i < 120 && !moved; ++i) {
        s.h.Step();
        for (const auto& cell : map->PaintedCells()) {
            if (map->GetTransformMatrix(cell) == engine::Matrix4x4::Identity()) continue;
            moved = true;
            // The cube for cell (2,3) is called Tile2_3.
            engine::Transform* cube = mosaic->GetTransform().Find(engine::Format("Tile{0}_{1}", cell.x, cell.y));
            // A cube belongs at the middle of its cell plus the cell's own offset: cell (2,3)
            // moved by 0.2 along z puts it at (2.5, 3.5, 0.2). One miss keeps the flag false for
            // good.
            followed = followed && cube != nullptr &&
                       (cube->GetLocalPosition() - (engine::Vector3{cell.x + 0.5f, cell.y + 0.5f, 0.0f} +
                                                    map->GetTransformMatrix(cell).GetPosition())).Magnitude() < 1e-4f;
        }
    }
    // Needed beside the next check, which would also hold if no cell had ever left its rest pose.
    EXPECT_TRUE(moved);
    EXPECT_TRUE(followed);
}

TEST(HathorMadCow, ABoulderSlowsTheChargingCowBackDown) {
    Section s(SceneIndexes::HathorMadCow, Presets::front);
    auto* cow = engine::FindObjectOfType<Kestrane::Bosses::HathorCow>();
    ASSERT_NE(cow, nullptr);
    // A copy of the speed before the charge, which the boulder has to restore exactly.
    const engine::Vector2 start = cow->SpeedAxes;
    // The hero waits up on the first platform, out of her way.
    s.PutHero(s.Root->GetTransform().TransformPoint({10.0f, -0.8f, 0.0f}));
    s.h.StepSeconds(3.0f);
    EXPECT_GT(cow->SpeedAxes.x, start.x) << "she speeds up while charging";
    // Stepping stops as soon as her health drops, so the speed is read right after the hit and
    // before she has time to speed up again.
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
    // A step's position in the root's frame, where the stairs run along x and y although the
    // section is turned to the left plane.
    auto local = [&](int i) { return s.Root->GetTransform().InverseTransformPoint(steps->GetChild(i).GetPosition()); };
    // The first step stands on the floor (y = -6) next to the hero's entrance; each next one
    // is one rise up and one run on; the exit lies above the last.
    EXPECT_NEAR(local(0).y, -6.0f + 0.6f, 1e-3f);
    EXPECT_NEAR(local(0).x, -10.0f + 1.25f, 1e-3f);
    // Comparing neighbours fixes the whole flight: after eleven more steps the last one is at x =
    // 18.75 and y = 7.8.
    for (int i = 1; i < 12; ++i) {
        EXPECT_NEAR(local(i).y - local(i - 1).y, 1.2f, 1e-3f);
        EXPECT_NEAR(local(i).x - local(i - 1).x, 2.5f, 1e-3f);
    }
    auto* exit = engine::FindObjectOfType<Kestrane::Mechanics::Zones::ExitZone>();
    ASSERT_NE(exit, nullptr);
    const engine::Vector3 exitLocal = s.Root->GetTransform().InverseTransformPoint(exit->GetTransform().GetPosition());
    // The exit has to lie beyond the last step both upwards and along the run, so the hero must
    // climb the whole flight to get there.
    EXPECT_GT(exitLocal.y, local(11).y);
    EXPECT_GT(exitLocal.x, local(11).x);
}
} // namespace
