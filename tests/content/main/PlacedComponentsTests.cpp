// The components the title and the main scene place for the player, each found where it was put
// and seen doing its work in play.
#include "content/Content.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "game/Actors/Heroes/HeroFinder.h"
#include "game/Cameras/FallbackCamera.h"
#include "game/HeroTransitions/HeroArrivalGoo.h"
#include "game/HeroTransitions/HeroTransitionSmoke.h"
#include "game/Sections/SceneIndexes.h"
#include "library/Runtime/Animators/Rotator.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"
#include "tests/support/TitleInput.h"

#include <gtest/gtest.h>

namespace {
namespace Events = Quintaro::SimpleEvents;

// Looks an object up by name in the current world and throws when there is none, so a missing
// object fails the test with its name instead of a null dereference. The reference is good only
// while that object lives.
engine::GameObject& Object(const char* name) {
    engine::GameObject* o = engine::World::Current().FindObject(name);
    if (o == nullptr) throw std::runtime_error(std::string("no object ") + name);
    return *o;
}

// Brings the game up to its boot scene for one test. The scene registry and the startup hooks are
// static, so both are emptied first, then filled by the content; the hooks run before the scene
// loads. The destructor empties both again, so that the next test does not inherit them.
struct Game {
    engine::testing::Harness h;
    Game() {
        engine::SceneManager::ClearRegistry();
        engine::StartupHooks::Clear();
        Kestrane::Content::RegisterContent();
        engine::StartupHooks::RunAll();
        h.LoadScene(static_cast<int>(Kestrane::Sections::SceneIndexes::BootScene));
        h.Step(2);
    }
    ~Game() {
        engine::SceneManager::ClearRegistry();
        engine::StartupHooks::Clear();
    }
    // Holds the key down for one frame and lets it go for the next, so press and release fall in
    // separate frames.
    void Tap(engine::KeyCode key) {
        h.Input().SetKey(key, true);
        h.Step();
        h.Input().SetKey(key, false);
        h.Step();
    }
    // Leaves the title for the main scene. The scene need not be ready on return, so the tests
    // wait for its camera rig before they look anything up.
    void Start() {
        TestSupport::PressTitleStart(h);
        h.Step();
    }
};
} // namespace

// Notes where the moving objects of the title start, runs 240 frames and compares. The starting
// values have to be read before the loop, since they are gone once it has run.
TEST(DemoTitle, TheTitleShowsItsVersionAndComesAlive) {
    Game g;
    EXPECT_EQ(Object("Version Text").GetComponent<engine::TextMesh>()->Text, "v" + engine::Application::Version());

    engine::Transform& camera = Object("Main Camera").GetTransform();
    engine::Transform& title = Object("Title Text").GetTransform();
    engine::Transform& cloud = Object("Cloud").GetTransform();
    engine::Transform& amulet = Object("Amulet 0").GetTransform();
    engine::GameObject& twinkle = Object("Twinkle");
    const engine::Vector3 camera0 = camera.GetPosition();
    const engine::Vector3 cloud0 = cloud.GetPosition();
    const engine::Quaternion amulet0 = amulet.GetRotation();
    EXPECT_LT(title.GetLocalScale().x, 0.5f) << "the name rises out of the sand";
    const engine::Vector3 speed = amulet.GetGameObject().GetComponent<Quintaro::Animators::Rotator>()->Speed;
    // The speed is checked against a range rather than one value: from 20 to 90 about the y axis.
    EXPECT_GE(speed.y, 20.0f);
    EXPECT_LE(speed.y, 90.0f);
    bool twinkled = false;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        g.h.Step();
        // A blink shows as the object being inactive, perhaps for a few frames only, so it is
        // looked for after each step and remembered.
        twinkled = twinkled || !twinkle.ActiveSelf();
    }
    EXPECT_TRUE(twinkled) << "the star never blinked";
    EXPECT_NEAR(title.GetLocalScale().x, 1.0f, 1e-3f);
    EXPECT_GT(engine::Vector3::Distance(camera.GetPosition(), camera0), 0.01f) << "the view does not drift";
    EXPECT_GT(cloud.GetPosition().x - cloud0.x, 1.0f);
    EXPECT_FALSE(engine::Quaternion::Angle(amulet.GetRotation(), amulet0) < 1.0f) << "the amulet does not turn";
    // The title text turns to face the camera (it sways, so the text's forward follows it).
    const engine::Vector3 toText = (title.GetPosition() - camera.GetPosition()).Normalized();
    // Facing means that the forward axis points away from the camera, along the line of sight. For
    // unit vectors a dot product of 0.9999 allows an angle of about 0.8 degrees.
    EXPECT_GT(engine::Vector3::Dot(title.Forward(), toText), 0.9999f);
    // The sand's shader is given the sun's direction.
    auto material = Object("Sand").GetComponent<engine::MeshRenderer>()->SharedMaterial();
    const engine::Vector3 sun = Object("Sunlight").GetTransform().Forward();
    const engine::Vector4 written = material->GetVector("_MainLightDirection");
    // The direction sits in the first three components; the fourth is not checked.
    EXPECT_NEAR(written.x, sun.x, 1e-5f);
    EXPECT_NEAR(written.y, sun.y, 1e-5f);
    EXPECT_NEAR(written.z, sun.z, 1e-5f);
}

