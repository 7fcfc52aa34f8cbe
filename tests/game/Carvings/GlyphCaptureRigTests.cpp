/*
 * Tests a rig whose glyphs sit far from the section they belong to, while their collisions have to
 * happen at the section. At switch-on the root walks the colliders below it, gives each a proxy
 * child with a copy of the supported shapes, and disables the source collider. A late step in each
 * frame moves the proxies to the source's place less the rig's offset, and a forwarder on each
 * proxy passes contacts and zones on to the source object's handlers. Switching the root off
 * destroys the proxies and enables the sources. Proxies are therefore in place only after a first
 * step.
 */
#include "game/Carvings/CollisionEventForwarder.h"
#include "game/Carvings/GlyphCaptureRigRoot.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/testing/Harness.h"
#include "game/Physics2D3D/SceneRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

using namespace engine;
using Kestrane::Carvings::CollisionEventForwarder;
using Kestrane::Carvings::GlyphCaptureRigRoot;
using Kestrane::Physics2D3D::SceneRoot;

namespace {

// A collider kind the rig has no copy for.
class OddCollider final : public Collider {
public:
    // The shape is empty; the tests need this collider only for its type, not for real contacts.
    [[nodiscard]] ColliderShape GetShape() const override { return {}; }

protected:
    [[nodiscard]] Bounds LocalBounds(const Vector3&) const override { return Bounds(Vector3::Zero(), Vector3::Zero()); }
    [[nodiscard]] Vector3 LocalClosestPoint(const Vector3& p, const Vector3&) const override { return p; }
};

// Hears the forwarded notifications by name, as a source object's components do.
struct Listener final : Behaviour {
    std::vector<std::string> heard;
    // Contacts arrive as a Collision and zones as a Collider*. any_cast needs exactly that type
    // and throws on another, so a forwarder that sent, say, a SphereCollider* would fail here.
    // Entries read like "OnContactBegin:ball", with the name of the other object.
    void OnCreated() override {
        for (const char* name : {"OnContactBegin", "OnContactStay", "OnContactEnd"}) {
            // The name is captured by value; it points to a string literal and so outlives the
            // loop.
            ListenMessage(name, [this, name](const std::any& a) {
                const Collision& c = std::any_cast<const Collision&>(a);
                heard.push_back(std::string(name) + ":" + c.GetCollider()->GetGameObject().GetName());
            });
        }
        for (const char* name : {"OnZoneEnter", "OnZoneStay", "OnZoneExit"}) {
            ListenMessage(name, [this, name](const std::any& a) {
                Collider* other = std::any_cast<Collider*>(a);
                heard.push_back(std::string(name) + ":" + other->GetGameObject().GetName());
            });
        }
    }
    [[nodiscard]] bool Heard(const std::string& e) const { return std::find(heard.begin(), heard.end(), e) != heard.end(); }
};

struct RigFixture : ::testing::Test {
    engine::testing::Harness h{0.02f};  // one physics step per frame
    GameObject& section = CreateObject("Section Root");
    GameObject* rig = nullptr;

    // The SceneRoot must be above the rig before the rig is switched on, since the rig root looks
    // for it then and fails without it.
    void SetUp() override { section.AddComponent<SceneRoot>(); }

    // The rig root at world (0, 0, 1000) under the section, built before its lifecycle runs.
    GlyphCaptureRigRoot& BuildRig(const std::function<void(GameObject& target)>& fill) {
        GlyphCaptureRigRoot* root = nullptr;
        // Nothing is switched on until Build returns. That lets fill add the colliders and lets
        // ClonedCollidersRoot be set after AddComponent, yet before the root collects anything.
        World::Current().Build([&] {
            rig = &CreateObject("GlyphCaptureRig", &section.GetTransform());
            rig->GetTransform().SetLocalPosition(Vector3(0, 0, GlyphCaptureRigRoot::WORLD_OFFSET));
            GameObject& target = CreateObject("Capture Target", &rig->GetTransform());
            fill(target);
            root = &rig->AddComponent<GlyphCaptureRigRoot>();
            root->ClonedCollidersRoot = &target;
        });
        return *root;
    }
};

} // namespace

