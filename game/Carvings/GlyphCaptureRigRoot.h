#pragma once
// Root of the glyph capture rig, which lies far from its section. At switch-on it measures its
// offset from the section's SceneRoot, in that root's frame, and swaps every collider below it for a proxy collider (a
// child of the collider's object) kept at the section's location in OnLateFrame, whose contacts
// a CollisionEventForwarder passes back to the source object. OnSwitchedOff puts the source
// colliders back and removes the proxies at the end of the frame.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

#include <vector>

namespace Kestrane::Carvings {

class GlyphCaptureRigRoot : public engine::Behaviour {
public:
    struct ColliderProxy {
        engine::Handle<engine::Transform> OriginalParent;  // the object holding the source collider
        engine::Handle<engine::Transform> ProxyChild;      // the proxy object
        engine::Handle<engine::Collider> OriginalCollider;
    };

    static constexpr float WORLD_OFFSET = 1000.0f;  // the rig's distance from its section along z
    engine::Handle<engine::GameObject> ClonedCollidersRoot;  // the "Capture Target" object, set by the builder

    // Throws MissingReferenceException when no SceneRoot stands among the ancestors.
    void OnSwitchedOn() override;
    void OnLateFrame() override;
    void OnSwitchedOff() override;

    void InitializeColliderProxies();
    // Adds to target a collider of source's kind with source's local shape and trigger flag;
    // answers null (and adds nothing) for a kind other than box, sphere, capsule and mesh.
    static engine::Collider* CopyColliderToProxy(const engine::Collider& source, engine::GameObject& target);
    void SyncColliderPositions();
    void CleanupColliderProxies();

    // The rig's offset from the section root in world space, as of the last sync.
    [[nodiscard]] const engine::Vector3& WorldOffset() const noexcept { return _worldOffset; }
    [[nodiscard]] const std::vector<ColliderProxy>& ColliderProxies() const noexcept { return _colliderProxies; }

    inline static const char* PROXY_SUFFIX = "_ColliderProxy";

private:
    engine::Vector3 _worldOffset = engine::Vector3::Zero();
    std::vector<ColliderProxy> _colliderProxies;
    engine::Handle<engine::Transform> m_sceneRoot;
    engine::Vector3 m_offsetInRoot = engine::Vector3::Zero();  // the rig's position in the root's frame
};

} // namespace Kestrane::Carvings