// Several checks share one game, so each begins in the state the last one left: the shake has died
// down before the view is measured, and the view stays widened afterwards.
TEST(DemoMainScene, TheCameraShakesZoomsAndFallsBackTheNineKeyJumpsTheMusic) {
    Game g;
    g.Start();
    // The rig marks the main scene as present; the wait gives up after 300 frames.
    ASSERT_TRUE(g.h.StepUntil([] { return engine::World::Current().FindObject("Camera Rig") != nullptr; }, 300));
    g.h.Step(5);
    engine::GameObject& cameraObject = Object("Main Camera");
    engine::Camera* camera = cameraObject.GetComponent<engine::Camera>();
    ASSERT_EQ(engine::Camera::Main(), camera);

    // A death shakes the view, and the shake ends where it began.
    EXPECT_EQ(cameraObject.GetTransform().GetLocalPosition(), engine::Vector3::Zero());
    Events::EventBinder::Trigger(Events::CameraEventTypes::ShakeTriggered);
    // The offset changes from frame to frame and may be near zero in any one of them, so the
    // largest of ten frames is taken.
    float furthest = 0.0f;
    for (int frame = 0; frame < 10; ++frame) {
        g.h.Step();
        furthest = std::max(furthest, cameraObject.GetTransform().GetLocalPosition().Magnitude());
    }
    EXPECT_GT(furthest, 0.02f) << "no shake";
    g.h.StepSeconds(0.5f);
    EXPECT_LT(cameraObject.GetTransform().GetLocalPosition().Magnitude(), 1e-4f);

    // Held minus widens the view by five degrees a second; the brain leaves it so.
    const float fov = camera->FieldOfView;
    g.h.Input().SetKey(engine::KeyCode::Minus, true);
    g.h.StepSeconds(1.0f);
    g.h.Input().SetKey(engine::KeyCode::Minus, false);
    // One more frame runs with the key up before the angle is read.
    g.h.Step();
    EXPECT_NEAR(camera->FieldOfView - fov, 5.0f, 0.3f);

    // With every camera off (the main one and any a section brought), the fallback takes over,
    // and gives way again.
    engine::Camera* fallback = Object("Fallback Camera").GetComponent<engine::Camera>();
    EXPECT_FALSE(fallback->GetEnabled());
    // Gathers only cameras that are on, so switching them back later does not enable one that was
    // off before.
    std::vector<engine::Camera*> others;
    for (engine::Camera* c : engine::Camera::AllCameras())
        if (c != fallback && c->GetEnabled()) others.push_back(c);
    for (engine::Camera* c : others) c->SetEnabled(false);
    g.h.Step(2);
    EXPECT_TRUE(fallback->GetEnabled());
    // The main camera alone must be enough to make the fallback give way; the others come back
    // only after that has been checked.
    camera->SetEnabled(true);
    g.h.Step(2);
    EXPECT_FALSE(fallback->GetEnabled());
    for (engine::Camera* c : others) c->SetEnabled(true);

    // The nine key sends the music 90 % into its clips.
    ASSERT_TRUE(g.h.StepUntil([] {
        for (auto* s : Object("Music Director").GetComponentsInChildren<engine::AudioSource>())
            if (s->IsPlayingClip()) return true;
        return false;
    }, 300));
    g.Tap(engine::KeyCode::Alpha9);
    for (auto* s : Object("Music Director").GetComponentsInChildren<engine::AudioSource>()) {
        // Sources without a clip or not playing have no position worth checking and are passed
        // over.
        if (!s->GetClip() || !s->IsPlayingClip()) continue;
        // In a clip of 100000 samples the position must be at least 89999; the one sample of slack
        // covers rounding.
        EXPECT_GE(s->GetTimeSamples(), static_cast<int>(s->GetClip()->Samples() * 0.9f) - 1);
    }
}

