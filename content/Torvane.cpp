// The main scene: one placeholder per section of the route, laid out along x and turned onto its
// plane, the activator that runs the route, the real camera with its brain, the spare virtual
// camera (each section scene brings its own), and the overlays on the camera (wipe, text, lives,
// touch hints).
#include "content/ContentKit.h"
#include "content/Route.h"
#include "content/Scenes.h"

#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/World.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/TextMesh.h"
#include "game/Cameras/CameraAnnouncer.h"
#include "game/Cameras/SpareCameraForTransitions.h"
#include "game/Cheats/PauseSkipOrRestartCheat.h"
#include "game/Interactions/MobileInputOverlay.h"
#include "game/Interactions/QuitListener.h"
#include "game/Mechanics/HeroLifePoints.h"
#include "game/Physics2D3D/TransformToProjection.h"
#include "game/Sections/Section.h"
#include "game/Sections/SectionActivator.h"
#include "library/Runtime/Cameras/CameraFuglyText.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/Cameras/AlwaysFaceCamera.h"
#include "game/Cameras/CameraShaker.h"
#include "game/Cameras/FallbackCamera.h"
#include "game/Cameras/HotKeyZoomer.h"
#include "game/Cheats/NachosNinety.h"
#include "game/HeroTransitions/HeroAnimatorController.h"
#include "game/HeroTransitions/HeroArrivalGoo.h"
#include "game/HeroTransitions/HeroDepartureGoo.h"
#include "game/HeroTransitions/HeroTransitionSmoke.h"
#include "game/ShaderDriving/DeathShaderDriver.h"
#include "library/Runtime/Animators/BouncePositioner.h"
#include "library/Runtime/Animators/TriggerEngineAnimatorOnSimpleEvent.h"
#include "library/Runtime/DideroVezUra/AnimatorBeatMultApplier.h"

#include <algorithm>
#include <vector>

