#pragma once
// The demo content run headless as a player would, from the title scene: a real local server
// stands in for the telemetry database, so the activity texts are the records that arrive (plus
// those still queued); bus events are recorded in the order they are raised.
#include "content/Content.h"
#include "engine/core/World.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "game/Sections/SceneIndexes.h"
#include "tests/support/RecordingHttpServer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Kestrane::Sections {
class Section;
}

namespace demo_e2e {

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
    // Puts the hero into each light zone of its section in turn until the zone is lit.
    void LightEveryLamp();
    // Steps until the send loop has delivered everything queued.
    void DrainTelemetry();

private:
    int m_drains = 0;
};

} // namespace demo_e2e