// Follows one arrival and then one death in the order they happen. The waits are bounded in
// frames, so an effect that fails to appear ends the test instead of hanging it.
TEST(DemoMainScene, ASectionChangeShowsTheGooAndSmokeAndTellsTheAnimators) {
    Game g;
    g.Start();
    ASSERT_TRUE(g.h.StepUntil([] { return engine::World::Current().FindObject("Camera Rig") != nullptr; }, 300));
    // The first child is what gets shown and hidden, so its active flag tells whether the goo is
    // visible.
    engine::GameObject& blobs = Object("Arrival Goo").GetTransform().GetChild(0).GetGameObject();
    engine::Animator* ring = Object("Arrival Ring").GetComponent<engine::Animator>();
    engine::Animator* lives = Object("Life Display").GetComponent<engine::Animator>();
    EXPECT_FLOAT_EQ(ring->Speed, 1.5f) << "the ring's animator was not sped up";
    engine::ParticleSystem* smoke = Object("Transition Smoke").GetComponent<engine::ParticleSystem>();
    // The first section arrives: its camera's series brings the goo out under the hero, in smoke.
    ASSERT_TRUE(g.h.StepUntil([&] { return blobs.ActiveSelf(); }, 60 * 8)) << "the arrival goo never showed";
    EXPECT_TRUE(smoke->IsEmitting()) << "no smoke over the blend";
    ASSERT_NE(Kestrane::Actors::Heroes::HeroFinder::TheHero(), nullptr);
    EXPECT_LT(engine::Vector3::Distance(Object("Arrival Goo").GetTransform().GetPosition(),
                                        Kestrane::Actors::Heroes::HeroFinder::HeroWorldPosition()), 1.0f);
    // The whole list of fired triggers is searched, so neither the frame of the trigger nor what
    // fired after it matters.
    EXPECT_NE(std::find(ring->FiredTriggers().begin(), ring->FiredTriggers().end(), "Arrive"), ring->FiredTriggers().end());
    EXPECT_TRUE(g.h.StepUntil([&] { return !blobs.ActiveSelf(); }, 60 * 6)) << "the goo stays";
    EXPECT_FALSE(smoke->IsEmitting()) << "the smoke outlasts the blend";
    EXPECT_NE(std::find(ring->FiredTriggers().begin(), ring->FiredTriggers().end(), "Settle"), ring->FiredTriggers().end());
    // Once the view has settled, the ring faces the camera, whatever plane the section lies on.
    g.h.Step(2);
    // The ring faces the camera, whatever plane the section lies on.
    const engine::Transform& ringAt = ring->GetTransform();
    const engine::Vector3 toRing = (ringAt.GetPosition() - engine::Camera::Main()->GetTransform().GetPosition()).Normalized();
    // As with the title text, forward points away from the camera; 0.999 allows about 2.6 degrees.
    EXPECT_GT(engine::Vector3::Dot(ringAt.Forward(), toRing), 0.999f);
    // A death is heard by the life display's animator.
    engine::GameObject& departed = Object("Departure Goo").GetTransform().GetChild(0).GetGameObject();
    Kestrane::Actors::Heroes::HeroFinder::TheHero()->Die();
    g.h.Step(3);
    // Where the hero fell, the mark shows and dissolves.
    ASSERT_TRUE(g.h.StepUntil([&] { return departed.ActiveSelf(); }, 60 * 4)) << "no departure goo";
    // Gives the dissolve time to get past the 0.1 that is asked of it below.
    g.h.StepSeconds(0.5f);
    // The mark is found by its place as the last child, so a child added after it would make this
    // pick the wrong object.
    auto mark = departed.GetTransform().GetChild(departed.GetTransform().ChildCount() - 1).GetGameObject().GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(mark, nullptr);
    EXPECT_GT(mark->GetMaterial()->GetFloat("_DestroyAmount"), 0.1f) << "the mark does not dissolve";
    EXPECT_NE(std::find(lives->FiredTriggers().begin(), lives->FiredTriggers().end(), "LifeLost"), lives->FiredTriggers().end());
}
