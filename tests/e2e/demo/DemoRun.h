#pragma once
// The demo content run headless as a player would, from the title scene: a real local server
// stands in for the telemetry database, so the activity texts are the records that arrive (plus
// those still queued); bus events are recorded in the order they are raised.
#include "content/Content.h"
#include "engine/core/World.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector3.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Scene.h"
#include "game/Actors/Heroes/HeroFinder.h"
#include "engine/testing/Harness.h"
#include "game/Sections/SceneIndexes.h"
#include "tests/support/RecordingHttpServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Kestrane::Sections {
class Section;
}

namespace demo_e2e {

// The switched-on zones (or other components) of type T in the hero's section.
template <class T>
std::vector<T*> ZonesInHeroSection() {
    std::vector<T*> zones;
    engine::Transform* hero = Kestrane::Actors::Heroes::HeroFinder::HeroTransform();
    if (hero == nullptr) return zones;
    for (T* zone : engine::FindObjectsOfType<T>()) {
        if (zone->IsActiveAndEnabled() && zone->GetTransform().IsChildOf(hero->Root())) zones.push_back(zone);
    }
    return zones;
}

class DemoRun : public ::testing::Test {
protected:
    static constexpr const char* TOKEN = "e2e-token";
    kestrane_test::RecordingHttpServer server{TOKEN};
    engine::testing::Harness h{1.0f / 30.0f};
    std::vector<std::string> events;

    void SetUp() override;
    void TearDown() override;

    // Every activity text so far: the records the server received, then the queue.
    [[nodiscard]] std::vector<std::string> Activities() const;
    [[nodiscard]] int CountActivity(const std::string& text) const;
    [[nodiscard]] int CountEvent(const std::string& name) const;

    void Tap(engine::KeyCode key);
    [[nodiscard]] static int ActiveSceneIndex();
    // How many copies of a scene are loaded.
    [[nodiscard]] static int LoadedCopies(Kestrane::Sections::SceneIndexes scene);
    // The placeholder of a section in the main scene.
    [[nodiscard]] static Kestrane::Sections::Section* PlaceholderFor(Kestrane::Sections::SceneIndexes scene);

    // Title -> start trigger -> main scene.
    void StartFromTitle();
    // Steps until `scene` is the only section scene loaded, placed and holding the hero.
    void WaitUntilInPlay(Kestrane::Sections::SceneIndexes scene, int maxFrames = 600);
    // Puts the hero into the exit zone of the section it is in.
    void MoveHeroIntoExit();
    // Steps until the send loop has delivered everything queued.
    void DrainTelemetry();

    // Title -> main scene, with the route entered at `scene` instead of its first section (the
    // start of a one-section test); waits until it is in play.
    void StartAt(Kestrane::Sections::SceneIndexes scene);
    // Plays the section in play by its own mechanic, with the scripted axes and pointer only,
    // until its exit is reported (for the last section: until the game is complete).
    void PlaySection(Kestrane::Sections::SceneIndexes scene);

    // The hero's position in its section root's own (authored) frame.
    [[nodiscard]] static engine::Vector3 HeroLocal();
    // The scripted "Horizontal" and "Vertical" axes (on the phone, a finger held off the centre).
    void Steer(float horizontal, float vertical);
    // Sets the axes to steer the hero towards the local point.
    void Aim(const engine::Vector3& local);
    // Whether the hero is within `near` of the local point along both axes of its plane.
    [[nodiscard]] static bool Near(const engine::Vector3& local, float near);
    // Steers through the local points in turn; fails the test when one is not reached in time.
    void Walk(const std::vector<engine::Vector3>& path, float near = 0.35f, float secondsEach = 12.0f);
    // Steps with `eachFrame` (may be empty) until an exit (or the completion) is reported.
    void UntilExited(const std::function<void()>& eachFrame, float seconds);
    // A click (a tap) at the screen point where the main camera sees the world point.
    void ClickAt(const engine::Vector3& world);

private:
    int m_drains = 0;
};

} // namespace demo_e2e
