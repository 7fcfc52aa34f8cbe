/*
 * Checks how Instantiate copies a tree of objects: handles to something inside the tree must point
 * to its counterpart in the copy, while those to outside objects keep their target. The tests fill
 * handles on a template, copy it, walk the copy through its transforms and compare addresses. They
 * cover handles held in vectors, handles that pass through temporaries, stale handles, copies of
 * live objects and a copy that fails halfway.
 */
#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct Linker : Behaviour {
    Handle<GameObject> Target;
    Handle<Transform> TargetTransform;
    Handle<Linker> Peer;
    std::vector<Handle<GameObject>> Many;
    // Copied along with the component, so the 1 expected in the copy means the template stood at 0
    // and the copy got exactly one OnCreated.
    int Created = 0;
    void OnCreated() override { ++Created; }
};
} // namespace

TEST(Instantiate, CopiesComponentsAndPointsInnerReferencesIntoTheCopy) {
    engine::testing::Harness h;
    auto& outside = CreateObject("outside");
    auto& tmpl = CreateTemplate("Enemy");
    auto& eye = CreateObject("Eye", &tmpl.GetTransform());
    eye.GetTransform().SetLocalPosition(Vector3(1, 2, 3));
    auto& linker = tmpl.AddComponent<Linker>();
    auto& eyeLinker = eye.AddComponent<Linker>();
    linker.Target = &eye;
    linker.TargetTransform = &eye.GetTransform();
    linker.Peer = &eyeLinker;
    // One handle into the tree and one out of it in the same vector, so the elements must be
    // mapped one by one rather than the vector as a whole.
    linker.Many = {Handle<GameObject>(eye), Handle<GameObject>(outside)};
    EXPECT_EQ(linker.Created, 0) << "templates take no lifecycle step";

    auto& copy = Instantiate(tmpl);
    auto* copied = copy.GetComponent<Linker>();
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copy.GetTransform().ChildCount(), 1);
    GameObject& copiedEye = copy.GetTransform().GetChild(0).GetGameObject();
    EXPECT_EQ(copiedEye.GetName(), "Eye");
    EXPECT_EQ(copiedEye.GetTransform().GetLocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(copied->Target.Get(), &copiedEye);
    EXPECT_EQ(copied->TargetTransform.Get(), &copiedEye.GetTransform());
    EXPECT_EQ(copied->Peer.Get(), copiedEye.GetComponent<Linker>());
    EXPECT_EQ(copied->Many[0].Get(), &copiedEye);
    EXPECT_EQ(copied->Many[1].Get(), &outside) << "references outside the tree stay";
    EXPECT_EQ(copied->Created, 1);
    EXPECT_FALSE(copy.IsTemplate());
    EXPECT_EQ(copy.GetScene(), SceneManager::GetActiveScene());
}

namespace {
struct IHittable {
    virtual ~IHittable() = default;
    virtual int Hit() = 0;
};
struct Gong final : IHittable, Behaviour {
    int Hit() override { return 1; }
};

// Copies its handles as ordinary code does: through a scratch vector that dies with the
// constructor, and into a vector that grows (moving what it held before).
struct Gatherer : Behaviour {
    std::vector<Handle<GameObject>> Seen;
    Gatherer() = default;
    // The base must be named here, or a user-written copy constructor would default-construct
    // Behaviour. The handles in scratch are gone when the constructor returns, and push_back moves
    // earlier ones on growth, so an address noted while a handle was being copied may no longer
    // hold one when the references are mapped.
    Gatherer(const Gatherer& other) : Behaviour(other) {
        const std::vector<Handle<GameObject>> scratch(other.Seen);
        for (const Handle<GameObject>& handle : scratch) Seen.push_back(handle);
    }
};

struct Pointers : Behaviour {
    Handle<GameObject> Root, Child, Outside, Gone;
    Handle<Transform> ChildTransform;
    Handle<IHittable> ChildGong, OutsideGong;
    Handle<Component> Missing; // on an object whose component cannot be copied
};

// The deleted copy constructor is what makes Instantiate throw in the last test.
struct Uncopyable : Behaviour {
    Uncopyable() = default;
    Uncopyable(const Uncopyable&) = delete;
};
} // namespace

