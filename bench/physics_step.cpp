// Cost of one physics step: 200 dynamic capsules moving in the XZ plane (zero gravity) among
// 400 static boxes. Bodies turn round on contact so the crowd keeps hitting the boxes.
// Beside it, in the same run, a bare Bullet world with the same bodies, settings and turn-round
// rule, added in the same order, so both run the very same simulation (the run checks that the
// poses agree and that both count the same contacts); the run ends with the ratio of the two,
// stepped in turns (the goal is at most 1.25), and the heap allocations of a steady-state step
// (the goal is none).
#include "bench/support/CountingAllocator.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int kRow = 20;
constexpr float kSpacing = 3.0f;
constexpr int kBoxes = kRow * kRow;
constexpr int kCapsules = 200;
constexpr float kStep = 0.02f;

engine::Vector3 BoxPosition(int i) { return {(i % kRow) * kSpacing, 0.0f, (i / kRow) * kSpacing}; }
engine::Vector3 CapsulePosition(int i) { return {(i % 20) * kSpacing + 1.5f, 0.0f, (i / 20) * kSpacing * 2.0f + 1.5f}; }
engine::Vector3 CapsuleVelocity(int i) {
    const float angle = static_cast<float>(i) * 0.7f;
    return {4.0f * std::cos(angle), 0.0f, 4.0f * std::sin(angle)};
}

// Turns a body leaving the field back in, so the density holds however long the run.
template <class V>
void Confine(float x, float z, V& v) {
    if ((x < 0.0f && v[0] < 0.0f) || (x > 57.0f && v[0] > 0.0f)) v[0] = -v[0];
    if ((z < 0.0f && v[2] < 0.0f) || (z > 57.0f && v[2] > 0.0f)) v[2] = -v[2];
}

// --- our system ---------------------------------------------------------------------------

// Keeps its body at hand, as actors do.
class Bouncer final : public engine::Behaviour {
public:
    long Contacts = 0;
    engine::Rigidbody* Body = nullptr;
    void OnCreated() override { Body = GetComponent<engine::Rigidbody>(); }
    void OnContactBegin(const engine::Collision&) override {
        ++Contacts;
        Body->SetVelocity(Body->GetVelocity() * -1.0f);
    }
    void OnContactStay(const engine::Collision&) override { ++Contacts; }
};

struct Scene {
    engine::testing::Harness h{kStep};
    std::vector<Bouncer*> bouncers;

    Scene() {
        for (int i = 0; i < kBoxes; ++i) {
            auto& box = engine::CreateObject("box");
            box.GetTransform().SetPosition(BoxPosition(i));
            box.AddComponent<engine::BoxCollider>();
        }
        for (int i = 0; i < kCapsules; ++i) {
            auto& o = engine::CreateObject("capsule");
            o.GetTransform().SetPosition(CapsulePosition(i));
            auto& body = o.AddComponent<engine::Rigidbody>();
            body.SetConstraints(engine::RigidbodyConstraints::FreezePositionY | engine::RigidbodyConstraints::FreezeRotation);
            auto& capsule = o.AddComponent<engine::CapsuleCollider>();
            capsule.SetRadius(0.4f);
            capsule.SetHeight(1.6f);
            body.SetVelocity(CapsuleVelocity(i));
            bouncers.push_back(&o.AddComponent<Bouncer>());
        }
        h.Step(10);  // settle the broadphase
    }

    void Confine() {
        for (Bouncer* b : bouncers) {
            const engine::Vector3 p = b->GetTransform().GetPosition();
            engine::Vector3 v = b->Body->GetVelocity();
            ::Confine(p.x, p.z, v);
            b->Body->SetVelocity(v);
        }
    }

    long Contacts() const {
        long n = 0;
        for (const Bouncer* b : bouncers) n += b->Contacts;
        return n;
    }
};

// --- the bare world -----------------------------------------------------------------------

// The same bodies straight on Bullet: what a hand-written loop over the library would do.
struct BareWorld {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btBoxShape boxShape{btVector3(0.5f, 0.5f, 0.5f)};
    btCapsuleShape capsuleShape{0.4f, 0.8f};
    std::vector<std::unique_ptr<btRigidBody>> boxes;
    std::vector<std::unique_ptr<btRigidBody>> capsules;
    std::vector<std::pair<const void*, const void*>> touching, now;
    long contacts = 0;