TEST_F(RigFixture, EveryColliderGetsAProxySupportedKindsACopyAndTheSourcesAreSwitchedBack) {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh->triangles = {0, 1, 2};
    std::vector<Collider*> sources;
    GlyphCaptureRigRoot& root = BuildRig([&](GameObject& target) {
        GameObject& a = CreateObject("glyphA", &target.GetTransform());
        auto& box = a.AddComponent<BoxCollider>();
        box.SetCenter(Vector3(0.5f, 0, 0));
        box.SetSize(Vector3(2, 3, 4));
        box.SetIsTrigger(true);
        GameObject& b = CreateObject("glyphB", &target.GetTransform());
        b.GetTransform().SetLocalScale(Vector3(2, 2, 2));  // the proxy keeps the nominal shape
        auto& capsule = b.AddComponent<CapsuleCollider>();
        capsule.SetRadius(0.25f);
        capsule.SetHeight(3.0f);
        capsule.SetDirection(2);
        capsule.SetEnabled(false);  // already off: still proxied, switched on at the end
        // A child of glyphA, not of the target. A depth-first walk therefore reaches it before
        // glyphB, although glyphB was created earlier.
        GameObject& c = CreateObject("glyphC", &a.GetTransform());
        auto& odd = c.AddComponent<OddCollider>();
        GameObject& d = CreateObject("glyphD", &target.GetTransform());
        auto& meshCollider = d.AddComponent<MeshCollider>();
        meshCollider.SetConvex(true);
        meshCollider.SetSharedMesh(mesh);
        // Listed in walk order A, C, B, D rather than in order of creation, to match the records
        // index by index.
        sources = {&box, &odd, &capsule, &meshCollider};
    });

    const auto& records = root.ColliderProxies();
    ASSERT_EQ(records.size(), 4u);
    const char* names[] = {"glyphA", "glyphC", "glyphB", "glyphD"};  // depth first
    for (size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(records[i].OriginalCollider.Get(), sources[i]);
        EXPECT_FALSE(sources[i]->GetEnabled());
        Transform* proxy = records[i].ProxyChild.Get();
        ASSERT_NE(proxy, nullptr);
        EXPECT_EQ(proxy->GetGameObject().GetName(), std::string(names[i]) + "_ColliderProxy");
        // The proxy hangs below the source object itself, so it inherits the source's transform,
        // and the recorded parent is the source's own transform.
        EXPECT_EQ(proxy->GetParent(), records[i].OriginalParent.Get());
        EXPECT_EQ(records[i].OriginalParent.Get(), &sources[i]->GetTransform());
        EXPECT_NE(proxy->GetGameObject().GetComponent<CollisionEventForwarder>(), nullptr);
    }
    auto proxyOf = [&](int i) -> GameObject& { return records[i].ProxyChild->GetGameObject(); };
    auto* box = proxyOf(0).GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetCenter(), Vector3(0.5f, 0, 0));
    EXPECT_EQ(box->GetSize(), Vector3(2, 3, 4));
    EXPECT_TRUE(box->GetIsTrigger());
    // An unsupported kind still gets a proxy object, a forwarder and a disabled source; only the
    // collider copy is left out.
    EXPECT_EQ(proxyOf(1).GetComponent<Collider>(), nullptr) << "no copy for another kind";
    auto* capsule = proxyOf(2).GetComponent<CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    // The source capsule was off before the rig started, but its copy is on: the earlier state is
    // not carried over.
    EXPECT_TRUE(capsule->GetEnabled());
    EXPECT_EQ(capsule->GetRadius(), 0.25f);
    EXPECT_EQ(capsule->GetHeight(), 3.0f);
    EXPECT_EQ(capsule->GetDirection(), 2);
    EXPECT_FALSE(capsule->GetIsTrigger());
    // The source is scaled by 2, so the proxy child needs a local scale of 0.5 to reach world
    // scale 1. The radius stays 0.25 instead of acting as 0.5.
    EXPECT_EQ(proxyOf(2).GetTransform().GetLossyScale(), Vector3::One()) << "made at unit world scale";
    auto* meshCopy = proxyOf(3).GetComponent<MeshCollider>();
    ASSERT_NE(meshCopy, nullptr);
    EXPECT_EQ(meshCopy->GetSharedMesh(), mesh);
    EXPECT_TRUE(meshCopy->GetConvex());

    // Handles are taken before switch-off, because that empties the records. A handle gives null
    // once its object is gone, which makes the delayed destruction visible.
    std::vector<Handle<GameObject>> proxies;
    for (const auto& r : records) proxies.emplace_back(&r.ProxyChild->GetGameObject());
    rig->SetActive(false);
    EXPECT_TRUE(root.ColliderProxies().empty());
    for (Collider* s : sources) EXPECT_TRUE(s->GetEnabled()) << "the root does not remember earlier states";
    EXPECT_TRUE(proxies[0].Get() != nullptr && proxies[0]->IsPendingDestroy()) << "gone at the end of the frame";
    h.Step();
    for (const auto& p : proxies) EXPECT_EQ(p.Get(), nullptr);
}

