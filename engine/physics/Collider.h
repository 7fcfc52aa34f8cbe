#pragma once
// Collision shapes. A collider belongs to the nearest body on its own object or an ancestor
// (GetAttachedRigidbody); without one it is static. A trigger collider is a zone: it does not
// push anything and reports OnZoneEnter/Stay/Exit instead of contacts.
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsIds.h"

#include <memory>

namespace engine {

class Mesh;
class Rigidbody;

class Collider : public Component {
public:
    ~Collider() override;

    [[nodiscard]] bool GetIsTrigger() const noexcept { return m_trigger; }
    void SetIsTrigger(bool trigger);

    // The nearest switched-on body on this object or an ancestor; null for a static collider.
    [[nodiscard]] Rigidbody* GetAttachedRigidbody() const;
    // World-space box around the collider (from the transform's current pose and lossy scale).
    [[nodiscard]] Bounds GetBounds() const;
    // The nearest point of the collider to `point` in world space; the point itself when inside
    // (a non-convex mesh answers the nearest point of its surface).
    [[nodiscard]] Vector3 ClosestPoint(const Vector3& point) const;

    // The shape as the simulation builds it.
    [[nodiscard]] virtual ColliderShape GetShape() const = 0;
    // The collider's record in its world's simulation while switched on, else none.
    [[nodiscard]] ColliderId GetColliderId() const noexcept { return m_id; }

    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

protected:
    Collider() = default;
    Collider(const Collider& other);
    // Shape settings changed: the simulation rebuilds the shape before its next step.
    void ShapeChanged();

    // Local-space (collider transform, unscaled) answers used by GetBounds / ClosestPoint; `scale`
    // is the transform's lossy scale.
    [[nodiscard]] virtual Bounds LocalBounds(const Vector3& scale) const = 0;
    [[nodiscard]] virtual Vector3 LocalClosestPoint(const Vector3& scaledLocalPoint, const Vector3& scale) const = 0;

private:
    bool m_trigger = false;
    ColliderId m_id;
};

class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider&) = default;

    [[nodiscard]] Vector3 GetCenter() const noexcept { return m_center; }
    void SetCenter(const Vector3& center);
    // Full size along each local axis; not negative.
    [[nodiscard]] Vector3 GetSize() const noexcept { return m_size; }
    void SetSize(const Vector3& size);

    [[nodiscard]] ColliderShape GetShape() const override;

protected:
    [[nodiscard]] Bounds LocalBounds(const Vector3& scale) const override;
    [[nodiscard]] Vector3 LocalClosestPoint(const Vector3& p, const Vector3& scale) const override;

private:
    Vector3 m_center = Vector3::Zero();
    Vector3 m_size = Vector3::One();
};

class SphereCollider final : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider&) = default;

    [[nodiscard]] Vector3 GetCenter() const noexcept { return m_center; }
    void SetCenter(const Vector3& center);
    // Scaled by the largest axis of the lossy scale; not negative.
    [[nodiscard]] float GetRadius() const noexcept { return m_radius; }
    void SetRadius(float radius);

    [[nodiscard]] ColliderShape GetShape() const override;

protected:
    [[nodiscard]] Bounds LocalBounds(const Vector3& scale) const override;
    [[nodiscard]] Vector3 LocalClosestPoint(const Vector3& p, const Vector3& scale) const override;

private:
    Vector3 m_center = Vector3::Zero();
    float m_radius = 0.5f;
};

// A capsule along a local axis: `height` is the full length including both caps (a height
// below twice the radius gives a sphere).
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(const CapsuleCollider&) = default;

    [[nodiscard]] Vector3 GetCenter() const noexcept { return m_center; }
    void SetCenter(const Vector3& center);
    [[nodiscard]] float GetRadius() const noexcept { return m_radius; }
    void SetRadius(float radius);
    [[nodiscard]] float GetHeight() const noexcept { return m_height; }
    void SetHeight(float height);
    // 0 = X, 1 = Y (default), 2 = Z; other values throw ArgumentOutOfRangeException.
    [[nodiscard]] int GetDirection() const noexcept { return m_direction; }
    void SetDirection(int direction);

    // Scaled radius and half the distance between the cap centres, for a lossy scale.
    [[nodiscard]] float ScaledRadius(const Vector3& scale) const;
    [[nodiscard]] float ScaledHalfSegment(const Vector3& scale) const;

    [[nodiscard]] ColliderShape GetShape() const override;

protected:
    [[nodiscard]] Bounds LocalBounds(const Vector3& scale) const override;
    [[nodiscard]] Vector3 LocalClosestPoint(const Vector3& p, const Vector3& scale) const override;

private:
    Vector3 m_center = Vector3::Zero();
    float m_radius = 0.5f;
    float m_height = 2.0f;
    int m_direction = 1;
};

// A triangle mesh. A non-convex mesh collides as its triangles and suits static or kinematic
// use; a convex one (or any mesh on a dynamic body) collides as the convex hull of its vertices.
class MeshCollider final : public Collider {
public:
    MeshCollider() = default;
    MeshCollider(const MeshCollider&) = default;

    [[nodiscard]] const std::shared_ptr<Mesh>& GetSharedMesh() const noexcept { return m_mesh; }
    // Validates the mesh (Mesh::Validate); null removes the shape. Later edits of the mesh data
    // need another SetSharedMesh call to reach the simulation.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    [[nodiscard]] bool GetConvex() const noexcept { return m_convex; }
    void SetConvex(bool convex);

    [[nodiscard]] ColliderShape GetShape() const override;

protected:
    [[nodiscard]] Bounds LocalBounds(const Vector3& scale) const override;
    [[nodiscard]] Vector3 LocalClosestPoint(const Vector3& p, const Vector3& scale) const override;

private:
    std::shared_ptr<Mesh> m_mesh;
    bool m_convex = false;
};

} // namespace engine
