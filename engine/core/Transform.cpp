/*
 * Computes world poses by walking up the parent chain and turns world values back into local ones
 * when they are set. Nothing derived is cached, so a read costs more the deeper the object sits,
 * and a change to a parent shows in its children at once. The pose setters stamp the transform
 * through Touch, which lets others notice movement. SetParent also keeps the child lists, the
 * scene's root list and the active state in step.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

// Only the local pose is copied; the copy starts with no parent, no children and a version of 0.
Transform::Transform(const Transform& other)
    : Component(other),
      m_localPosition(other.m_localPosition),
      m_localRotation(other.m_localRotation),
      m_localScale(other.m_localScale) {}

Vector3 Transform::GetPosition() const {
    return m_parent ? m_parent->LocalToWorldMatrix().MultiplyPoint3x4(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(const Vector3& world) {
    m_localPosition = m_parent ? m_parent->WorldToLocalMatrix().MultiplyPoint3x4(world) : world;
    Touch();
}

Quaternion Transform::GetRotation() const {
    return m_parent ? (m_parent->GetRotation() * m_localRotation).Normalized() : m_localRotation;
}

void Transform::SetRotation(const Quaternion& world) {
    // Solves parent * local = world for the local rotation by multiplying with the parent's
    // inverse from the left; the order matters.
    m_localRotation = m_parent ? (Quaternion::Inverse(m_parent->GetRotation()) * world).Normalized() : world.Normalized();
    Touch();
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::GetLossyScale() const {
    if (!m_parent) return m_localScale;
    return Vector3::Scale(m_parent->GetLossyScale(), m_localScale);
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
    return m_parent ? m_parent->LocalToWorldMatrix() * local : local;
}

Matrix4x4 Transform::WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

Vector3 Transform::TransformPoint(const Vector3& local) const { return LocalToWorldMatrix().MultiplyPoint3x4(local); }
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return WorldToLocalMatrix().MultiplyPoint3x4(world);
}
Vector3 Transform::TransformDirection(const Vector3& local) const { return GetRotation() * local; }
Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return Quaternion::Inverse(GetRotation()) * world;
}
Vector3 Transform::TransformVector(const Vector3& local) const { return LocalToWorldMatrix().MultiplyVector(local); }

void Transform::Translate(const Vector3& delta, Space relativeTo) {
    if (relativeTo == Space::World) {
        SetPosition(GetPosition() + delta);
    } else {
        SetPosition(GetPosition() + TransformDirection(delta));
    }
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    Quaternion delta = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        SetLocalRotation(m_localRotation * delta);
    } else {
        Quaternion world = GetRotation();
        // Turning about world axes equals delta * world: the inverse and the rotation before it
        // cancel out.
        SetRotation(world * (Quaternion::Inverse(world) * delta * world));
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + q * (GetPosition() - point));
    SetRotation(q * GetRotation());
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    Vector3 forward = worldTarget - GetPosition();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (forward.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    // A cycle would make the walks up the parent chain, as in Root, run forever.
    if (parent != nullptr && (parent == this || parent->IsChildOf(*this))) {
        Log::Error("Cannot make an object a child of itself or of one of its children.");
        return;
    }
    GameObject& object = GetGameObject();
    World& world = object.GetWorld();
    // Read before relinking, because all four values depend on the old parent chain.
    bool wasActive = object.ActiveInHierarchy();
    Vector3 position = GetPosition();
    Quaternion rotation = GetRotation();
    Vector3 lossy = GetLossyScale();

    if (m_parent != nullptr) {
        std::erase(m_parent->m_children, this);
    } else {
        world.Scenes().RemoveRoot(object);
    }
    m_parent = parent;
    if (parent != nullptr) {
        parent->m_children.push_back(this);
        world.Scenes().Place(object, parent->GetGameObject().m_scene);
    } else {
        world.Scenes().Place(object, object.m_scene);
    }

    // Runs after the new link is in place, since SetPosition and SetRotation convert through the
    // current parent.
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        Vector3 parentScale = parent ? parent->GetLossyScale() : Vector3::One();
        // A world scale of 6 under a parent of 2 gives a local 3; on an axis where the parent is 0
        // the world value is kept instead of dividing.
        auto divide = [](float a, float b) { return b == 0.0f ? a : a / b; };
        m_localScale = Vector3(divide(lossy.x, parentScale.x), divide(lossy.y, parentScale.y), divide(lossy.z, parentScale.z));
    }
    Touch();
    bool nowActive = object.ActiveInHierarchy();
    // Moving under an inactive parent, or out of one, can flip the effective state without any
    // switch on the object itself.
    if (wasActive != nowActive) world.OnActiveChanged(object, nowActive);
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return *t;
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) throw IndexOutOfRangeException("Transform child out of bounds");
    return *m_children[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view nameOrPath) const {
    const Transform* current = this;
    while (!nameOrPath.empty()) {
        size_t slash = nameOrPath.find('/');
        std::string_view step = nameOrPath.substr(0, slash);
        nameOrPath = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
        const Transform* next = nullptr;
        // The first child with the name wins and there is no stepping back: if two are called a,
        // the path a/b looks only under the first. An empty path yields this transform.
        for (Transform* child : current->m_children) {
            if (child->GetGameObject().GetName() == step) {
                next = child;
                break;
            }
        }
        if (next == nullptr) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* siblings = m_parent ? &m_parent->m_children : nullptr;
    if (siblings == nullptr) {
        auto roots = GetGameObject().GetScene().GetRootGameObjects();
        for (size_t i = 0; i < roots.size(); ++i) {
            if (roots[i] == &GetGameObject()) return static_cast<int>(i);
        }
        return 0;
    }
    auto it = std::find(siblings->begin(), siblings->end(), this);
    return static_cast<int>(it - siblings->begin());
}

void Transform::SetSiblingIndex(int index) {
    // Roots have no list here, so the call does nothing for them.
    if (m_parent == nullptr) return;
    auto& siblings = m_parent->m_children;
    std::erase(siblings, this);
    // Clamped after the removal: in A, B, C, moving A to 2 leaves B, C and inserts at the end.
    // SetAsLastSibling passes 3, which becomes 2.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (m_parent) SetSiblingIndex(static_cast<int>(m_parent->m_children.size()));
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t != nullptr; t = t->m_parent) {
        if (t == &ancestor) return true;
    }
    return false;
}

} // namespace engine