    BareWorld() {
        world.setGravity(btVector3(0, 0, 0));
        world.setForceUpdateAllAabbs(false);
        world.getSolverInfo().m_splitImpulse = 1;
        world.getSolverInfo().m_splitImpulsePenetrationThreshold = BT_LARGE_FLOAT;
        // Bodies first, then static colliders: the order in which our system adds them.
        for (int i = 0; i < kCapsules; ++i) {
            const engine::Vector3 p = CapsulePosition(i);
            btVector3 inertia;
            capsuleShape.calculateLocalInertia(1.0f, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &capsuleShape, inertia);
            info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z));
            info.m_linearSleepingThreshold = 0.05f;
            info.m_angularSleepingThreshold = 0.05f;
            info.m_friction = 0.6f;
            auto body = std::make_unique<btRigidBody>(info);
            body->setFlags(BT_DISABLE_WORLD_GRAVITY);
            body->setLinearFactor(btVector3(1, 0, 1));
            body->setAngularFactor(btVector3(0, 0, 0));
            const engine::Vector3 v = CapsuleVelocity(i);
            body->setLinearVelocity(btVector3(v.x, v.y, v.z));
            world.addRigidBody(body.get());
            capsules.push_back(std::move(body));
        }
        for (int i = 0; i < kBoxes; ++i) {
            const engine::Vector3 p = BoxPosition(i);
            btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, &boxShape);
            info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z));
            info.m_friction = 0.6f;
            boxes.push_back(std::make_unique<btRigidBody>(info));
            world.addRigidBody(boxes.back().get());
        }
        for (int i = 0; i < 10; ++i) Step();
    }

    ~BareWorld() {
        for (auto& b : capsules) world.removeRigidBody(b.get());
        for (auto& b : boxes) world.removeRigidBody(b.get());
    }

    void Confine() {
        for (auto& body : capsules) {
            const btVector3& p = body->getWorldTransform().getOrigin();
            btVector3 v = body->getLinearVelocity();
            ::Confine(p.x(), p.z(), v);
            body->setLinearVelocity(v);
            body->activate(true);
        }
    }

    // A step, then the pairs touching now but not before turn their dynamic bodies round. Each
    // dynamic side of a touching pair counts a contact, as each capsule's behaviour counts one.
    void Step() {
        world.stepSimulation(kStep, 0, kStep);
        now.clear();
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            for (int j = 0; j < m->getNumContacts(); ++j) {
                if (m->getContactPoint(j).getDistance() > 0.01f) continue;
                const void* a = m->getBody0();
                const void* b = m->getBody1();
                now.emplace_back(std::min(a, b), std::max(a, b));
                break;
            }
        }
        std::sort(now.begin(), now.end());
        for (const auto& pair : now) {
            const bool begins = !std::binary_search(touching.begin(), touching.end(), pair);
            for (const void* side : {pair.first, pair.second}) {
                auto* body = const_cast<btRigidBody*>(static_cast<const btRigidBody*>(side));
                if (body->getInvMass() == 0.0f) continue;
                ++contacts;
                if (begins) body->setLinearVelocity(-body->getLinearVelocity());
            }
        }
        touching.swap(now);
    }
};

// --- the benchmarks -----------------------------------------------------------------------

// The simulation alone (sync, step, write back, contacts, notifications).
void BM_PhysicsStep(benchmark::State& state) {
    Scene scene;
    auto& physics = scene.h.GetWorld().GetSystem<engine::PhysicsSystem>();
    const long before = scene.Contacts();
    for (auto _ : state) {
        scene.Confine();
        physics.OnSimulate(kStep);
    }
    state.counters["contacts/step"] =
        benchmark::Counter(static_cast<double>(scene.Contacts() - before) / static_cast<double>(state.iterations()));
}
// Both worlds run the same number of steps from the same start, so their counts of contacts agree.
constexpr int kBenchSteps = 2000;
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond)->Iterations(kBenchSteps);

void BM_BareBulletStep(benchmark::State& state) {
    BareWorld bare;
    const long before = bare.contacts;
    for (auto _ : state) {
        bare.Confine();
        bare.Step();
    }
    state.counters["contacts/step"] =
        benchmark::Counter(static_cast<double>(bare.contacts - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BareBulletStep)->Unit(benchmark::kMicrosecond)->Iterations(kBenchSteps);

// A whole frame holding one physics step.
void BM_PhysicsFrame(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.Confine();
        scene.h.Step();
    }
}
BENCHMARK(BM_PhysicsFrame)->Unit(benchmark::kMicrosecond);

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Capsules whose place differs between the two worlds (none while they run the same simulation).
int PosesApart(const Scene& scene, const BareWorld& bare) {
    int apart = 0;
    for (int i = 0; i < kCapsules; ++i) {
        const engine::Vector3 p = scene.bouncers[static_cast<size_t>(i)]->GetTransform().GetPosition();
        const btVector3& q = bare.capsules[static_cast<size_t>(i)]->getWorldTransform().getOrigin();
        if (std::abs(p.x - q.x()) + std::abs(p.z - q.z()) > 1e-3f) ++apart;
    }
    return apart;
}

// The two worlds stepped in turns, so a busy machine slows both alike: the ratio is the median
// of the rounds' ratios, each of a round's two runs against the other, right after it.
void PrintRatio() {
    Scene scene;
    BareWorld bare;
    auto& physics = scene.h.GetWorld().GetSystem<engine::PhysicsSystem>();
    constexpr int kRounds = 41;
    constexpr int kSteps = 50;
    std::vector<double> ours, base, ratios;
    const long oursBefore = scene.Contacts(), bareBefore = bare.contacts;
    long allocations = 0;
    for (int round = 0; round < kRounds; ++round) {
        const long allocationsBefore = bench::AllocationsSoFar();
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < kSteps; ++i) {
            scene.Confine();
            physics.OnSimulate(kStep);
        }
        const auto t1 = std::chrono::steady_clock::now();
        if (round > 0) allocations += bench::AllocationsSoFar() - allocationsBefore;  // the first round grows the buffers
        for (int i = 0; i < kSteps; ++i) {
            bare.Confine();
            bare.Step();
        }
        const auto t2 = std::chrono::steady_clock::now();
        ours.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count() / kSteps);
        base.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count() / kSteps);
        ratios.push_back(ours.back() / base.back());
    }
    constexpr double kTotal = kRounds * kSteps;
    std::printf("contacts/step: ours %.2f, bare %.2f; capsules apart at the end: %d of %d\n",
                static_cast<double>(scene.Contacts() - oursBefore) / kTotal, static_cast<double>(bare.contacts - bareBefore) / kTotal,
                PosesApart(scene, bare), kCapsules);
    std::printf("allocations per physics step: %.2f (goal: none)\n", static_cast<double>(allocations) / ((kRounds - 1) * kSteps));
    std::printf("physics step %.0f us, bare Bullet step %.0f us: ratio %.2f (goal: at most 1.25)\n", Median(ours), Median(base),
                Median(ratios));
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintRatio();
    return 0;
}