TEST_F(RigFixture, ProxiesStayAtTheSectionsLocationAsTheirSourcesMove) {
    GameObject* glyph = nullptr;
    section.GetTransform().SetPosition(Vector3(5, 0, 0));
    GlyphCaptureRigRoot& root = BuildRig([&](GameObject& target) {
        glyph = &CreateObject("glyph", &target.GetTransform());
        // A world position. The section is at x = 5 and the rig below it at (5, 0, 1000).
        glyph->GetTransform().SetPosition(Vector3(7, 3, 1000));
        glyph->GetTransform().SetRotation(Quaternion::Euler(0, 0, 90));
        glyph->AddComponent<SphereCollider>();
    });
    // Rig position less section position: (5, 0, 1000) - (5, 0, 0). The section's own place
    // cancels out.
    EXPECT_EQ(root.WorldOffset(), Vector3(0, 0, 1000));
    Transform& proxy = *root.ColliderProxies()[0].ProxyChild;
    EXPECT_TRUE(Vector3::Approximately(proxy.GetPosition(), Vector3::Zero(), 1e-4f)) << "made at the origin until the late step";
    h.Step();
    // The source at (7, 3, 1000) less the offset (0, 0, 1000) gives (7, 3, 0).
    EXPECT_TRUE(Vector3::Approximately(proxy.GetPosition(), Vector3(7, 3, 0), 1e-3f));
    glyph->GetTransform().SetPosition(Vector3(9, -1, 1002));
    h.Step();
    EXPECT_TRUE(Vector3::Approximately(proxy.GetPosition(), Vector3(9, -1, 2), 1e-3f));
    // The source was already turned by 90 degrees when the proxy was made, so the proxy's local
    // rotation has to cancel that turn.
    EXPECT_EQ(proxy.GetRotation(), Quaternion::Identity()) << "made unrotated in the world";
    glyph->GetTransform().SetRotation(Quaternion::Euler(0, 0, 180));
    h.Step();
    // Only position is corrected in each frame; rotation comes through the parent. The source
    // turns from 90 to 180, so the proxy turns from 0 to 90.
    EXPECT_EQ(proxy.GetRotation(), Quaternion::Euler(0, 0, 90)) << "later turns of the source carry the proxy along";
    EXPECT_TRUE(Vector3::Approximately(proxy.GetPosition(), Vector3(9, -1, 2), 1e-3f));
}