TEST(Instantiate, HandlesCopiedThroughTemporariesAndGrowingVectorsPointIntoTheCopy) {
    engine::testing::Harness h;
    auto& outside = CreateObject("outside");
    auto& tmpl = CreateTemplate("Swarm");
    auto& a = CreateObject("a", &tmpl.GetTransform());
    auto& b = CreateObject("b", &a.GetTransform());
    auto& gatherer = tmpl.AddComponent<Gatherer>();
    // Repeats and mixed order are deliberate: a and outside both occur twice, so each position
    // needs its own right answer.
    gatherer.Seen = {Handle<GameObject>(tmpl), Handle<GameObject>(a), Handle<GameObject>(outside),
                     Handle<GameObject>(b), Handle<GameObject>(outside), Handle<GameObject>(a)};

    // The second round would expose a first copy that had changed the template: its handles would
    // then lead into the first copy instead of the second.
    for (int round = 0; round < 2; ++round) {
        auto& copy = Instantiate(tmpl);
        GameObject& copyA = copy.GetTransform().GetChild(0).GetGameObject();
        GameObject& copyB = copyA.GetTransform().GetChild(0).GetGameObject();
        const std::vector<GameObject*> expected = {&copy, &copyA, &outside, &copyB, &outside, &copyA};
        const auto& seen = copy.GetComponent<Gatherer>()->Seen;
        ASSERT_EQ(seen.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(seen[i].Get(), expected[i]) << "handle " << i;
        EXPECT_EQ(gatherer.Seen[1].Get(), &a) << "the template's own handles stay";
    }
}

TEST(Instantiate, HandlesIntoTheTreeFollowTheCopyAndOthersStay) {
    engine::testing::Harness h;
    auto& outside = CreateObject("outside");
    auto& outsideGong = outside.AddComponent<Gong>();
    auto& gone = CreateObject("gone");
    auto& tmpl = CreateTemplate("Enemy");
    auto& child = CreateObject("child", &tmpl.GetTransform());
    auto& childGong = child.AddComponent<Gong>();
    auto& pointers = child.AddComponent<Pointers>();
    pointers.Root = &tmpl;
    pointers.Child = &child;
    pointers.Outside = &outside;
    pointers.Gone = &gone;
    pointers.ChildTransform = &child.GetTransform();
    pointers.ChildGong = &childGong;
    pointers.OutsideGong = &outsideGong;
    // Destroyed before the copy is made, so Instantiate meets a handle that is already stale and
    // must leave it reading as none.
    DestroyImmediate(gone);

    auto& copy = Instantiate(tmpl);
    GameObject& copyChild = copy.GetTransform().GetChild(0).GetGameObject();
    const Pointers& copied = *copyChild.GetComponent<Pointers>();
    EXPECT_EQ(copied.Root.Get(), &copy);
    EXPECT_EQ(copied.Child.Get(), &copyChild);
    EXPECT_EQ(copied.ChildTransform.Get(), &copyChild.GetTransform());
    // The handle has to yield the interface part of the copied Gong, hence the cast before
    // comparing.
    EXPECT_EQ(copied.ChildGong.Get(), static_cast<IHittable*>(copyChild.GetComponent<Gong>()));
    EXPECT_EQ(copied.Outside.Get(), &outside);
    EXPECT_EQ(copied.OutsideGong.Get(), static_cast<IHittable*>(&outsideGong));
    EXPECT_EQ(copied.Gone.Get(), nullptr);
    EXPECT_EQ(copied.Missing.Get(), nullptr);
    // A copy of a live object maps the same way, and the original keeps its own.
    auto& second = Instantiate(copyChild);
    EXPECT_EQ(second.GetComponent<Pointers>()->Child.Get(), &second);
    EXPECT_EQ(second.GetComponent<Pointers>()->Root.Get(), &copy) << "the copied object's parent is outside its tree";
    EXPECT_EQ(copied.Child.Get(), &copyChild);
}

TEST(Instantiate, AHandleToACopyThatWasNeverBuiltReadsAsNone) {
    engine::testing::Harness h;
    auto& tmpl = CreateTemplate("Broken");
    auto& child = CreateObject("child", &tmpl.GetTransform());
    auto& pointers = tmpl.AddComponent<Pointers>();
    // The handle sits on the root and refers to a component of the child, so the target's copy
    // fails although the component that holds the handle is copied.
    pointers.Missing = &child.AddComponent<Uncopyable>();
    pointers.Child = &child;

    EXPECT_THROW((void)Instantiate(tmpl), InvalidOperationException);
    // The template bears the same name, but its Missing refers to a live component. The null read
    // below therefore also shows that this is the partial copy.
    GameObject* partial = World::Current().FindObject("Broken");
    ASSERT_NE(partial, nullptr) << "what was copied before the failure stays";
    const Pointers& copied = *partial->GetComponent<Pointers>();
    EXPECT_EQ(copied.Missing.Get(), nullptr);
    // The child object itself was copied before its component failed, so this handle must lead to
    // it.
    ASSERT_NE(copied.Child.Get(), nullptr);
    EXPECT_EQ(copied.Child->GetName(), "child");
    // New objects and components take up slots; if one of them got the slot meant for the failed
    // copy, a handle that looked at the slot alone would now find a Gong.
    for (int i = 0; i < 8; ++i) (void)CreateObject("later").AddComponent<Gong>();
    EXPECT_EQ(copied.Missing.Get(), nullptr) << "the slot it was given is never revived";
}
