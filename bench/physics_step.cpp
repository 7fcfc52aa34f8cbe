// Cost of one physics step: 200 dynamic capsules moving in the XZ plane (zero gravity) among
// 400 static boxes. Bodies turn round on contact so the crowd keeps hitting the boxes.
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

class Bouncer final : public engine::Behaviour {
public:
    long Contacts = 0;
    void OnContactBegin(const engine::Collision&) override {
        ++Contacts;
        auto* body = GetComponent<engine::Rigidbody>();
        body->SetVelocity(body->GetVelocity() * -1.0f);
    }
    void OnContactStay(const engine::Collision&) override { ++Contacts; }
};

struct Scene {
    engine::testing::Harness h{0.02f};
    std::vector<Bouncer*> bouncers;

    Scene() {
        constexpr int kRow = 20;
        constexpr float kSpacing = 3.0f;
        for (int i = 0; i < kRow * kRow; ++i) {
            auto& box = engine::CreateObject("box");
            box.GetTransform().SetPosition({(i % kRow) * kSpacing, 0.0f, (i / kRow) * kSpacing});
            box.AddComponent<engine::BoxCollider>();
        }
        for (int i = 0; i < 200; ++i) {
            auto& o = engine::CreateObject("capsule");
            o.GetTransform().SetPosition({(i % 20) * kSpacing + 1.5f, 0.0f, (i / 20) * kSpacing * 2.0f + 1.5f});
            auto& body = o.AddComponent<engine::Rigidbody>();
            body.SetConstraints(engine::RigidbodyConstraints::FreezePositionY | engine::RigidbodyConstraints::FreezeRotation);
            auto& capsule = o.AddComponent<engine::CapsuleCollider>();
            capsule.SetRadius(0.4f);
            capsule.SetHeight(1.6f);
            const float angle = static_cast<float>(i) * 0.7f;
            body.SetVelocity({4.0f * std::cos(angle), 0.0f, 4.0f * std::sin(angle)});
            bouncers.push_back(&o.AddComponent<Bouncer>());
        }
        h.Step(10);  // settle the broadphase
    }

    // Turns bodies leaving the field back in, so the density holds however long the run
    // (a couple of microseconds per step).
    void Confine() {
        for (Bouncer* b : bouncers) {
            auto* body = b->GetComponent<engine::Rigidbody>();
            const engine::Vector3 p = b->GetTransform().GetPosition();
            engine::Vector3 v = body->GetVelocity();
            if ((p.x < 0.0f && v.x < 0.0f) || (p.x > 57.0f && v.x > 0.0f)) v.x = -v.x;
            if ((p.z < 0.0f && v.z < 0.0f) || (p.z > 57.0f && v.z > 0.0f)) v.z = -v.z;
            body->SetVelocity(v);
        }
    }

    long Contacts() const {
        long n = 0;
        for (const Bouncer* b : bouncers) n += b->Contacts;
        return n;
    }
};

// The simulation alone (sync, step, write back, contacts, notifications).
void BM_PhysicsStep(benchmark::State& state) {
    Scene scene;
    auto& physics = scene.h.GetWorld().GetSystem<engine::PhysicsSystem>();
    const long before = scene.Contacts();
    for (auto _ : state) {
        scene.Confine();
        physics.OnSimulate(0.02f);
    }
    state.counters["contacts/step"] =
        benchmark::Counter(static_cast<double>(scene.Contacts() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

// A whole frame holding one physics step.
void BM_PhysicsFrame(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.Confine();
        scene.h.Step();
    }
}
BENCHMARK(BM_PhysicsFrame)->Unit(benchmark::kMicrosecond);

} // namespace