TEST_F(RigFixture, ProxiesFollowTheSectionWhenItsRootIsPlacedAfterSwitchOn) {
    // The loader places a section's root onto its placeholder after the scene is switched on.
    Listener* listener = nullptr;
    GlyphCaptureRigRoot& root = BuildRig([&](GameObject& target) {
        GameObject& glyph = CreateObject("glyph", &target.GetTransform());
        glyph.GetTransform().SetPosition(Vector3(2, 3, 1000));
        glyph.AddComponent<BoxCollider>().SetIsTrigger(true);
        listener = &glyph.AddComponent<Listener>();
    });
    // The turn carries the glyph to (1050, 3, -2) and the rig's offset from (0, 0, 1000) to (1000,
    // 0, 0), which puts the proxy at (50, 3, -2). An offset remembered from switch-on would still
    // point along z and miss the section, so it has to follow the section's current placement.
    section.GetTransform().SetPositionAndRotation(Vector3(50, 0, 0), Quaternion::Euler(0, 90, 0));
    GameObject& ball = CreateObject("ball");
    // Exactly where the proxy is expected, so the zone message confirms the placement through
    // physics as well as through the transform.
    ball.GetTransform().SetPosition(Vector3(50, 3, -2));
    ball.AddComponent<Rigidbody>().SetIsKinematic(true);
    ball.AddComponent<SphereCollider>().SetRadius(0.25f);
    h.Step(3);
    Transform& proxy = *root.ColliderProxies()[0].ProxyChild;
    EXPECT_TRUE(Vector3::Approximately(proxy.GetPosition(), Vector3(50, 3, -2), 1e-3f))
        << proxy.GetPosition().x << ", " << proxy.GetPosition().y << ", " << proxy.GetPosition().z;
    EXPECT_TRUE(listener->Heard("OnZoneEnter:ball")) << "the glyph's contacts happen at the section";
}

TEST_F(RigFixture, ContactsAndZonesOnAProxyReachTheSourceObjectsHandlers) {
    Listener* boxListener = nullptr;
    BuildRig([&](GameObject& target) {
        GameObject& wall = CreateObject("wall", &target.GetTransform());
        wall.GetTransform().SetPosition(Vector3(0, 0, 1000));
        wall.AddComponent<BoxCollider>();
        boxListener = &wall.AddComponent<Listener>();
        GameObject& zone = CreateObject("zone", &target.GetTransform());
        zone.GetTransform().SetPosition(Vector3(0, 5, 1000));
        zone.AddComponent<BoxCollider>().SetIsTrigger(true);  // no handler here: not an error
    });
    GameObject& ball = CreateObject("ball");
    ball.GetTransform().SetPosition(Vector3(-3, 0, 0));
    auto& body = ball.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    ball.AddComponent<SphereCollider>();
    h.Step();  // proxies placed
    // The ball starts moving only now, because until the first late step the proxies all sit at
    // the origin.
    body.SetVelocity(Vector3(5, 0, 0));
    // Forty steps of 0.02 s at speed 5 would carry an unhindered ball 4 units, from x = -3 to x =
    // 1, so staying left of -0.9 proves that it was stopped.
    h.Step(40);
    EXPECT_TRUE(boxListener->Heard("OnContactBegin:ball"));
    EXPECT_TRUE(boxListener->Heard("OnContactStay:ball"));
    EXPECT_LT(ball.GetTransform().GetPosition().x, -0.9f) << "the section-side proxy stopped the ball";

    // One jump serves two purposes: it ends the contact with the wall and enters a zone whose
    // source has no listener. The missing handler must leave no error in the log.
    ball.GetTransform().SetPosition(Vector3(0, 5, 0));  // into the zone proxy
    body.SetVelocity(Vector3::Zero());
    h.Step(5);
    EXPECT_TRUE(boxListener->Heard("OnContactEnd:ball"));
    EXPECT_EQ(h.CountLogs(LogType::Exception), 0);
    EXPECT_EQ(h.CountLogs(LogType::Error), 0);
}

