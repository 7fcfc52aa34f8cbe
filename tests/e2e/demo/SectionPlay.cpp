// How a player gets through each section: the scripted axes steer the hero (the keyboard's
// "Horizontal" and "Vertical"), a click on the screen presses a figure; nothing is moved by hand.
// Points are in the section root's own frame, so the same play works on every plane.
#include "tests/e2e/demo/DemoRun.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/Actors/Heroes/HeroFinder.h"
#include "game/Mechanics/Manners/DeitiesExtensions.h"
#include "game/Mechanics/Manners/MannersPanel.h"
#include "game/Mechanics/Manners/MannersRoot.h"
#include "game/InstanceSpawners/MazeGenerator.h"
#include "game/Mechanics/Zones/ExitZone.h"
#include "game/Mechanics/Zones/LightZone.h"
#include "engine/tilemap/Tilemap.h"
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

Vector3 DemoRun::SectionPoint(const Vector3& local) { return SectionRoot().TransformPoint(local); }

void DemoRun::Steer(float horizontal, float vertical) {
    h.Input().SetAxis("Horizontal", std::clamp(horizontal, -1.0f, 1.0f));
    h.Input().SetAxis("Vertical", std::clamp(vertical, -1.0f, 1.0f));
}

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
    h.Input().SetMousePosition({(nx + 1.0f) * 0.5f * w, (ny + 1.0f) * 0.5f * hgt});
    h.Input().SetMouseButton(0, true);
    h.Step();
    h.Input().SetMouseButton(0, false);
    h.Step();
}

void DemoRun::StartAt(SceneIndexes scene) {
    StartFromTitle();
    // The activator focuses its destination 0 a second after the main scene starts.
    Kestrane::Sections::DestinationsConfig start;
    start.Section0 = PlaceholderFor(scene);
    start.Entrance0 = Kestrane::Sections::SectionEntrances::ZeroDefault;
    Kestrane::Sections::SectionExitStore::SetConfig(start);
    WaitUntilInPlay(scene);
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
        const int exits = CountEvent("Exited");
        for (size_t i = 0; i < manners->Panels.size(); ++i) {
            MannersPanel* panel = manners->Panels[i].Get();
            ASSERT_NE(panel, nullptr);
            const bool upperWins = DeitiesExtensions::IsGreaterThan(panel->Config.UpperGod, panel->Config.LowerGod);
            ASSERT_NO_FATAL_FAILURE(ClickAt((upperWins ? panel->UpperGodSpawn : panel->LowerGodSpawn)->GetPosition()));
            h.Step(3);
            EXPECT_EQ(CountEvent("Exited"), exits + (i + 1 == manners->Panels.size() ? 1 : 0)) << "panel " << i;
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
    default: FAIL() << "no play for " << engine::EnumName(scene);
    }
}

} // namespace demo_e2e
