// Cost of copying a shipped prefab: each section scene is loaded as the route loads it, and the
// largest template of all (by objects and components) is instantiated live and destroyed again,
// with the heap allocations of one copy.
#include "bench/support/CountingAllocator.h"
#include "content/sections/SectionScenes.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "game/ActorMovers/DeviceInputs/MobileInputGate.h"
#include "game/Sections/SceneIndexes.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {
using Kestrane::Sections::SceneIndexes;

// The object counts as one part, plus its components, plus the same sum for each child. With
// ComponentCount() at 2 and one childless child at 1, the result is 3 + 2 = 5.
int CountParts(const engine::GameObject& o) {
    int parts = 1 + static_cast<int>(o.ComponentCount());
    const engine::Transform& t = o.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) parts += CountParts(t.GetChild(i).GetGameObject());
    return parts;
}

// Searches depth first, carrying the best so far in the two reference parameters, so one search
// can span several roots. Start with null and 0; on a tie the template met first stays.
void FindLargestTemplate(engine::GameObject& o, engine::GameObject*& best, int& bestParts) {
    if (o.IsTemplate()) {
        const int parts = CountParts(o);
        if (parts > bestParts) {
            best = &o;
            bestParts = parts;
        }
        // A template nested in this one is already part of its count and so always smaller, which
        // makes descending further pointless.
        return;
    }
    engine::Transform& t = o.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) FindLargestTemplate(t.GetChild(i).GetGameObject(), best, bestParts);
}

// The section holding the largest prefab, found once.
SceneIndexes LargestPrefabSection(int& parts) {
    // This value comes back with parts at 0 when no section holds a template; the benchmark then
    // finds no prefab and skips.
    SceneIndexes bestSection = SceneIndexes::LightTheWay;
    parts = 0;
    for (int index = static_cast<int>(SceneIndexes::LightTheWay); index <= static_cast<int>(SceneIndexes::HathorGoddess);
         ++index) {
        // The harness lasts for one pass, and the template pointer found below belongs to its
        // scene. Only the count and the section index are kept, so the caller has to load the
        // winning section again.
        engine::testing::Harness h;
        engine::SceneManager::ClearRegistry();
        Kestrane::Content::RegisterSectionScenes();
        const auto load = engine::SceneManager::LoadSceneAsync(index);
        h.StepUntil([&] { return load->IsDone(); }, 10);
        engine::GameObject* best = nullptr;
        int bestParts = 0;
        for (engine::GameObject* root : load->GetScene().GetRootGameObjects()) FindLargestTemplate(*root, best, bestParts);
        if (bestParts > parts) {
            parts = bestParts;
            bestSection = static_cast<SceneIndexes>(index);
        }
        engine::SceneManager::ClearRegistry();
    }
    return bestSection;
}

void BM_InstantiateLargestPrefab(benchmark::State& state) {
    Kestrane::ActorMovers::DeviceInputs::MobileInputGate::ForceGateOn = true;
    int parts = 0;
    // Runs before the benchmark's own harness exists, so the search's harnesses are gone by then
    // and none of its loading is timed.
    const SceneIndexes section = LargestPrefabSection(parts);
    engine::testing::Harness h;
    engine::SceneManager::ClearRegistry();
    Kestrane::Content::RegisterSectionScenes();
    const auto load = engine::SceneManager::LoadSceneAsync(static_cast<int>(section));
    h.StepUntil([&] { return load->IsDone(); }, 10);
    engine::GameObject* prefab = nullptr;
    int found = 0;
    for (engine::GameObject* root : load->GetScene().GetRootGameObjects()) FindLargestTemplate(*root, prefab, found);
    if (prefab == nullptr) {
        state.SkipWithError("no prefab found");
        return;
    }
    engine::World& world = h.GetWorld();
    for (auto _ : state) {
        // Each copy is destroyed within the iteration so copies don't pile up; the reported time
        // therefore covers both creation and destruction.
        engine::GameObject& copy = world.Instantiate(*prefab);
        world.DestroyImmediate(copy);
    }
    // Measured on one more copy after the timed loop, with the counter read before the copy is
    // destroyed, so allocations made during destruction are left out.
    const long before = bench::AllocationsSoFar();
    engine::GameObject& copy = world.Instantiate(*prefab);
    const long allocations = bench::AllocationsSoFar() - before;
    world.DestroyImmediate(copy);
    state.SetLabel(prefab->GetName() + " in " + std::string(engine::EnumName(section)));
    state.counters["parts"] = parts;
    state.counters["allocs_per_copy"] = static_cast<double>(allocations);
    engine::SceneManager::ClearRegistry();
}
} // namespace

BENCHMARK(BM_InstantiateLargestPrefab)->Unit(benchmark::kMicrosecond);
