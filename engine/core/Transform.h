#pragma once
// Position, rotation and scale of a scene object, local to its parent, with the ordered list of
// its children. World values are derived from the parent chain on demand.
#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

enum class Space { World, Self };

class Transform final : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);

    [[nodiscard]] bool CanBeDisabled() const noexcept override { return false; }

    [[nodiscard]] Vector3 GetLocalPosition() const noexcept { return m_localPosition; }
    void SetLocalPosition(const Vector3& p) { m_localPosition = p; Touch(); }
    [[nodiscard]] Quaternion GetLocalRotation() const noexcept { return m_localRotation; }
    void SetLocalRotation(const Quaternion& q) { m_localRotation = q.Normalized(); Touch(); }
    [[nodiscard]] Vector3 GetLocalScale() const noexcept { return m_localScale; }
    void SetLocalScale(const Vector3& s) { m_localScale = s; Touch(); }
    // Degrees, each in [0, 360).
    [[nodiscard]] Vector3 GetLocalEulerAngles() const { return m_localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    [[nodiscard]] Vector3 GetPosition() const;
    void SetPosition(const Vector3& world);
    [[nodiscard]] Quaternion GetRotation() const;
    void SetRotation(const Quaternion& world);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    [[nodiscard]] Vector3 GetEulerAngles() const { return GetRotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // Scale relative to the world, ignoring skew from rotated parents.
    [[nodiscard]] Vector3 GetLossyScale() const;

    [[nodiscard]] Vector3 Forward() const { return GetRotation() * Vector3::Forward(); }
    [[nodiscard]] Vector3 Right() const { return GetRotation() * Vector3::Right(); }
    [[nodiscard]] Vector3 Up() const { return GetRotation() * Vector3::Up(); }

    [[nodiscard]] Matrix4x4 LocalToWorldMatrix() const;
    [[nodiscard]] Matrix4x4 WorldToLocalMatrix() const;
    [[nodiscard]] Vector3 TransformPoint(const Vector3& local) const;
    [[nodiscard]] Vector3 InverseTransformPoint(const Vector3& world) const;
    [[nodiscard]] Vector3 TransformDirection(const Vector3& local) const;
    [[nodiscard]] Vector3 InverseTransformDirection(const Vector3& world) const;
    [[nodiscard]] Vector3 TransformVector(const Vector3& local) const;

    void Translate(const Vector3& delta, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3::Up());

    [[nodiscard]] Transform* GetParent() const noexcept { return m_parent; }
    // worldPositionStays keeps the world pose (the local values change); false keeps the local
    // values. A null parent makes the object a root of its scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] Transform& Root();
    [[nodiscard]] int ChildCount() const noexcept { return static_cast<int>(m_children.size()); }
    // Throws IndexOutOfRangeException outside 0..ChildCount()-1.
    [[nodiscard]] Transform& GetChild(int index) const;
    [[nodiscard]] const std::vector<Transform*>& Children() const noexcept { return m_children; }
    // A direct child by name, or a path "a/b/c" of names; null when none.
    [[nodiscard]] Transform* Find(std::string_view nameOrPath) const;
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;

    // Stamp of the last change of this transform's local values or parent, from one clock for
    // all transforms: a later change has a larger stamp.
    [[nodiscard]] uint64_t Version() const noexcept { return m_version; }
    // The latest stamp on the way to the root: while it stays the same, so do the world pose and
    // scale (the physics syncs only what moved).
    [[nodiscard]] uint64_t Revision() const noexcept {
        uint64_t revision = m_version;
        for (const Transform* t = m_parent; t != nullptr; t = t->m_parent) revision = revision > t->m_version ? revision : t->m_version;
        return revision;
    }

private:
    friend class World;
    friend class GameObject;
    void Touch() noexcept { m_version = ++s_clock; }
    static inline uint64_t s_clock = 0;

    Vector3 m_localPosition = Vector3::Zero();
    Quaternion m_localRotation = Quaternion::Identity();
    Vector3 m_localScale = Vector3::One();
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    uint64_t m_version = 0;
};

} // namespace engine
