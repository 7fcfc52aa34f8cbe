/*
 * Checks that handles to world objects read as none once their target is gone, even after its
 * storage is given to a new object. Each test sets up a harness before it creates anything,
 * destroys targets either at once or at the end of a step, and then reads the handles left behind.
 * The last test repeats this through an interface pointer whose address differs from that of the
 * Object base.
 */
#include "engine/core/World.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct IHittable {
    virtual ~IHittable() = default;
    virtual int Hit() = 0;
};
// The interface comes first, so the Object base is not at the start of the object.
struct Gong final : IHittable, Behaviour {
    int Hits = 0;
    // Counts this call too, so a first call through a handle gives 1.
    int Hit() override { return ++Hits; }
};
// Has the interface but no Object base, which makes it the case a handle must refuse.
struct Loose final : IHittable {
    int Hit() override { return 0; }
};
} // namespace

TEST(Handle, ASlotReusedByANewObjectDoesNotReviveAnOldHandle) {
    engine::testing::Harness h;
    auto& first = CreateObject("first");
    const uint64_t firstId = first.InstanceId();
    // Read before Destroy, since the reference dangles once the step has freed the object.
    const uint32_t firstSlot = first.HandleSlot().index;
    Handle<GameObject> old(first);
    Handle<Transform> oldTransform(first.GetTransform());
    ObjectRef oldRef(first);
    Destroy(first);
    h.Step(); // destroyed and freed at the end of the frame

    // The next objects take the freed slots again; the old handles still read as none.
    auto& second = CreateObject("second");
    auto& third = CreateObject("third");
    // An object and its transform each hold a slot, so two new objects give four candidates.
    // Without a match the checks below would pass without testing reuse.
    const bool reused = second.HandleSlot().index == firstSlot || second.GetTransform().HandleSlot().index == firstSlot ||
                        third.HandleSlot().index == firstSlot || third.GetTransform().HandleSlot().index == firstSlot;
    ASSERT_TRUE(reused) << "the test needs the freed slot handed out again";
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_FALSE(old);
    EXPECT_TRUE(old == nullptr);
    EXPECT_EQ(oldTransform.Get(), nullptr);
    EXPECT_FALSE(oldRef.Alive());
    EXPECT_EQ(oldRef.GetObject(), nullptr);
    EXPECT_THROW((void)old->GetName(), MissingReferenceException);
    EXPECT_GT(second.InstanceId(), firstId);
    EXPECT_GT(third.InstanceId(), second.InstanceId());
    EXPECT_EQ(Handle<GameObject>(second).Get(), &second);
    EXPECT_EQ(Handle<GameObject>(third).Get(), &third);
}

TEST(Handle, ImmediateDestructionAndComponentRemovalReadAsNoneAtOnce) {
    engine::testing::Harness h;
    auto& o = CreateObject("o");
    auto& child = CreateObject("child", &o.GetTransform());
    auto& gong = o.AddComponent<Gong>();
    Handle<Gong> component(gong);
    Handle<GameObject> childHandle(child);
    DestroyImmediate(gong);
    EXPECT_FALSE(component);
    EXPECT_TRUE(childHandle);
    DestroyImmediate(o);
    EXPECT_FALSE(childHandle) << "a destroyed parent takes its children";
}

TEST(Handle, RefersToAnInterfaceOfAWorldObject) {
    engine::testing::Harness h;
    auto& o = CreateObject("o");
    Gong& gong = o.AddComponent<Gong>();
    IHittable* asInterface = &gong;
    // If both addresses were equal, a handle that mixed up the two pointers would pass unnoticed.
    ASSERT_NE(static_cast<void*>(asInterface), static_cast<void*>(static_cast<Object*>(&gong)));

    Handle<IHittable> hittable(asInterface);
    EXPECT_EQ(hittable.Get(), asInterface);
    EXPECT_EQ(hittable->Hit(), 1);
    EXPECT_EQ(hittable.GetObject(), static_cast<Object*>(&gong));
    Handle<IHittable> copy = hittable;
    EXPECT_TRUE(copy == hittable);

    Loose loose;
    EXPECT_THROW(Handle<IHittable>{&loose}, ArgumentException) << "only a world object can be referred to";

    Destroy(o);
    h.Step();
    EXPECT_EQ(hittable.Get(), nullptr);
    EXPECT_EQ(copy.Get(), nullptr);
    EXPECT_THROW(hittable->Hit(), MissingReferenceException);
}
