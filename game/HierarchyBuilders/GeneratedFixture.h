#pragma once
// Base of generated test fixtures. Each test gets a fresh world in authoring mode (components
// are added without running their lifecycle steps, as in the hierarchy tools), runs the
// fixture's frame-stepping set-up, the test and the tear-down as routines stepped frame by
// frame, and fails on any exception they log.
//
//   class HeroTests : public Kestrane::HierarchyBuilders::GeneratedFixture<HeroTests> {
//       KESTRANE_FRAME_SET_UP()
//       engine::Routine FrameSetUp() override { ...; co_await engine::NextFrame(); }
//       KESTRANE_FRAME_TEST(BuildsTheHero)
//       engine::Routine BuildsTheHero() { ExpectWholeHierarchy(gohero); co_await engine::NextFrame(); }
//   };
//
// The steps are routines, so they check with EXPECT_* and leave early with co_return (ASSERT_*
// and GTEST_SKIP return, which a routine cannot). Header only: it needs GoogleTest, which only
// test programs link.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"
#include "library/Runtime/HierarchyAnalyzer/Formatters/MindmapFormatter.h"
#include "library/Runtime/HierarchyAnalyzer/HierarchyAnalyzer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

// Registers the member routine that follows as a GoogleTest test of the fixture.
#define KESTRANE_FRAME_TEST(Name)                                                                           \
    static inline const bool s_registered_##Name =                                                          \
        RegisterFrameTest(#Name, __FILE__, __LINE__, [](auto& fixture) { return fixture.Name(); });         \
                                                                                                            \
public:
// Mark the fixture's set-up and tear-down routines (overrides of the base's steps).
#define KESTRANE_FRAME_SET_UP() public:
#define KESTRANE_FRAME_TEAR_DOWN() public:

namespace Kestrane::HierarchyBuilders {

// Owns the fixture's routines; no behaviour of its own.
class FixtureRoutineOwner final : public engine::Behaviour {};

template <class Fixture>
class GeneratedFixture : public ::testing::Test {
protected:
    using Self = Fixture;
    // A step that has not ended after this many frames fails the test.
    static constexpr int MAX_FRAMES_PER_STEP = 10000;

    virtual engine::Routine FrameSetUp() = 0;
    virtual engine::Routine FrameTearDown() = 0;
    // The tree the fixture was generated from.
    [[nodiscard]] virtual Quintaro::HierarchyAnalyzer::SceneObjectList GetBenchmarkHierarchy() = 0;

    engine::GameObject* CreateTracked(std::string name) {
        engine::GameObject& object = engine::CreateObject(std::move(name));
        m_tracked.emplace_back(&object, engine::ObjectRef(object));
        return &object;
    }
    // Destroys the object unless it is gone already (with its parent, or by the test itself).
    void DestroyTracked(engine::GameObject* object) {
        if (IsTrackedAlive(object)) engine::Destroy(*object);
    }
    // Never reads through the pointer: the object may have been destroyed.
    [[nodiscard]] bool IsTrackedAlive(const engine::GameObject* object) const {
        for (const auto& [tracked, life] : m_tracked) {
            if (tracked == object) return life.Alive();
        }
        return false;
    }
    // The tree under `root` is the benchmark's tree: the same objects in the same order, with
    // the same components. Missing nodes are named.
    void ExpectWholeHierarchy(engine::GameObject* root) {
        using namespace Quintaro::HierarchyAnalyzer;
        auto benchmark = GetBenchmarkHierarchy();
        if (root != nullptr && (!IsTrackedAlive(root) || root->IsPendingDestroy())) {
            ADD_FAILURE() << "the fixture's root object was destroyed";
            return;
        }
        const auto tree = HierarchyAnalyzer::AnalyzeHierarchy(root);
        const auto missing = tree.DetectMissingNodesFrom(benchmark);
        for (const auto& node : missing) ADD_FAILURE() << "missing " << node->ToString();
        if (missing.empty() && !tree.Equals(benchmark)) {
            ADD_FAILURE() << "the tree differs from the one the fixture was generated from\nexpected:\n"
                          << MindmapFormatter().Format(benchmark) << "found:\n" << MindmapFormatter().Format(tree);
        }
    }

    void SetUp() override {
        m_harness = std::make_unique<engine::testing::Harness>();
        m_harness->GetWorld().SetAuthoringMode(true);
        m_owner = &engine::CreateObject("Fixture Routines").AddComponent<FixtureRoutineOwner>();
        RunFrames(FrameSetUp(), "set-up");
    }
    void TearDown() override {
        if (m_harness == nullptr) return;
        RunFrames(FrameTearDown(), "tear-down");
        m_harness.reset();
    }

    // Starts the routine and steps frames until it ends.
    void RunFrames(engine::Routine routine, const char* step) {
        const size_t logsBefore = m_harness->Logs().size();
        const engine::RoutineHandle handle = m_owner->StartRoutine(std::move(routine));
        if (!m_harness->StepUntil([&] { return !handle.IsRunning(); }, MAX_FRAMES_PER_STEP)) {
            ADD_FAILURE() << "the " << step << " did not end within " << MAX_FRAMES_PER_STEP << " frames";
        }
        const auto& logs = m_harness->Logs();
        for (size_t i = logsBefore; i < logs.size(); ++i) {
            if (logs[i].Type == engine::LogType::Exception || logs[i].Type == engine::LogType::Error) {
                ADD_FAILURE() << "the " << step << " logged: " << logs[i].Text;
            }
        }
    }

    template <class Method>
    static bool RegisterFrameTest(const char* name, const char* file, int line, Method method) {
        ::testing::RegisterTest(SuiteName().c_str(), name, nullptr, nullptr, file, line, [method]() -> Self* {
            struct Case final : Self {
                explicit Case(Method m) : m_method(m) {}
                void TestBody() override {
                    this->RunFrames(m_method(static_cast<Self&>(*this)), "test");
                }
                Method m_method;
            };
            return new Case(method);
        });
        return true;
    }

private:
    // The fixture's class name without its namespaces.
    static std::string SuiteName() {
        int status = 0;
        char* demangled = abi::__cxa_demangle(typeid(Self).name(), nullptr, nullptr, &status);
        std::string name = (status == 0 && demangled != nullptr) ? demangled : typeid(Self).name();
        std::free(demangled);
        if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
        return name;
    }

    std::unique_ptr<engine::testing::Harness> m_harness;
    FixtureRoutineOwner* m_owner = nullptr;
    std::vector<std::pair<const engine::GameObject*, engine::ObjectRef>> m_tracked;
};

} // namespace Kestrane::HierarchyBuilders
