/*
 * Runs a world of its own for each test and replaces its outside inputs: device, clocks, random
 * seed, log output and data folder. The constructor makes the world current before it applies the
 * settings, because they are part of that world's state. Tests then drive frames through the
 * stepping methods, and both fake clocks follow the world's unscaled time. The destructor takes
 * things down in a fixed order and restores the console setting.
 */
#include "engine/testing/Harness.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/core/WorldContext.h"
#include "engine/scene/Scene.h"
#include "engine/systems/EngineSystems.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace engine::testing {

namespace {
std::string MakeDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrane-test-XXXXXX").string();
    // mkdtemp creates the folder and writes its real name over the X's in place, so pattern then
    // holds the finished path. On failure all harnesses share one fixed folder name.
    if (mkdtemp(pattern.data()) == nullptr) return (std::filesystem::temp_directory_path() / "kestrane-test").string();
    return pattern;
}
} // namespace

Harness::Harness(float frameDeltaSeconds, uint32_t seed)
    : m_input(std::make_shared<ScriptedInput>()), m_frameDelta(frameDeltaSeconds), m_seed(seed) {
    // Tests that run with no world start clean after any harness, as those with one do.
    WorldContext::Fallback().Clear();
    m_world = std::make_unique<World>();
    World::SetCurrent(m_world.get());
    AddEngineSystems(*m_world);
    m_world->GetSystem<InputSystem>().SetDevice(m_input);
    // Must be read before the next line changes it, as the destructor puts this value back.
    m_consoleWas = Log::ConsoleOutput();
    Log::SetConsoleOutput(std::getenv("KESTRANE_TEST_LOG") != nullptr);
    m_logSubscription = Log::Subscribe([this](const std::string& text, const std::string&, LogType type) {
        m_logs.push_back({text, type});
    });
    // Comes before ApplySettings, which hands this path to Application.
    m_dataFolder = MakeDataFolder();
    ApplySettings();
}

// The harness's own part of the game state: the seed, the fake clocks, the data folder.
void Harness::ApplySettings() {
    Random::InitState(m_seed);
    // The source captures this and works out the time at each call. After 90 frames of 1/60 s it
    // reads about 12:00:01.5.
    Clock::SetUtcSource([this] {
        return DateTime::FromParts(2026, 1, 1, 12, 0, 0, 0, DateTimeKind::Utc).AddSeconds(WallClockSeconds());
    });
    // Local time is one hour ahead of UTC, so code that mixes the two is off by 3600 seconds.
    Clock::SetLocalSource([this] {
        return DateTime::FromParts(2026, 1, 1, 13, 0, 0, 0, DateTimeKind::Local).AddSeconds(WallClockSeconds());
    });
    Application::SetPersistentDataPath(m_dataFolder);
}

void Harness::ClearGameState() {
    // Clearing also drops the seed, clocks and data path, so they must be applied again
    // afterwards. The random sequence restarts from the seed, but m_clockOffset is kept.
    m_world->States().Clear();
    ApplySettings();
}

Harness::~Harness() {
    // The game state (seed, clocks, data folder and stores included) goes with the world, after
    // its objects.
    m_world.reset();
    World::SetCurrent(nullptr);
    WorldContext::Fallback().Clear();
    // Released after the world, so lines logged during its destruction still reach m_logs while
    // that vector exists.
    m_logSubscription.Reset();
    Log::SetConsoleOutput(m_consoleWas);
    // The error_code overload reports a failed removal here instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_dataFolder, ignored);
}

double Harness::WallClockSeconds() const { return m_world->GetTime().UnscaledTime + m_clockOffset; }

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) m_world->Frame(m_frameDelta);
}

void Harness::StepSeconds(float seconds) {
    // The small margin keeps rounding in the summed frame times from costing an extra frame. The
    // frame delta must be positive for the loop to reach the target.
    double target = m_world->GetTime().UnscaledTime + seconds - 1e-6;
    while (m_world->GetTime().UnscaledTime < target) m_world->Frame(m_frameDelta);
}

bool Harness::StepUntil(const std::function<bool()>& predicate, int maxFrames) {
    // The predicate is tested before each frame, so one that already holds costs no frame. The
    // test after the loop covers the last frame: with maxFrames 3 it can be asked four times.
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) return true;
        m_world->Frame(m_frameDelta);
    }
    return predicate();
}

void Harness::LoadScene(int buildIndex) {
    uint32_t handle = m_world->LoadSceneNow(buildIndex);
    // Handle 0 means there is no scene to activate, so the active one is left alone.
    if (handle != 0) m_world->SetActiveSceneHandle(handle);
}

bool Harness::HasLog(std::string_view text) const {
    for (const auto& line : m_logs) {
        // Needs the whole line to match; HasLogContaining accepts a part.
        if (line.Text == text) return true;
    }
    return false;
}

bool Harness::HasLogContaining(std::string_view part) const {
    for (const auto& line : m_logs) {
        if (line.Text.find(part) != std::string::npos) return true;
    }
    return false;
}

int Harness::CountLogs(LogType type) const {
    int n = 0;
    for (const auto& line : m_logs) n += line.Type == type ? 1 : 0;
    return n;
}

} // namespace engine::testing
