// How a player gets through each section: the scripted axes steer the hero (the keyboard's
// "Horizontal" and "Vertical"), a click on the screen presses a figure; nothing is moved by hand.
// Points are in the section root's own frame, so the same play works on every plane.
#include "tests/e2e/demo/DemoRun.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tilemap/Tilemap.h"
#include "game/Actors/Bosses/HathorCow.h"
#include "game/Actors/Bosses/HathorHuman.h"
#include "game/Actors/Bosses/Scarabaeus.h"
#include "game/Actors/Enemies/DancingGod.h"
#include "game/Actors/Enemies/Scarab.h"
#include "game/Actors/Heroes/HeroFinder.h"
#include "game/Actors/Heroes/JumpingHero.h"
#include "game/InstanceSpawners/MazeGenerator.h"
#include "game/Mechanics/Manners/DeitiesExtensions.h"
#include "game/Mechanics/Manners/MannersPanel.h"
#include "game/Mechanics/Manners/MannersRoot.h"
#include "game/Mechanics/Zones/ExitZone.h"
#include "game/Mechanics/Zones/LightZone.h"
#include "game/Mechanics/Zones/ReTargetZone.h"
#include "game/Sections/Section.h"
#include "game/Sections/SectionExitStore.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <stdexcept>

namespace demo_e2e {

namespace {
using Kestrane::Actors::Heroes::HeroFinder;
using Kestrane::Sections::SceneIndexes;
using engine::Vector3;

engine::Transform& SectionRoot() {
    engine::Transform* hero = HeroFinder::HeroTransform();
    if (hero == nullptr) throw std::runtime_error("no hero in play");
    return hero->Root();
}
} // namespace

Vector3 DemoRun::HeroLocal() { return SectionRoot().InverseTransformPoint(HeroFinder::HeroWorldPosition()); }

#if defined(KESTRANE_PLATFORM_ANDROID)
namespace {
// Where on the screen (-1..1 from the centre) a finger gives this wish: the inverse of the touch
// curve, sign(x) * (3u^2 - 2u^3) with u = |x| / 0.2.
float TouchOffsetFor(float wish) {
    const float target = std::min(std::fabs(wish), 1.0f);
    float lo = 0.0f;
    float hi = 1.0f;
    for (int i = 0; i < 30; ++i) {
        const float u = 0.5f * (lo + hi);
        (3.0f * u * u - 2.0f * u * u * u < target ? lo : hi) = u;
    }
    return std::copysign(0.2f * hi, wish);
}
} // namespace

// The phone has no keyboard: the wish is a finger held that far from the screen's centre. The
// finger stays down with no wish too, since the world runs at a tenth of its speed without one.
// A jumping hero jumps on two fingers, as the keyboard's up does; a finger high would fly it.
void DemoRun::Steer(float horizontal, float vertical) {
    const bool jumps = HeroFinder::HeroMoverType() == Kestrane::ActorMovers::ActorMoverTypes::JumpyInput;
    const float up = jumps ? 0.0f : vertical;
    const float w = static_cast<float>(engine::Input::ScreenWidth());
    const float hgt = static_cast<float>(engine::Input::ScreenHeight());
    h.Input().SetMousePosition({(TouchOffsetFor(horizontal) + 1.0f) * 0.5f * w, (TouchOffsetFor(up) + 1.0f) * 0.5f * hgt});
    h.Input().SetMouseButton(0, true);
    h.Input().SetTouchCount(jumps && vertical > 0.0f ? 2 : 1);
}
#else
void DemoRun::Steer(float horizontal, float vertical) {
    h.Input().SetAxis("Horizontal", std::clamp(horizontal, -1.0f, 1.0f));
    h.Input().SetAxis("Vertical", std::clamp(vertical, -1.0f, 1.0f));
}
#endif

void DemoRun::Aim(const Vector3& local) {
    // Full speed until close, then in proportion, so the hero settles instead of overshooting.
    const Vector3 d = local - HeroLocal();
    Steer(d.x * 4.0f, d.y * 4.0f);
}

bool DemoRun::Near(const Vector3& local, float near) {
    const Vector3 d = local - HeroLocal();
    return std::fabs(d.x) < near && std::fabs(d.y) < near;
}

void DemoRun::Walk(const std::vector<Vector3>& path, float near, float secondsEach) {
    const int deaths = CountEvent("Died");
    for (size_t i = 0; i < path.size(); ++i) {
        const int frames = static_cast<int>(secondsEach / h.FrameDelta());
        int f = 0;
        for (; f < frames && !Near(path[i], near); ++f) {
            Aim(path[i]);
            const Vector3 before = HeroLocal();
            h.Step();
            ASSERT_EQ(CountEvent("Died"), deaths) << "the hero died on the way to point " << i << " (" << path[i].x << ", "
                                                  << path[i].y << "), last at (" << before.x << ", " << before.y << ")";
        }
        Steer(0.0f, 0.0f);
        const Vector3 at = HeroLocal();
        ASSERT_LT(f, frames) << "point " << i << " (" << path[i].x << ", " << path[i].y << ") not reached; the hero is at ("
                             << at.x << ", " << at.y << ")";
    }
}

void DemoRun::UntilExited(const std::function<void()>& eachFrame, float seconds) {
    const int exits = CountEvent("Exited");
    const int deaths = CountEvent("Died");
    const int frames = static_cast<int>(seconds / h.FrameDelta());
    for (int f = 0; f < frames && CountEvent("Exited") == exits; ++f) {
        if (eachFrame) eachFrame();
        const Vector3 before = HeroLocal();
        h.Step();
        ASSERT_EQ(CountEvent("Died"), deaths) << "the hero died at (" << before.x << ", " << before.y << ")";
    }
    Steer(0.0f, 0.0f);
    ASSERT_GT(CountEvent("Exited"), exits) << "no exit within " << seconds << " s; the hero is at (" << HeroLocal().x << ", "
                                           << HeroLocal().y << ")";
}

void DemoRun::ClickAt(const Vector3& world) {
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const engine::Transform& view = camera->GetTransform();
    const Vector3 local = engine::Quaternion::Inverse(view.GetRotation()) * (world - view.GetPosition());
    ASSERT_GT(local.z, camera->NearClipPlane) << "behind the camera";
    const float w = static_cast<float>(engine::Input::ScreenWidth());
    const float hgt = static_cast<float>(engine::Input::ScreenHeight());
    const float tanHalf = engine::Mathf::Tan(camera->FieldOfView * 0.5f * engine::Mathf::Deg2Rad);
    const float nx = local.x / (local.z * tanHalf * (w / hgt));
    const float ny = local.y / (local.z * tanHalf);
    ASSERT_LE(std::fabs(nx), 1.0f) << "off screen";
    ASSERT_LE(std::fabs(ny), 1.0f) << "off screen";
    if (h.Input().State().MouseButtons[0]) { // a steering finger is lifted first, so the click goes down
        h.Input().SetMouseButton(0, false);
        h.Input().SetTouchCount(0);
        h.Step();
    }
    h.Input().SetMousePosition({(nx + 1.0f) * 0.5f * w, (ny + 1.0f) * 0.5f * hgt});
    h.Input().SetMouseButton(0, true);
    h.Step();
    h.Input().SetMouseButton(0, false);
    h.Step();
}

namespace {
// A jumping hero's way right past enemies that stand in it: it keeps jumping (that also climbs
// steps) and goes over an enemy only from the start of a jump that carries it across the
// enemy's reach while still rising. Enemies are (centre, half size of the kill zone) in the
// root's frame, left to right.
class RightwardHops {
public:
    explicit RightwardHops(std::vector<std::pair<Vector3, float>> enemies) : m_enemies(std::move(enemies)) {}