namespace Kestrane::Content {

namespace {
using engine::Vector3;
using Physics2D3D::TransformToProjection;
using Projection::ProjectionXYZ;

// How far the cameras stand off the play plane (as the section cameras do).
constexpr float CAMERA_DISTANCE = 16.0f;

engine::Quaternion PlaneRotation(ProjectionXYZ plane) {
    using P = TransformToProjection::Presets;
    switch (plane) {
    case ProjectionXYZ::Right_ZplusYplus: return P::right;
    case ProjectionXYZ::Back_XminusYplus: return P::back;
    case ProjectionXYZ::Top_XplusZplus: return P::top;
    case ProjectionXYZ::Left_ZminusYplus: return P::left;
    case ProjectionXYZ::Bot_XplusZminus: return P::bottom;
    default: return P::front;
    }
}

Sections::Section& Placeholder(const RouteStop& stop, int order) {
    const std::string scene = engine::EnumName(stop.Scene);
    engine::GameObject& o = engine::CreateObject(scene + " - Section " + std::to_string(order + 1));
    const engine::Quaternion rotation = PlaneRotation(stop.Plane);
    o.GetTransform().SetPositionAndRotation({PLACEHOLDER_SPACING * static_cast<float>(order), 0.0f, 0.0f}, rotation);

    const engine::Color tint{0.25f + 0.05f * static_cast<float>(order % 4), 0.2f, 0.3f + 0.04f * static_cast<float>(order % 3), 1.0f};
    auto assets = std::make_shared<Sections::SectionAssetsSO>();
    assets->SceneIndex = stop.Scene;
    assets->SectionBounds = engine::Bounds(Vector3::Zero(), {20.0f, 12.0f, 4.0f});
    assets->PreviewDecalMaterial = FlatColour(tint);
    auto& decal = o.AddComponent<engine::DecalProjector>();
    decal.SetMaterial(assets->PreviewDecalMaterial);
    // A backdrop behind the play plane, so each section's place shows before it is loaded.
    DrawnBox(&o.GetTransform(), "Backdrop", {0.0f, 0.0f, 2.0f}, {26.0f, 14.0f, 0.2f}, tint);

    auto& section = o.AddComponent<Sections::Section>();
    section.Assets = assets;
    section.Mood.MainScore = stop.Main;
    section.Mood.Under = stop.Under;
    section.Mood.Topper = stop.Topper;
    section.Mood.RoomShape = stop.Room;
    return section;
}

// Where the brain looks while no section camera is live: first at the first section, later at
// the character that just left a section. It is live from the start, so the first section's
// camera cuts in from it as every later one does, and the view returns to it silently while the
// next section loads.
void SpareCamera(const Sections::Section& first) {
    engine::GameObject& spare = engine::CreateObject("Spare Camera");
    const engine::Transform& placeholder = first.GetTransform();
    spare.GetTransform().SetPositionAndRotation(placeholder.GetPosition(), placeholder.GetRotation());
    auto& vcam = spare.AddComponent<engine::VirtualCamera>();
    vcam.Priority = 1;
    vcam.Follow = &spare.GetTransform();
    spare.AddComponent<engine::FramingTransposer>().CameraDistance = CAMERA_DISTANCE;
    spare.AddComponent<Cameras::SpareCameraForTransitions>();
}

// Twenty small gems along the top of the view.
void LifeDisplay(engine::Transform& camera) {
    engine::GameObject& display = engine::CreateObject("Life Display", &camera);
    display.GetTransform().SetLocalPosition({0.0f, 0.72f, 1.5f});
    engine::GameObject& gems = engine::CreateObject("Life Gems", &display.GetTransform());
    std::vector<engine::Handle<engine::Transform>> indicators;
    for (int i = 0; i < Mechanics::HeroLifePoints::MAX_LIVES; ++i) {
        engine::GameObject& slot = engine::CreateObject("Life " + std::to_string(i), &gems.GetTransform());
        slot.GetTransform().SetLocalPosition({-0.95f + 0.1f * static_cast<float>(i), 0.0f, 0.0f});
        slot.GetTransform().SetLocalScale(Vector3::Zero());
        DrawnBox(&slot.GetTransform(), "Gem", Vector3::Zero(), {0.04f, 0.04f, 0.01f}, {0.2f, 0.85f, 0.75f, 1.0f});
        indicators.emplace_back(&slot.GetTransform());
    }
    auto& lives = display.AddComponent<Mechanics::HeroLifePoints>();
    lives.DisplayGeometry = &gems;
    lives.OnIndicators = std::move(indicators);
    // The display's animator hears of lives lost and won.
    auto& animator = display.AddComponent<engine::Animator>();
    animator.AddParameter("LifeLost", engine::AnimatorParameterType::Trigger);
    animator.AddParameter("LifeGained", engine::AnimatorParameterType::Trigger);
    auto& triggers = display.AddComponent<Quintaro::Animators::TriggerEngineAnimatorOnSimpleEvent>();
    using Quintaro::SimpleEvents::HeroEventTypes;
    triggers.HeroTriggers = {{HeroEventTypes::Died, "LifeLost"}, {HeroEventTypes::GainedLifePoints, "LifeGained"}};
}

// Arrows at the view's edges that hint at the touch controls.
void TouchOverlay(engine::Transform& camera) {
    engine::GameObject& overlay = engine::CreateObject("Touch Overlay", &camera);
    overlay.GetTransform().SetLocalPosition({0.0f, 0.0f, 1.5f});
    engine::GameObject& visible = engine::CreateObject("Visible Overlay", &overlay.GetTransform());
    engine::GameObject& top = engine::CreateObject("Top Edge", &visible.GetTransform());
    top.GetTransform().SetLocalPosition({0.0f, 0.6f, 0.0f});
    engine::GameObject& left = engine::CreateObject("Left Edge", &visible.GetTransform());
    left.GetTransform().SetLocalPosition({-1.2f, 0.0f, 0.0f});
    engine::GameObject& right = engine::CreateObject("Right Edge", &visible.GetTransform());
    right.GetTransform().SetLocalPosition({1.2f, 0.0f, 0.0f});
    const engine::Color hint{0.9f, 0.9f, 0.8f, 1.0f};
    const auto arrow = [&](engine::GameObject& edge, const char* name, Vector3 at) -> engine::GameObject& {
        return DrawnBox(&edge.GetTransform(), name, at, {0.05f, 0.05f, 0.01f}, hint);
    };
    auto& o = overlay.AddComponent<Interactions::MobileInputOverlay>();
    o.VisibleOverlayRoot = &visible;
    o.TopEdgeParent = &top.GetTransform();
    o.LeftEdgeParent = &left.GetTransform();
    o.RightEdgeParent = &right.GetTransform();
    o.ArrowU = &arrow(top, "Arrow Up", {0.0f, 0.0f, 0.0f});
    o.ArrowUL = &arrow(left, "Arrow Up Left", {0.0f, 0.4f, 0.0f});
    o.ArrowL = &arrow(left, "Arrow Left", {0.0f, 0.0f, 0.0f});
    o.ArrowDL = &arrow(left, "Arrow Down Left", {0.0f, -0.4f, 0.0f});
    o.ArrowUR = &arrow(right, "Arrow Up Right", {0.0f, 0.4f, 0.0f});
    o.ArrowR = &arrow(right, "Arrow Right", {0.0f, 0.0f, 0.0f});
    o.ArrowDR = &arrow(right, "Arrow Down Right", {0.0f, -0.4f, 0.0f});
    o.ArrowD = &arrow(top, "Arrow Down", {0.0f, -1.15f, 0.0f});
    o.JumpU = &arrow(top, "Jump Up", {0.0f, -0.1f, 0.0f});
    o.JumpUL = &arrow(left, "Jump Up Left", {0.0f, 0.5f, 0.0f});
    o.JumpUR = &arrow(right, "Jump Up Right", {0.0f, 0.5f, 0.0f});
    o.MotionUp = &arrow(top, "Motion Up", {0.1f, 0.0f, 0.0f});
    o.MotionDown = &arrow(top, "Motion Down", {-0.1f, 0.0f, 0.0f});
    o.MotionRight = &arrow(right, "Motion Right", {0.0f, 0.1f, 0.0f});
}
// The camera's own effects: a shake on deaths and shake requests, the zoom keys. The brain moves
// the rig, so what these do to the camera inside it is not written over.
void CameraEffects(engine::GameObject& camera) {
    auto& shake = camera.AddComponent<Quintaro::Animators::BouncePositioner>();
    shake.Amount = {0.18f, 0.12f, 0.0f};
    shake.TimeFactor = 70.0f;
    shake.SetEnabled(false); // the shaker switches it on for each shake
    camera.AddComponent<Cameras::CameraShaker>();
    camera.AddComponent<Cameras::HotKeyZoomer>();
}

// Where nothing else is live, this camera is (a section scene that brought no camera and a
// switched-off main camera leave the player looking at it, not at nothing).
void FallbackView(const Vector3& at) {
    engine::GameObject& o = engine::CreateObject("Fallback Camera");
    o.GetTransform().SetPosition(at);
    auto& camera = o.AddComponent<engine::Camera>();
    camera.ClearFlags = engine::CameraClearFlags::SolidColor;
    camera.BackgroundColor = {0.05f, 0.04f, 0.07f, 1.0f};
    camera.SetEnabled(false);
    o.AddComponent<Cameras::FallbackCamera>();
}

// The marks of a section change: goo where the hero left and where it arrives, a ring that the
// animator controller tints and triggers, and a smoke over the blend.
void HeroTransitionEffects() {
    engine::GameObject& effects = engine::CreateObject("Hero Transition Effects");
    const auto goo = [&](const char* name) -> engine::GameObject& {
        engine::GameObject& o = engine::CreateObject(name, &effects.GetTransform());
        engine::GameObject& blobs = engine::CreateObject(std::string(name) + " Blobs", &o.GetTransform());
        for (int i = 0; i < 3; ++i)
            DrawnBox(&blobs.GetTransform(), "Blob " + std::to_string(i), {-0.4f + 0.4f * static_cast<float>(i), -0.3f, -0.2f},
                     {0.3f, 0.15f, 0.3f}, {0.0f, 0.0f, 0.0f, 1.0f});
        blobs.SetActive(false);
        return o;
    };
    engine::GameObject& departure = goo("Departure Goo");
    // A mark where the hero left, dissolving each time it shows.
    engine::GameObject& mark = engine::CreateObject("Departure Mark", &departure.GetTransform().GetChild(0));
    auto& markSprite = mark.AddComponent<engine::SpriteRenderer>();
    auto dark = std::make_shared<engine::Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) dark->SetPixel(x, y, {0.05f, 0.05f, 0.05f, 1.0f});
    dark->Apply();
    markSprite.SetSprite(engine::Sprite::Create(dark, {0, 0, 4, 4}, {0.5f, 0.5f}, 4));
    auto markLook = std::make_shared<engine::Material>("Kestrane/Dissolve");
    markLook->SetColor(engine::Material::MAIN_COLOR, engine::Color::White());
    markSprite.SetSharedMaterial(markLook);
    mark.AddComponent<ShaderDriving::DeathShaderDriver>().StepDelay = 0.03f;
    mark.AddComponent<Cameras::AlwaysFaceCamera>(); // on whatever plane the section lies
    departure.AddComponent<HeroTransitions::HeroDepartureGoo>().GooRoot = &departure.GetTransform().GetChild(0).GetGameObject();
    engine::GameObject& arrival = goo("Arrival Goo");
    arrival.AddComponent<HeroTransitions::HeroArrivalGoo>().GooRoot = &arrival.GetTransform().GetChild(0).GetGameObject();

