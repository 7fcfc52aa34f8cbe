#pragma once
// Test harness: a fresh current world per test with a fixed frame delta, scripted input, a fake
// wall clock that advances with the frames, a seeded random generator, a captured log and a
// persistent data folder of its own. The game's static stores live in the world
// (engine/core/WorldContext.h), so each harness starts from a fresh game state.
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::testing {

struct LogLine {
    std::string Text;
    LogType Type;
};

class Harness {
public:
    explicit Harness(float frameDeltaSeconds = 1.0f / 60.0f, uint32_t seed = 12345);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    [[nodiscard]] World& GetWorld() noexcept { return *m_world; }
    [[nodiscard]] ScriptedInput& Input() noexcept { return *m_input; }
    [[nodiscard]] float FrameDelta() const noexcept { return m_frameDelta; }
    void SetFrameDelta(float seconds) noexcept { m_frameDelta = seconds; }

    void Step(int frames = 1);
    // Steps whole frames until at least `seconds` of unscaled time have passed.
    void StepSeconds(float seconds);
    // Steps until the predicate holds or `maxFrames` have run; answers whether it held.
    bool StepUntil(const std::function<bool()>& predicate, int maxFrames = 10000);

    // Builds a registered scene at once as the active scene.
    void LoadScene(int buildIndex);

    // The fake wall clock (UTC) starts at 2026-01-01 12:00:00 and moves with unscaled frame time;
    // tests may move it further.
    void AdvanceWallClock(double seconds) { m_clockOffset += seconds; }
    [[nodiscard]] double WallClockSeconds() const;

    [[nodiscard]] const std::vector<LogLine>& Logs() const noexcept { return m_logs; }
    [[nodiscard]] bool HasLog(std::string_view text) const;
    [[nodiscard]] bool HasLogContaining(std::string_view part) const;
    [[nodiscard]] int CountLogs(LogType type) const;
    void ClearLogs() { m_logs.clear(); }

    [[nodiscard]] const std::string& DataFolder() const noexcept { return m_dataFolder; }

    // Empties the world's game-wide state at once, as a new world has it, keeping the harness's
    // seed, clocks and data folder; objects and time stay. Meant for tests of the static facades:
    // live components go on against the fresh state.
    void ClearGameState();

private:
    void ApplySettings();

    std::unique_ptr<World> m_world;
    std::shared_ptr<ScriptedInput> m_input;
    float m_frameDelta;
    uint32_t m_seed;
    double m_clockOffset = 0.0;
    std::vector<LogLine> m_logs;
    Log::Subscription m_logSubscription;
    bool m_consoleWas = true;
    std::string m_dataFolder;
};

} // namespace engine::testing
