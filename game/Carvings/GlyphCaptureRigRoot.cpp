#include "game/Carvings/GlyphCaptureRigRoot.h"

#include "engine/core/Exceptions.h"
#include "engine/core/World.h"
#include "game/Carvings/CollisionEventForwarder.h"
#include "game/Physics2D3D/SceneRoot.h"

namespace Kestrane::Carvings {

void GlyphCaptureRigRoot::OnSwitchedOn() {
    engine::Transform* parent = GetTransform().GetParent();
    auto* sceneRoot = parent != nullptr ? parent->GetGameObject().GetComponentInParent<Physics2D3D::SceneRoot>() : nullptr;
    if (sceneRoot == nullptr) {
        throw engine::MissingReferenceException(
            "GlyphCaptureRigRoot needs a SceneRoot among its ancestors to measure its offset from the section.");
    }
    engine::Transform& section = sceneRoot->GetTransform();
    _worldOffset = GetTransform().GetPosition() - section.GetPosition();
    // The section's root is placed (moved and turned) after its scene is switched on: the
    // offset is kept in the root's frame and follows it.
    m_sceneRoot = &section;
    m_offsetInRoot = section.InverseTransformPoint(GetTransform().GetPosition());
    InitializeColliderProxies();
}

void GlyphCaptureRigRoot::OnLateFrame() { SyncColliderPositions(); }

void GlyphCaptureRigRoot::OnSwitchedOff() { CleanupColliderProxies(); }

void GlyphCaptureRigRoot::InitializeColliderProxies() {
    // Taken before any proxy exists, so the proxies' own colliders are never copied again.
    const std::vector<engine::Collider*> colliders = GetGameObject().GetComponentsInChildren<engine::Collider>(true);
    for (engine::Collider* collider : colliders) {
        engine::Transform& holder = collider->GetTransform();
        engine::GameObject& proxy = engine::CreateObject(holder.GetGameObject().GetName() + PROXY_SUFFIX);
        proxy.GetTransform().SetParent(&holder, true);
        CopyColliderToProxy(*collider, proxy);
        proxy.AddComponent<CollisionEventForwarder>();
        collider->SetEnabled(false);
        _colliderProxies.push_back({&holder, &proxy.GetTransform(), collider});
    }
}

engine::Collider* GlyphCaptureRigRoot::CopyColliderToProxy(const engine::Collider& source, engine::GameObject& target) {
    engine::Collider* copy = nullptr;
    if (auto* box = dynamic_cast<const engine::BoxCollider*>(&source)) {
        auto& c = target.AddComponent<engine::BoxCollider>();
        c.SetCenter(box->GetCenter());
        c.SetSize(box->GetSize());
        copy = &c;
    } else if (auto* sphere = dynamic_cast<const engine::SphereCollider*>(&source)) {
        auto& c = target.AddComponent<engine::SphereCollider>();
        c.SetCenter(sphere->GetCenter());
        c.SetRadius(sphere->GetRadius());
        copy = &c;
    } else if (auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(&source)) {
        auto& c = target.AddComponent<engine::CapsuleCollider>();
        c.SetCenter(capsule->GetCenter());
        c.SetRadius(capsule->GetRadius());
        c.SetHeight(capsule->GetHeight());
        c.SetDirection(capsule->GetDirection());
        copy = &c;
    } else if (auto* mesh = dynamic_cast<const engine::MeshCollider*>(&source)) {
        auto& c = target.AddComponent<engine::MeshCollider>();
        c.SetSharedMesh(mesh->GetSharedMesh());
        c.SetConvex(mesh->GetConvex());
        copy = &c;
    }
    if (copy != nullptr) copy->SetIsTrigger(source.GetIsTrigger());
    return copy;
}

void GlyphCaptureRigRoot::SyncColliderPositions() {
    if (engine::Transform* section = m_sceneRoot.Get()) {
        _worldOffset = section->TransformPoint(m_offsetInRoot) - section->GetPosition();
    }
    for (const ColliderProxy& record : _colliderProxies) {
        engine::Transform* source = record.OriginalParent.Get();
        engine::Transform* proxy = record.ProxyChild.Get();
        if (source == nullptr || proxy == nullptr) continue;
        proxy->SetPosition(source->GetPosition() - _worldOffset);
    }
}

void GlyphCaptureRigRoot::CleanupColliderProxies() {
    for (const ColliderProxy& record : _colliderProxies) {
        if (engine::Collider* collider = record.OriginalCollider.Get()) collider->SetEnabled(true);
        if (engine::Transform* proxy = record.ProxyChild.Get()) engine::Destroy(proxy->GetGameObject());
    }
    _colliderProxies.clear();
}

} // namespace Kestrane::Carvings
