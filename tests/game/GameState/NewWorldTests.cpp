// A new world is a fresh game state: what one world leaves in the static facades of any layer is
// not there in the next, with nothing reset by hand in between.
#include "engine/core/Application.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/render/RenderSettings.h"
#include "engine/testing/Harness.h"
#include "game/ActorMovers/DeviceInputs/MobileInputGate.h"
#include "game/Mechanics/HeroLifePoints.h"
#include "game/Mechanics/Zones/LightZone.h"
#include "game/Sections/SectionExitStore.h"
#include "library/Runtime/Cameras/CameraFuglyText.h"
#include "library/Runtime/DideroVezUra/Metronome.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"
#include "library/Runtime/Telemetry/ActivitySender.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

using Quintaro::DideroVezUra::Metronome;
using Quintaro::SimpleEvents::EventBinder;
using Quintaro::SimpleEvents::HeroEventTypes;

// Both worlds use the same data folder, and the first removes its preferences file behind the
// store's back: only a store that outlived its world could still answer the key.
std::string SharedDataFolder() {
    // The process id keeps test runs that go on at the same time out of each other's folder.
    return (std::filesystem::temp_directory_path() / ("kestrane-new-world-" + std::to_string(getpid()))).string();
}

// One store to be checked. isFresh is called in both worlds: it must be false right after leave
// and true in the next world, so it has to look at something that leave really changes.
struct Case {
    const char* store;
    std::function<void()> leave;     // runs in the first world
    std::function<bool()> isFresh;   // runs in the next one
};

// Only its address is used, as the owner in a handler id. At namespace scope that address stays
// valid through both worlds.
const int g_owner = 0;

const Case kCases[] = {
    {"engine Preferences",
     [] {
         engine::Application::SetPersistentDataPath(SharedDataFolder());
         engine::Preferences::SetString("left", "behind");
         std::filesystem::remove(engine::Preferences::FilePath());
     },
     [] {
         // In the first world this runs when the file is already gone, and the key must still be
         // found there. So setting the same path again may not drop the values held in memory.
         engine::Application::SetPersistentDataPath(SharedDataFolder());
         return !engine::Preferences::HasKey("left");
     }},
    {"engine RenderSettings", [] { engine::RenderSettings::AmbientLight = engine::Color::Black(); },
     [] { return engine::Color(engine::RenderSettings::AmbientLight) == engine::detail::AmbientLightState{}.Value; }},
    {"engine Random source", [] { engine::Random::SetSource([] { return 0u; }); },
     [] { return engine::Random::NextUInt32() != 0u || engine::Random::NextUInt32() != 0u; }},
    {"engine Application quit", [] { engine::Application::Quit(); }, [] { return !engine::Application::IsQuitting(); }},
    {"library Metronome",
     [] {
         // The speed factor alone, 3 against a fresh 1, is enough to make isFresh false in the
         // first world. The next world must have both values back.
         Metronome::RestartTheBeat(90);
         Metronome::SetSpeedFactor(3.0f);
     },
     [] { return Metronome::SpeedFactor() == 1.0f && Metronome::SecondsBetweenBeats() == 0.5f; }},
    {"library EventBinder",
     [] { EventBinder::Bind(HeroEventTypes::Died, Quintaro::SimpleEvents::HandlerId::Named(&g_owner, "left"), [] {}); },
     [] { return EventBinder::HandlerCount(HeroEventTypes::Died) == 0; }},
    {"library ActivitySender",
     [] {
         Quintaro::Telemetry::ActivitySender::SetAppId(Quintaro::Telemetry::TelemetryAppId::Nuvaro);
         Quintaro::Telemetry::ActivitySender::SendActivity("left behind");
     },
     [] {
         // The id and the queue must both be back at their start. A failure names just the store,
         // not which of the two was left.
         return Quintaro::Telemetry::ActivitySender::AppId() == Quintaro::Telemetry::TelemetryAppId::InvalidDefault &&
                Quintaro::Telemetry::ActivitySender::QueueLength() == 0;
     }},
    {"library CameraFuglyText", [] { Quintaro::Cameras::CameraFuglyText::SetVerticalScrollSpeed(2.0f); },
     [] { return Quintaro::Cameras::CameraFuglyText::ScrollSpeed() == 0.0f; }},
    {"game SectionExitStore",
     [] { Kestrane::Sections::SectionExitStore::SetLastUsedExit(Kestrane::Sections::ExitDestinations::Two); },
     [] {
         return Kestrane::Sections::SectionExitStore::GetLastUsedExit() == Kestrane::Sections::ExitDestinations::ZeroDefault;
     }},
    {"game LightZone", [] { Kestrane::Mechanics::Zones::LightZone::SetDarkCount(4); },
     [] { return Kestrane::Mechanics::Zones::LightZone::TotalCount() == 0; }},
    {"game HeroLifePoints", [] { Kestrane::Mechanics::HeroLifePoints::SetCurrentLives(1); },
     [] {
         // Compared with the constant and not a number, so the starting lives may change, as long
         // as they are not 1, the value that leave sets.
         return Kestrane::Mechanics::HeroLifePoints::CurrentLives() == Kestrane::Mechanics::HeroLifePoints::INITIAL_LIVES;
     }},
    {"game MobileInputGate", [] { Kestrane::ActorMovers::DeviceInputs::MobileInputGate::ForceGateOn = true; },
     [] { return !Kestrane::ActorMovers::DeviceInputs::MobileInputGate::ForceGateOn; }},
};

} // namespace

TEST(NewWorld, NothingAWorldLeftInTheStaticFacadesIsThereInTheNext) {
    // The inner block destroys the first harness before the next one is made, so the two worlds
    // follow each other and never overlap. Each row gets its own pair, which keeps one store's
    // remains out of another's check.
    for (const Case& c : kCases) {
        {
            engine::testing::Harness first;
            c.leave();
            // Guards against a row that proves nothing: if leave had no visible effect, the check
            // in the next world would pass by itself. A failure here ends the test, so later rows
            // do not run.
            ASSERT_FALSE(c.isFresh()) << c.store << ": the first world holds what it was given";
        }
        engine::testing::Harness next;
        // An EXPECT, so that one store that leaks does not hide the rows after it.
        EXPECT_TRUE(c.isFresh()) << c.store;
    }
    // With an error code remove_all reports a failure instead of throwing, so a folder that can't
    // be removed does not fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(SharedDataFolder(), ignored);
}