    engine::GameObject& ring = engine::CreateObject("Arrival Ring", &arrival.GetTransform());
    ring.AddComponent<engine::SpriteRenderer>();
    ring.AddComponent<Cameras::AlwaysFaceCamera>();
    auto& animator = ring.AddComponent<engine::Animator>();
    for (const char* trigger : {"Arrive", "Settle", "Fall"}) animator.AddParameter(trigger, engine::AnimatorParameterType::Trigger);
    ring.AddComponent<Quintaro::DideroVezUra::AnimatorBeatMultApplier>().SpeedModifier = 1.5f; // a brisk ring
    auto& controller = ring.AddComponent<HeroTransitions::HeroAnimatorController>();
    using Quintaro::SimpleEvents::CameraEventTypes;
    using Quintaro::SimpleEvents::HeroEventTypes;
    controller.CameraTriggers = {{CameraEventTypes::TransitionBegan, "Arrive"}, {CameraEventTypes::TransitionComplete, "Settle"}};
    controller.HeroTriggers = {{HeroEventTypes::Died, "Fall"}};

    engine::GameObject& smoke = engine::CreateObject("Transition Smoke", &effects.GetTransform());
    auto& particles = smoke.AddComponent<engine::ParticleSystem>();
    particles.PlayOnCreate = false;
    particles.Stop(); // the smoke plays only over a blend
    particles.RateOverTime = 30.0f;
    auto smokeLook = FlatColour({0.0f, 0.0f, 0.0f, 0.6f});
    smokeLook->ShaderName = "Particle";
    smokeLook->SetMainTexture(nullptr);  // soft round puffs, not the surface grain
    smoke.AddComponent<engine::ParticleSystemRenderer>().SetSharedMaterial(smokeLook);
    smoke.AddComponent<HeroTransitions::HeroTransitionSmoke>();
}
} // namespace

