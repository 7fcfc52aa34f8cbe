// How a player gets through each section: the scripted axes steer the hero (the keyboard's
// "Horizontal" and "Vertical"), a click on the screen presses a figure; nothing is moved by hand.
// Points are in the section root's own frame, so the same play works on every plane.
#include "tests/e2e/demo/DemoRun.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/Actors/Heroes/HeroFinder.h"
#include "game/Mechanics/Zones/LightZone.h"
#include "game/Sections/Section.h"
#include "game/Sections/SectionExitStore.h"

#include <algorithm>
#include <cmath>

namespace demo_e2e {

namespace {
using Kestrane::Actors::Heroes::HeroFinder;
using Kestrane::Sections::SceneIndexes;
using engine::Vector3;

engine::Transform& SectionRoot() { return HeroFinder::HeroTransform()->Root(); }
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
    for (size_t i = 0; i < path.size(); ++i) {
        const int frames = static_cast<int>(secondsEach / h.FrameDelta());
        int f = 0;
        for (; f < frames && !Near(path[i], near); ++f) {
            Aim(path[i]);
            h.Step();
        }
        Steer(0.0f, 0.0f);
        const Vector3 at = HeroLocal();
        ASSERT_LT(f, frames) << "point " << i << " (" << path[i].x << ", " << path[i].y << ") not reached; the hero is at ("
                             << at.x << ", " << at.y << ")";
    }
}

void DemoRun::UntilExited(const std::function<void()>& eachFrame, float seconds) {
    const int exits = CountEvent("Exited");
    const int frames = static_cast<int>(seconds / h.FrameDelta());
    for (int f = 0; f < frames && CountEvent("Exited") == exits; ++f) {
        if (eachFrame) eachFrame();
        h.Step();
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
        Walk({{-8.0f, 3.5f, 0}});
        Walk({{-2.0f, 1.0f, 0}, {2.2f, 1.0f, 0}, {3.0f, -4.0f, 0}});
        Walk({{6.5f, -3.0f, 0}, {6.9f, 4.0f, 0}});
        EXPECT_TRUE(Kestrane::Mechanics::Zones::LightZone::AllAreLit());
        Walk({{6.5f, -3.0f, 0}});
        UntilExited([this] { Aim({10.0f, -4.5f, 0}); }, 20.0f);
        break;
    }
    default: FAIL() << "no play for " << engine::EnumName(scene);
    }
}

} // namespace demo_e2e
