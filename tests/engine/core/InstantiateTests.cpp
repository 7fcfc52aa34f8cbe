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