void BuildTorvane() {
    engine::World::Current().Build([] {
        std::vector<Sections::Section*> sections;
        for (size_t i = 0; i < ROUTE.size(); ++i) sections.push_back(&Placeholder(ROUTE[i], static_cast<int>(i)));
        // Each section's exit 0 leads to the next one's entrance 0. The last one completes the
        // game by exit 99; its exit 0 (only the advance cheat raises one there) replays it, as
        // an empty destination would leave no section in play.
        for (size_t i = 0; i < sections.size(); ++i) {
            sections[i]->Destinations.Section0 = sections[std::min(i + 1, sections.size() - 1)];
            sections[i]->Destinations.Entrance0 = Sections::SectionEntrances::ZeroDefault;
        }
        SpareCamera(*sections.front());

        const Vector3 view = sections.front()->GetTransform().GetPosition() + Vector3{0.0f, 0.0f, -CAMERA_DISTANCE};
        engine::GameObject& rig = engine::CreateObject("Camera Rig");
        rig.GetTransform().SetPosition(view);
        engine::GameObject& camera = MainCamera(view);
        camera.GetTransform().SetParent(&rig.GetTransform(), true);
        rig.AddComponent<engine::CameraBrain>();
        rig.AddComponent<Cameras::CameraAnnouncer>();
        CameraEffects(camera);
        FallbackView(view);
        HeroTransitionEffects();
        engine::GameObject& text = engine::CreateObject("Camera Text", &camera.GetTransform());
        text.GetTransform().SetLocalPosition({0.0f, 0.0f, 3.0f});
        text.AddComponent<engine::TextMesh>().CharacterSize = 0.05f;
        text.AddComponent<Quintaro::Cameras::CameraFuglyText>();
        LifeDisplay(camera.GetTransform());
        TouchOverlay(camera.GetTransform());

        engine::CreateObject("Section Activator").AddComponent<Sections::SectionActivator>().InitialSection = sections.front();
        engine::CreateObject("Quit Listener").AddComponent<Interactions::QuitListener>();
        engine::GameObject& cheats = engine::CreateObject("Cheats");
        cheats.AddComponent<Cheats::PauseSkipOrRestartCheat>();
        // The music director comes from the title and outlives it.
        cheats.AddComponent<Cheats::NachosNinety>().DJRoot = engine::World::Current().FindObject("Music Director");
    });
}

} // namespace Kestrane::Content