TEST_F(RigFixture, ZoneNotificationsCarryTheOtherCollider) {
    Listener* listener = nullptr;
    BuildRig([&](GameObject& target) {
        GameObject& zone = CreateObject("zone", &target.GetTransform());
        zone.GetTransform().SetPosition(Vector3(0, 0, 1000));
        zone.AddComponent<BoxCollider>().SetIsTrigger(true);
        listener = &zone.AddComponent<Listener>();
    });
    GameObject& ball = CreateObject("ball");
    ball.GetTransform().SetPosition(Vector3(0, 10, 0));
    // Kinematic, so the ball is moved only by setting its position and the test decides when it
    // enters and leaves.
    ball.AddComponent<Rigidbody>().SetIsKinematic(true);
    ball.AddComponent<SphereCollider>();
    h.Step();
    ball.GetTransform().SetPosition(Vector3::Zero());
    // Several frames inside the zone are needed: the first overlap gives the enter message and a
    // later one the stay message. Moving away then gives the exit message.
    h.Step(3);
    ball.GetTransform().SetPosition(Vector3(0, 10, 0));
    h.Step(3);
    EXPECT_TRUE(listener->Heard("OnZoneEnter:ball"));
    EXPECT_TRUE(listener->Heard("OnZoneStay:ball"));
    EXPECT_TRUE(listener->Heard("OnZoneExit:ball"));
}

TEST(GlyphCaptureRig, ARootWithoutASceneRootAboveFailsClearly) {
    engine::testing::Harness h;
    GameObject& rig = CreateObject("rig");
    CreateObject("glyph", &rig.GetTransform()).AddComponent<BoxCollider>();
    // Added outside Build, so the root starts at once with no SceneRoot above it.
    rig.AddComponent<GlyphCaptureRigRoot>();
    EXPECT_TRUE(h.HasLogContaining("GlyphCaptureRigRoot needs a SceneRoot"));
    // The failure has to come before any source is disabled; otherwise the glyph would be left
    // with neither its own collider nor a proxy.
    EXPECT_TRUE(rig.GetTransform().GetChild(0).GetGameObject().GetComponent<BoxCollider>()->GetEnabled());
}

TEST_F(RigFixture, ARigInstantiatedFromATemplateProxiesItsOwnCollidersAtItsOwnOffset) {
    GameObject& templ = CreateTemplate("GlyphCaptureRig");
    GameObject& glyph = CreateObject("glyph", &templ.GetTransform());
    glyph.GetTransform().SetLocalPosition(Vector3(1, 1, 0));
    glyph.AddComponent<SphereCollider>().SetRadius(0.75f);
    // ClonedCollidersRoot is not assigned here, and the instantiated rig still finds the glyph
    // below it.
    templ.AddComponent<GlyphCaptureRigRoot>();
    templ.GetTransform().SetLocalPosition(Vector3(0, 0, 1000));

    GameObject& rigCopy = Instantiate(templ, &section.GetTransform());
    auto* root = rigCopy.GetComponent<GlyphCaptureRigRoot>();
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->ColliderProxies().size(), 1u);
    EXPECT_TRUE(templ.GetComponent<GlyphCaptureRigRoot>()->ColliderProxies().empty()) << "the template stays as it was";
    h.Step();
    Transform& proxy = *root->ColliderProxies()[0].ProxyChild;
    // Below the section at the origin the glyph stands at (1, 1, 1000); less the copy's own offset
    // of 1000 along z that is (1, 1, 0).
    EXPECT_TRUE(Vector3::Approximately(proxy.GetPosition(), Vector3(1, 1, 0), 1e-3f));
    EXPECT_EQ(proxy.GetGameObject().GetComponent<SphereCollider>()->GetRadius(), 0.75f);
}

// Instantiating a rig copies its components, so these types must stay copyable.
static_assert(std::is_copy_constructible_v<GlyphCaptureRigRoot> && std::is_copy_constructible_v<CollisionEventForwarder>);
