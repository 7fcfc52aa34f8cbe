// Cost of one physics step of a section: 200 actors on one plane (a rotated scene root) among
// 400 static box colliders, each actor turning its wish into a velocity and reading its
// contacts. One frame of 0.02 s runs exactly one physics step.
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/Harness.h"
#include "game/ActorMovers/DeviceInputs/MobileInputGate.h"
#include "game/Actors/AbstractEnemy.h"
#include "game/Physics2D3D/SceneRoot.h"
#include "game/Physics2D3D/TransformToProjection.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {
constexpr int kPillarsPerRow = 20;
constexpr float kSpacing = 3.0f;
constexpr float kFieldEnd = (kPillarsPerRow - 1) * kSpacing;

// Walks diagonally; turns round on every contact and at the field's edges so the crowd keeps
// running into the pillars.
class Walker final : public Kestrane::Actors::AbstractEnemy {
public:
    float H = 1.0f;
    float V = 1.0f;
    long Contacts = 0;
    void OnPhysicsStep() override {
        const engine::Vector3 p = Root->RemoveRootRotation(GetTransform().GetPosition());
        if (p.x < 0.0f) H = 1.0f;
        if (p.x > kFieldEnd) H = -1.0f;
        if (p.y < 0.0f) V = 1.0f;
        if (p.y > kFieldEnd) V = -1.0f;
        ActorMover().SetMotion01(H, V);
        AbstractEnemy::OnPhysicsStep();
    }
    void OnContactBegin(const engine::Collision& c) override {
        AbstractEnemy::OnContactBegin(c);
        ++Contacts;
        H = -H;
    }
    void OnContactStay(const engine::Collision& c) override {
        AbstractEnemy::OnContactStay(c);
        ++Contacts;
    }
};

void BM_ActorsPhysicsStep(benchmark::State& state) {
    engine::testing::Harness h(0.02f);
    Kestrane::ActorMovers::DeviceInputs::MobileInputGate::ForceGateOn = true;
    auto& rootObject = engine::CreateObject("SceneRoot");
    rootObject.GetTransform().SetRotation(Kestrane::Physics2D3D::TransformToProjection::Presets::left);
    auto& root = rootObject.AddComponent<Kestrane::Physics2D3D::SceneRoot>();
    root.Projection = Kestrane::Projection::ProjectionXYZ::Left_ZminusYplus;
    engine::Transform* parent = &rootObject.GetTransform();

    for (int i = 0; i < kPillarsPerRow * kPillarsPerRow; ++i) {
        auto& pillar = engine::CreateObject("pillar", parent);
        pillar.GetTransform().SetLocalPosition({(i % kPillarsPerRow) * kSpacing, (i / kPillarsPerRow) * kSpacing, 0});
        pillar.AddComponent<engine::BoxCollider>().SetSize({1, 1, 1});
    }
    std::vector<Walker*> walkers;
    for (int i = 0; i < 200; ++i) {
        auto& o = engine::CreateObject("walker", parent);
        o.GetTransform().SetLocalPosition({(i % 20) * kSpacing + 1.5f, (i / 20) * kSpacing * 2 + 1.5f, 0});
        o.AddComponent<engine::Rigidbody>();
        o.AddComponent<engine::SphereCollider>().SetRadius(0.4f);
        auto& w = o.AddComponent<Walker>();
        w.V = (i % 2 == 0) ? 1.0f : -1.0f;
        walkers.push_back(&w);
    }
    h.Step(2);
    for (Walker* w : walkers) w->WallEnforcer().SkipMotionDelay();
    h.Step(50); // let the crowd reach the pillars
    long before = 0;
    for (Walker* w : walkers) before += w->Contacts;
    for (auto _ : state) {
        h.Step();
    }
    long after = 0;
    for (Walker* w : walkers) after += w->Contacts;
    // Contact reports handled by the actors per step, on average.
    state.counters["contact_reports_per_step"] =
        static_cast<double>(after - before) / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["actors"] = 200;
    state.counters["static_colliders"] = kPillarsPerRow * kPillarsPerRow;
}
} // namespace

BENCHMARK(BM_ActorsPhysicsStep)->Unit(benchmark::kMicrosecond);
