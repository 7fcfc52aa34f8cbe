/*
 * Tests the periodic check that asks for a restart when the hero is outside a box built around the
 * section's collision mesh. The fixture counts MustRestart events and registers a stub hero, then
 * MakeChecker builds the mesh object with the checker on it. Simulated time drives everything: the
 * box is built after one second, the hero is first tested a second later and then every second.
 */
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/testing/Harness.h"
#include "game/Actors/Heroes/HeroFinder.h"
#include "game/Actors/IActorController.h"
#include "game/Physics2D3D/SectionHeroBoundsChecker.h"
#include "game/Sections/SectionActivator.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"

#include "tests/support/StandInActors.h"
#include <gtest/gtest.h>

#include <exception>
#include <memory>

using namespace engine;
using Kestrane::Actors::ActorMoverTypes;
using Kestrane::Actors::ActorTypes;
using Kestrane::Actors::IActorController;
using Kestrane::Actors::ProjectionXYZ;
using Kestrane::Actors::Heroes::HeroFinder;
using Kestrane::Physics2D3D::SectionHeroBoundsChecker;
using Kestrane::Sections::SectionActivator;
using Quintaro::SimpleEvents::EventBinder;
using Quintaro::SimpleEvents::HandlerId;
using Quintaro::SimpleEvents::SectionEventTypes;

namespace {
// A self-moving hero as far as the checker asks.
struct StubHero : TestSupport::StandInHero {
    StubHero() {
        Type = ActorTypes::Hero;
        Mover = ActorMoverTypes::SelfMover;
    }
};

// A collision mesh of vertices (0,0,0) and (10,4,0) on an object at (100, 0, 0): with the
// 2-unit start box the world box spans x 99..110, y -1..4, z -1..1.
class BoundsCheck : public ::testing::Test {
protected:
    engine::testing::Harness h;
    int restarts = 0;
    GameObject* meshObject = nullptr;
    StubHero* hero = nullptr;

    void SetUp() override {
        // The id is made from the fixture's address and a name, so TearDown can build the same id
        // and unbind. The handler captures the fixture and must not outlive it.
        EventBinder::Bind(SectionEventTypes::MustRestart, HandlerId::Named(this, "restart"), [this] { ++restarts; });
        // The out-of-bounds error quotes this name.
        SectionActivator::LastFocusedSectionName("Zodiac Wheel");
        hero = &CreateObject("hero").AddComponent<StubHero>();
        HeroFinder::SetHero(hero);
    }
    void TearDown() override { EventBinder::Unbind(SectionEventTypes::MustRestart, HandlerId::Named(this, "restart")); }

    // A null mesh leaves the collider without one, and withCollider false leaves out the collider
    // itself; both give a checker that cannot build its box. The call overwrites meshObject, so
    // destroy the old object before making another.
    SectionHeroBoundsChecker& MakeChecker(std::shared_ptr<Mesh> mesh, bool withCollider = true) {
        World::Current().Build([&] {
            meshObject = &CreateObject("collision mesh");
            meshObject->GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
            if (withCollider) {
                auto& collider = meshObject->AddComponent<MeshCollider>();
                if (mesh) collider.SetSharedMesh(mesh);
            }
            meshObject->AddComponent<SectionHeroBoundsChecker>();
        });
        return *meshObject->GetComponent<SectionHeroBoundsChecker>();
    }
    static std::shared_ptr<Mesh> TwoPointMesh() {
        auto mesh = std::make_shared<Mesh>();
        // The third point lies inside the bounds of the other two. It completes the triangle
        // without changing the box.
        mesh->vertices = {{0.0f, 0.0f, 0.0f}, {10.0f, 4.0f, 0.0f}, {5.0f, 0.0f, 0.0f}};
        mesh->triangles = {0, 1, 2};
        return mesh;
    }
};
} // namespace

TEST_F(BoundsCheck, BuildsTheWorldBoxAfterOneSecondAndTestsEverySecondAfter) {
    hero->GetTransform().SetPosition({105.0f, 2.0f, 0.0f});
    auto& checker = MakeChecker(TwoPointMesh());
    h.StepSeconds(1.05f);
    // The start box around (100, 0, 0) spans 99..101 in x and -1..1 in y and z. Taking in the
    // world vertex (110, 4, 0) raises only the x and y maximum.
    EXPECT_EQ(checker.SectionBoundary.Min(), (Vector3{99.0f, -1.0f, -1.0f}));
    EXPECT_EQ(checker.SectionBoundary.Max(), (Vector3{110.0f, 4.0f, 1.0f}));
    checker.OnEditorDrawSelected();
    ASSERT_TRUE(checker.LastWireBox().has_value());
    EXPECT_EQ(checker.LastWireBox()->Box, checker.SectionBoundary);

    hero->GetTransform().SetPosition({110.0f, 4.0f, 1.0f});  // on a corner of the box
    // Three tests of the hero fall into this time, and none may complain: the border counts as
    // inside.
    h.StepSeconds(3.0f);
    EXPECT_EQ(restarts, 0);
    EXPECT_EQ(h.CountLogs(LogType::Error), 0);

    hero->GetTransform().SetPosition({110.5f, 2.0f, 0.0f});
    h.StepSeconds(1.0f);
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(h.HasLog("Hero out of bounds in Zodiac Wheel"));
    h.StepSeconds(1.0f);
    EXPECT_EQ(restarts, 2) << "every second while outside";
}

TEST_F(BoundsCheck, WithoutHeroTheOriginIsTested) {
    HeroFinder::Reset();
    MakeChecker(TwoPointMesh());
    h.StepSeconds(2.05f);
    EXPECT_EQ(restarts, 1);
}

// The rows are no collider, a collider without a mesh, and a mesh without vertices. All three must
// end in the same error.
TEST_F(BoundsCheck, UnusableMeshEndsTheCheckerWithTheMissingReferenceError) {
    const struct {
        bool collider;
        bool mesh;
    } cases[] = {{false, false}, {true, false}, {true, true}};
    for (const auto& c : cases) {
        // Otherwise the message of an earlier case would satisfy the check of a later one.
        h.ClearLogs();
        std::shared_ptr<Mesh> empty;
        if (c.mesh) empty = std::make_shared<Mesh>();  // no vertices
        MakeChecker(empty, c.collider);
        // Far outside on purpose: if the checker were still running, restarts would not stay at 0.
        hero->GetTransform().SetPosition({-500.0f, 0.0f, 0.0f});
        h.StepSeconds(3.0f);
        EXPECT_TRUE(h.HasLogContaining("Could not retrieve collision mesh to check hero bounds")) << c.collider << c.mesh;
        EXPECT_EQ(restarts, 0) << "the hero is never tested";
        World::Current().DestroyImmediate(*meshObject);
    }
}

TEST_F(BoundsCheck, MeshFailureCarriesItsCause) {
    auto& checker = MakeChecker(nullptr, false);
    try {
        // Called directly, so the exception reaches the test instead of the log.
        checker.BuildSectionBoundary();
        FAIL() << "no mesh collider must throw";
    } catch (const MissingReferenceException& e) {
        EXPECT_STREQ(e.what(), "Could not retrieve collision mesh to check hero bounds");
        // rethrow_if_nested throws the stored cause and does nothing when there is none, so this
        // also fails if the cause gets lost.
        EXPECT_THROW(std::rethrow_if_nested(e), MissingComponentException);
    }
}