    // The horizontal axis for this frame; the vertical one stays up.
    float Horizontal(const Kestrane::Actors::Heroes::JumpingHero& hero, const Vector3& at) {
        constexpr float RADIUS = 0.4f;
        constexpr float MARGIN = 0.25f;
        constexpr float SPEED = 5.0f;
        const bool stuck = (at - m_last).Magnitude() < 0.02f;
        m_last = at;
        // Pressed against a step's riser the landing does not count as ground: let go a moment.
        if (stuck && hero.JumpState() != Kestrane::Actors::Heroes::JumpingHero::JumpStates::Ascending) return 0.0f;
        for (const auto& [centre, half] : m_enemies) {
            const float reach = half + RADIUS + MARGIN;
            if (at.x > centre.x + reach) continue; // passed
            const float over = centre.y + half + RADIUS + MARGIN;
            const bool rising = hero.JumpState() == Kestrane::Actors::Heroes::JumpingHero::JumpStates::Ascending;
            const float across = (centre.x + reach - at.x) / SPEED;
            const bool carriesAcross = rising && hero.JumpTimer() + across < hero.MaxJumpUptime - 0.05f &&
                                       at.y + (hero.MaxJumpUptime - hero.JumpTimer()) * SPEED > over;
            if (at.x > centre.x - reach) return at.y > over ? 1.0f : -1.0f; // inside its reach
            if (at.x + 0.4f > centre.x - reach && !carriesAcross) return 0.0f;  // wait at the edge for a fresh jump
            return 1.0f;
        }
        return 1.0f;
    }

private:
    std::vector<std::pair<Vector3, float>> m_enemies;
    Vector3 m_last{};
};
} // namespace

void DemoRun::StartAt(SceneIndexes scene) {
    ASSERT_NO_FATAL_FAILURE(StartFromTitle());
    // The activator focuses its destination 0 a second after the main scene starts.
    Kestrane::Sections::DestinationsConfig start;
    start.Section0 = PlaceholderFor(scene);
    start.Entrance0 = Kestrane::Sections::SectionEntrances::ZeroDefault;
    Kestrane::Sections::SectionExitStore::SetConfig(start);
    ASSERT_NO_FATAL_FAILURE(WaitUntilInPlay(scene));
}

namespace {
// The hero's motion is held for a moment after it arrives.
constexpr float ARRIVAL_HOLD_SECONDS = 2.5f;
} // namespace

void DemoRun::PlaySection(SceneIndexes scene) {
    h.StepSeconds(ARRIVAL_HOLD_SECONDS);
    switch (scene) {
    case SceneIndexes::LightTheWay: {
        // Every lamp in turn, round the ledge and the pillar; then through the portal that opens
        // once all are lit, into the chamber with the exit.
        ASSERT_NO_FATAL_FAILURE(Walk({{-8.0f, 3.5f, 0}}));
        ASSERT_NO_FATAL_FAILURE(Walk({{-2.0f, 1.0f, 0}, {2.2f, 1.0f, 0}, {3.0f, -4.0f, 0}}));
        ASSERT_NO_FATAL_FAILURE(Walk({{6.5f, -3.0f, 0}, {6.9f, 4.0f, 0}}));
        EXPECT_TRUE(Kestrane::Mechanics::Zones::LightZone::AllAreLit());
        ASSERT_NO_FATAL_FAILURE(Walk({{6.5f, -3.0f, 0}}));
        ASSERT_NO_FATAL_FAILURE(UntilExited([this] { Aim({10.0f, -4.5f, 0}); }, 20.0f));
        break;
    }
    case SceneIndexes::IntroTranslation: {
        // On each panel in turn, a click on the stronger of its two deities.
        using namespace Kestrane::Mechanics::Manners;
        h.StepSeconds(1.0f); // the camera has settled on the hero
        auto* manners = engine::FindObjectOfType<MannersRoot>();
        ASSERT_NE(manners, nullptr);
        // The last win ends the section, and its panels go with it.
        const std::vector<engine::Handle<MannersPanel>> panels = manners->Panels;
        const int exits = CountEvent("Exited");
        for (size_t i = 0; i < panels.size(); ++i) {
            MannersPanel* panel = panels[i].Get();
            ASSERT_NE(panel, nullptr) << "panel " << i;
            const bool upperWins = DeitiesExtensions::IsGreaterThan(panel->Config.UpperGod, panel->Config.LowerGod);
            ASSERT_NO_FATAL_FAILURE(ClickAt((upperWins ? panel->UpperGodSpawn : panel->LowerGodSpawn)->GetPosition()));
            h.Step(3);
            EXPECT_EQ(CountEvent("Exited"), exits + (i + 1 == panels.size() ? 1 : 0)) << "panel " << i;
        }
        break;
    }
    case SceneIndexes::ScarabChase: {
        // The maze's own path from the hero's cell to the exit's, cell centre by cell centre,
        // ahead of the beetles.
        auto* maze = engine::FindObjectOfType<Kestrane::InstanceSpawners::MazeGenerator>();
        ASSERT_NE(maze, nullptr);
        const engine::Tilemap* walls = maze->GetComponent<engine::Tilemap>();
        ASSERT_NE(walls, nullptr);
        const engine::Transform& tiles = maze->GetTransform();
        const auto cellOf = [&](const Vector3& world) {
            const Vector3 p = tiles.InverseTransformPoint(world);
            return std::pair{static_cast<int>(std::floor(p.y)), static_cast<int>(std::floor(p.x))};
        };
        const auto exits = ZonesInHeroSection<Kestrane::Mechanics::Zones::ExitZone>();
        ASSERT_EQ(exits.size(), 1u);
        const auto from = cellOf(HeroFinder::HeroWorldPosition());
        const auto to = cellOf(exits.front()->GetTransform().GetPosition());
        std::map<std::pair<int, int>, std::pair<int, int>> cameFrom{{from, from}};
        std::deque<std::pair<int, int>> open{from};
        while (!open.empty() && !cameFrom.contains(to)) {
            const auto [row, col] = open.front();
            open.pop_front();
            for (auto [dr, dc] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                const std::pair next{row + dr, col + dc};
                if (next.first < 0 || next.second < 0 || next.first >= maze->Rows || next.second >= maze->Cols) continue;
                if (walls->HasTile({next.second, next.first, 0}) || cameFrom.contains(next)) continue;
                cameFrom[next] = {row, col};
                open.push_back(next);
            }
        }
        ASSERT_TRUE(cameFrom.contains(to)) << "no way through the maze";
        std::vector<Vector3> path;
        for (auto c = to; c != from; c = cameFrom[c])
            path.push_back(SectionRoot().InverseTransformPoint(tiles.TransformPoint(
                {static_cast<float>(c.second) + 0.5f, static_cast<float>(c.first) + 0.5f, 0.0f})));
        std::reverse(path.begin(), path.end());
        const Vector3 last = path.back();
        path.pop_back();
        ASSERT_NO_FATAL_FAILURE(Walk(path, 0.12f, 3.0f));
        ASSERT_NO_FATAL_FAILURE(UntilExited([&] { Aim(last); }, 5.0f));
        break;
    }
    case SceneIndexes::VerticalAscending: {
        // The hero rises on its own; it steers to the open side of each ledge above it, and keeps
        // right of the spikes under the top.
        const float ledges[] = {4.0f, 11.0f, 18.0f, 25.0f, 32.0f}; // the first on the left, then alternating
        ASSERT_NO_FATAL_FAILURE(UntilExited(
            [&] {
                float x = 3.0f;
                for (int i = 0; i < 5; ++i) {
                    if (HeroLocal().y < ledges[i] + 0.9f) {
                        x = i % 2 == 0 ? 3.0f : -3.0f;
                        break;
                    }
                }
                Steer((x - HeroLocal().x) * 4.0f, 0.0f);
            },
            30.0f));
        break;
    }
    case SceneIndexes::VerticalFalling: {
        // The hero falls on its own; it steers past the ledges (between the spikes and the second
        // ledge), onto the glowing door that takes it below the barrier, and down to the exit.
        const std::pair<float, float> ledges[] = {{32.0f, -3.0f}, {25.0f, 1.5f}, {18.0f, -3.0f}}; // height, open x
        ASSERT_NO_FATAL_FAILURE(UntilExited(
            [&] {
                float x = 0.0f;
                for (const auto& [y, open] : ledges) {
                    if (HeroLocal().y > y - 0.9f) {
                        x = open;
                        break;
                    }
                }
                Steer((x - HeroLocal().x) * 4.0f, 0.0f);
            },
            30.0f));
        break;
    }
    case SceneIndexes::HorizontalFlight: {
        // The hero flies right on its own and only rises or sinks: it follows a line through the
        // gaps of the columns that passes over each fire.
        const std::vector<std::pair<float, float>> line = {
            {-10.0f, 0.0f}, {1.0f, 0.0f},   {3.0f, 0.0f},   {12.0f, 2.8f},  {14.0f, 2.5f},  {19.6f, -1.6f},
            {23.0f, -3.0f}, {25.0f, -3.0f}, {34.0f, 1.5f},  {36.0f, 1.5f},  {41.6f, -0.2f}, {45.0f, -1.5f},
            {47.0f, -1.5f}, {56.0f, 3.2f},  {58.0f, 2.6f},  {63.6f, -2.3f}, {67.0f, -3.5f}, {69.0f, -3.5f},
            {88.0f, 0.0f}};
        const auto heightAt = [&](float x) {
            for (size_t i = 1; i < line.size(); ++i) {
                if (x <= line[i].first) {
                    const float t = (x - line[i - 1].first) / (line[i].first - line[i - 1].first);
                    return line[i - 1].second + t * (line[i].second - line[i - 1].second);
                }
            }
            return line.back().second;
        };
        ASSERT_NO_FATAL_FAILURE(UntilExited(
            [&] {
                const Vector3 at = HeroLocal();
                Steer(0.0f, heightAt(at.x + 0.2f) > at.y ? 1.0f : -1.0f);
            },
            40.0f));
        break;
    }
    case SceneIndexes::StaircaseServants:
    case SceneIndexes::ZodiacWheel: {
        // Hop right, up the stairs or along the floor, over each dancing figure in the way.
        std::vector<std::pair<Vector3, float>> dancers;
        for (auto* god : ZonesInHeroSection<Kestrane::Enemies::DancingGod>()) {
            const auto* kill = god->GetGameObject().GetComponentInChildren<engine::BoxCollider>();
            ASSERT_NE(kill, nullptr);
            dancers.emplace_back(SectionRoot().InverseTransformPoint(god->GetTransform().GetPosition()), kill->GetSize().x * 0.5f);
        }
        std::sort(dancers.begin(), dancers.end(), [](const auto& a, const auto& b) { return a.first.x < b.first.x; });
        ASSERT_FALSE(dancers.empty());
        // Held across frames, so checked: a hero gone with its section fails the test, never a stale read.
        const engine::Handle<Kestrane::Actors::Heroes::JumpingHero> jumper =
            dynamic_cast<Kestrane::Actors::Heroes::JumpingHero*>(HeroFinder::TheHero());
        ASSERT_TRUE(jumper);
        RightwardHops hops(dancers);
        ASSERT_NO_FATAL_FAILURE(UntilExited([&] { Steer(hops.Horizontal(*jumper, HeroLocal()), 1.0f); }, 60.0f));
        break;
    }
    case SceneIndexes::HathorMadCow: {
        // Run ahead of the charging cow down the hall, past the boulders that hurt her, and wait
        // near the end until she has run into enough of them; then on to the exit.
        ASSERT_EQ(ZonesInHeroSection<Kestrane::Bosses::HathorCow>().size(), 1u);
        const auto cowBeaten = [] { return ZonesInHeroSection<Kestrane::Bosses::HathorCow>().empty(); };
        const int deaths = CountEvent("Died");
        for (int f = 0; f < static_cast<int>(90.0f / h.FrameDelta()) && !cowBeaten(); ++f) {
            Steer((62.0f - HeroLocal().x) * 4.0f, 0.0f);
            h.Step();
            ASSERT_EQ(CountEvent("Died"), deaths) << "caught at (" << HeroLocal().x << ", " << HeroLocal().y << ")";
        }
        ASSERT_TRUE(cowBeaten()) << "the cow is still charging";
        ASSERT_NO_FATAL_FAILURE(UntilExited([&] { Steer(1.0f, 0.0f); }, 10.0f));
        break;
    }
    case SceneIndexes::HathorGoddess: {
        // Stand level with an ankh: the sun thrown at the hero passes through it on its way and
        // turns on her; then the next ankh. Once she has fallen, the exit completes the game.
        ASSERT_EQ(ZonesInHeroSection<Kestrane::Bosses::HathorHuman>().size(), 1u);
        const auto goddessBeaten = [] { return ZonesInHeroSection<Kestrane::Bosses::HathorHuman>().empty(); };
        auto ankhs = ZonesInHeroSection<Kestrane::Mechanics::Zones::ReTargetZone>();
        ASSERT_FALSE(ankhs.empty());
        std::vector<engine::Handle<engine::GameObject>> unspent;
        for (auto* ankh : ankhs) unspent.emplace_back(&ankh->GetGameObject());
        const int deaths = CountEvent("Died");
        for (int f = 0; f < static_cast<int>(120.0f / h.FrameDelta()) && !goddessBeaten(); ++f) {
            // Level with the first ankh not yet spent, far off to the left.
            Vector3 stand{-8.0f, 0.0f, 0.0f};
            for (const auto& ankh : unspent) {
                if (ankh.Get() != nullptr && ankh->ActiveSelf()) {
                    stand.y = SectionRoot().InverseTransformPoint(ankh->GetTransform().GetPosition()).y;
                    break;
                }
            }
            Aim(stand);
            h.Step();
            ASSERT_EQ(CountEvent("Died"), deaths) << "struck at (" << HeroLocal().x << ", " << HeroLocal().y << ")";
        }
        ASSERT_TRUE(goddessBeaten()) << "the goddess still stands";
        ASSERT_NO_FATAL_FAILURE(UntilExited([&] { Aim({-11.5f, 5.5f, 0.0f}); }, 10.0f));
        break;
    }
    case SceneIndexes::ScarabMiniboss: {
        // Keep away from the great scarab and its beetles, round and round the arena, until it
        // has shrunk too small to live; then to the exit.
        ASSERT_EQ(ZonesInHeroSection<Kestrane::Bosses::Scarabaeus>().size(), 1u);
        const auto bossBeaten = [] { return ZonesInHeroSection<Kestrane::Bosses::Scarabaeus>().empty(); };
        const int deaths = CountEvent("Died");
        for (int f = 0; f < static_cast<int>(120.0f / h.FrameDelta()) && !bossBeaten(); ++f) {
            const Vector3 p = HeroLocal();
            Vector3 away{};
            for (auto* beetle : ZonesInHeroSection<Kestrane::Enemies::Scarab>()) {
                const Vector3 d = p - SectionRoot().InverseTransformPoint(beetle->GetTransform().GetPosition());
                const float dist = std::max(std::sqrt(d.x * d.x + d.y * d.y), 0.3f);
                const float reach = beetle->GetTransform().GetLocalScale().x;
                away = away + Vector3{d.x, d.y, 0.0f} * (reach / (dist * dist * dist));
            }
            // The walls push back, and a drift round the middle keeps the hero from a corner.
            const auto wall = [](float toNear, float toFar) { return 1.0f / (toNear * toNear) - 1.0f / (toFar * toFar); };
            away.x += 2.0f * wall(p.x + 12.0f, 12.0f - p.x);
            away.y += 2.0f * wall(p.y + 7.0f, 7.0f - p.y);
            const Vector3 round{-p.y, p.x * 0.6f, 0.0f};
            const Vector3 want = away * 6.0f + round * 0.02f;
            Steer(want.x * 4.0f, want.y * 4.0f);
            h.Step();
            ASSERT_EQ(CountEvent("Died"), deaths) << "caught at (" << p.x << ", " << p.y << ") after " << f * h.FrameDelta() << " s";
        }
        ASSERT_TRUE(bossBeaten()) << "the great scarab still lives";
        ASSERT_NO_FATAL_FAILURE(UntilExited([&] { Aim({10.5f, -5.5f, 0.0f}); }, 20.0f));
        break;
    }
    default: FAIL() << "no play for " << engine::EnumName(scene);
    }
}

} // namespace demo_e2e
