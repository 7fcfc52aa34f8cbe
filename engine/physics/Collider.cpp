/*
 * Answers world-space queries on colliders and keeps their record in the physics system in step
 * with their settings. GetBounds and ClosestPoint handle the pose once and leave the geometry to
 * the virtual LocalBounds and LocalClosestPoint, which work in a frame with position and rotation
 * removed but scale applied. Setters store the value and then call ShapeChanged, which reports the
 * collider's id to PhysicsSystem. OnSwitchedOn obtains that id and OnSwitchedOff clears it; in
 * between, a change is reported, and outside that time it is just stored.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float MaxAbs(const Vector3& v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

void CheckSize(float value, const char* what) {
    // Written as a negated comparison so that NaN, which fails every comparison, is rejected too.
    // Zero passes.
    if (!(value >= 0.0f) || !std::isfinite(value)) {
        throw ArgumentOutOfRangeException(std::string(what) + " must be a finite value of at least 0.");
    }
}

Vector3 ClosestOnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    const Vector3 ab = b - a;
    const float len2 = ab.SqrMagnitude();
    // A segment of no length, such as a capsule reduced to a sphere, would divide by zero below.
    if (len2 <= 0.0f) return a;
    // The clamp keeps the answer between the ends: from a = 0 to b = 4 on one axis, p = 6 gives t
    // = 1.5, clamped to 1, so b.
    const float t = std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

Vector3 ClosestOnSphere(const Vector3& p, const Vector3& c, float r) {
    const Vector3 d = p - c;
    const float len = d.Magnitude();
    // Also covers p at the centre, where len is 0 and the division below would fail.
    if (len <= r) return p;
    return c + d * (r / len);
}

// Nearest point of triangle abc to p (Ericson, Real-Time Collision Detection 5.1.5).
Vector3 ClosestOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    const Vector3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
    // Tests the regions around the triangle in turn: the corners, the edges, then the face. Here p
    // lies behind a along both edges, so a is nearest.
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    const Vector3 bp = p - b;
    const float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // Edge ab. With a = (0,0), b = (4,0), c = (0,4) and p = (1,-1), d1 is 4 and d3 is -12, so the
    // ratio is 4 / 16 and the answer (1,0).
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    const Vector3 cp = p - c;
    const float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // p projects into the face, and va, vb, vc are the unnormalised weights of a, b and c. For p =
    // (1,1) in the same triangle they are 128, 64 and 64, giving a + ab * 0.25 + ac * 0.25 =
    // (1,1).
    const float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

} // namespace

// --- Collider -------------------------------------------------------------------------------

Collider::Collider(const Collider& other) : Component(other), m_trigger(other.m_trigger) {}

// Switching off, which always comes before destruction, has taken the collider out.
Collider::~Collider() = default;

void Collider::SetIsTrigger(bool trigger) {
    // Setting the same value again must not cost a rebuild of the shape.
    if (m_trigger == trigger) return;
    m_trigger = trigger;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    // Without an id there is no record to update. The new setting stays in the member, and
    // GetShape reads it from there.
    if (!m_id) return;
    if (PhysicsSystem* system = GetGameObject().GetWorld().FindSystem<PhysicsSystem>()) system->ColliderChanged(m_id);
}

Rigidbody* Collider::GetAttachedRigidbody() const {
    for (Transform* t = &GetTransform(); t != nullptr; t = t->GetParent()) {
        if (Rigidbody* body = t->GetGameObject().GetComponent<Rigidbody>()) {
            // A switched-off body does not end the search; a switched-on one further up can still
            // own this collider.
            if (body->IsSwitchedOn()) return body;
        }
    }
    return nullptr;
}

Bounds Collider::GetBounds() const {
    const Transform& t = GetTransform();
    const Vector3 scale = t.GetLossyScale();
    const Quaternion rotation = t.GetRotation();
    const Vector3 position = t.GetPosition();
    // The scale goes in here, before the rotation, so the box below only needs turning and moving.
    const Bounds local = LocalBounds(scale);
    // Rotating a box: the world half-size is |R| times the local half-size.
    const Vector3 c = position + rotation * local.center;
    // Each half-axis is rotated by itself and made absolute, so that their sum reaches the
    // furthest corner. Half-sizes (2,1,1) turned 90 degrees about Z give (0,2,0), (1,0,0) and
    // (0,0,1), together (1,2,1).
    const Vector3 ex = Abs(rotation * Vector3{local.extents.x, 0.0f, 0.0f});
    const Vector3 ey = Abs(rotation * Vector3{0.0f, local.extents.y, 0.0f});
    const Vector3 ez = Abs(rotation * Vector3{0.0f, 0.0f, local.extents.z});
    Bounds world;
    world.center = c;
    world.extents = ex + ey + ez;
    return world;
}

Vector3 Collider::ClosestPoint(const Vector3& point) const {
    const Transform& t = GetTransform();
    const Vector3 scale = t.GetLossyScale();
    const Quaternion rotation = t.GetRotation();
    const Vector3 position = t.GetPosition();
    // Undoes position and rotation but not scale. Lengths here are still world lengths, so the
    // nearest point found is also nearest in the world, even under uneven scale, and a zero scale
    // is never divided by.
    const Vector3 local = Quaternion::Inverse(rotation) * (point - position);
    return position + rotation * LocalClosestPoint(local, scale);
}

void Collider::OnSwitchedOn() {
    // A second call keeps the existing record. A copied collider starts without an id, because the
    // copy constructor takes over just the trigger flag, so it registers for itself.
    if (m_id) return;
    m_id = GetGameObject().GetWorld().GetSystem<PhysicsSystem>().AddCollider(*this);
}

void Collider::OnSwitchedOff() {
    if (!m_id) return;
    // Looked up with FindSystem, unlike in OnSwitchedOn, because the system may be absent here.
    // The id is cleared either way, so a later switch-on registers afresh.
    if (PhysicsSystem* system = GetGameObject().GetWorld().FindSystem<PhysicsSystem>()) system->RemoveCollider(m_id);
    m_id = {};
}

// --- BoxCollider ----------------------------------------------------------------------------

void BoxCollider::SetCenter(const Vector3& center) {
    m_center = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
    // All three sides are checked before m_size is written, so a throw leaves the old size in
    // place.
    CheckSize(size.x, "Box size");
    CheckSize(size.y, "Box size");
    CheckSize(size.z, "Box size");
    m_size = size;
    ShapeChanged();
}

ColliderShape BoxCollider::GetShape() const {
    ColliderShape shape;
    shape.kind = ColliderShapeKind::Box;
    shape.center = m_center;
    shape.size = m_size;
    return shape;
}

Bounds BoxCollider::LocalBounds(const Vector3& scale) const {
    // The centre keeps the sign of the scale and is mirrored with it, while the size must not turn
    // negative. Centre x 1 and size 1 under scale -2 give a box centred on -2 with size 2, from -3
    // to -1.
    return Bounds(Vector3::Scale(m_center, scale), Vector3::Scale(m_size, Abs(scale)));
}

Vector3 BoxCollider::LocalClosestPoint(const Vector3& p, const Vector3& scale) const {
    // In this frame the box is aligned with the axes, so its bounds are the shape itself and the
    // answer is exact.
    return LocalBounds(scale).ClosestPoint(p);
}

// --- SphereCollider -------------------------------------------------------------------------

void SphereCollider::SetCenter(const Vector3& center) {
    m_center = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    CheckSize(radius, "Sphere radius");
    m_radius = radius;
    ShapeChanged();
}

ColliderShape SphereCollider::GetShape() const {
    ColliderShape shape;
    shape.kind = ColliderShapeKind::Sphere;
    shape.center = m_center;
    shape.radius = m_radius;
    return shape;
}

Bounds SphereCollider::LocalBounds(const Vector3& scale) const {
    // A sphere stays a sphere under uneven scale by taking the largest axis: radius 0.5 under
    // (1,-3,2) becomes 1.5.
    const float r = m_radius * MaxAbs(scale);
    return Bounds(Vector3::Scale(m_center, scale), Vector3{r, r, r} * 2.0f);
}

Vector3 SphereCollider::LocalClosestPoint(const Vector3& p, const Vector3& scale) const {
    return ClosestOnSphere(p, Vector3::Scale(m_center, scale), m_radius * MaxAbs(scale));
}

// --- CapsuleCollider ------------------------------------------------------------------------

void CapsuleCollider::SetCenter(const Vector3& center) {
    m_center = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    CheckSize(radius, "Capsule radius");
    m_radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    CheckSize(height, "Capsule height");
    m_height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    // The direction is later used as an index into vectors, so a value outside 0..2 must not be
    // stored.
    if (direction < 0 || direction > 2) throw ArgumentOutOfRangeException("Capsule direction must be 0 (X), 1 (Y) or 2 (Z).");
    m_direction = direction;
    ShapeChanged();
}

float CapsuleScaledRadius(const ColliderShape& capsule, const Vector3& scale) {
    const Vector3 a = Abs(scale);
    const int d = capsule.direction;
    // The radius grows with the larger of the two axes across the capsule; the scale along it
    // affects the length alone.
    const float across = d == 0 ? std::max(a.y, a.z) : d == 1 ? std::max(a.x, a.z) : std::max(a.x, a.y);
    return capsule.radius * across;
}

float CapsuleScaledHalfSegment(const ColliderShape& capsule, const Vector3& scale) {
    const float along = std::fabs(scale[capsule.direction]);
    // Half the scaled height less one cap. Radius 0.5 and height 2 along Y under scale (1,3,2)
    // give radius 1 and half segment 3 - 1 = 2. When the caps use up the height, the clamp gives 0
    // and the capsule becomes a sphere.
    return std::max(0.0f, capsule.height * along * 0.5f - CapsuleScaledRadius(capsule, scale));
}

ColliderShape CapsuleCollider::GetShape() const {
    ColliderShape shape;
    shape.kind = ColliderShapeKind::Capsule;
    shape.center = m_center;
    shape.radius = m_radius;
    shape.height = m_height;
    shape.direction = m_direction;
    return shape;
}

// Goes through GetShape so that the members and the free functions share one formula.
float CapsuleCollider::ScaledRadius(const Vector3& scale) const { return CapsuleScaledRadius(GetShape(), scale); }
float CapsuleCollider::ScaledHalfSegment(const Vector3& scale) const { return CapsuleScaledHalfSegment(GetShape(), scale); }

Bounds CapsuleCollider::LocalBounds(const Vector3& scale) const {
    const float r = ScaledRadius(scale);
    Vector3 size{r * 2.0f, r * 2.0f, r * 2.0f};
    // The cube around one cap is stretched by the distance between the cap centres: radius 1 and
    // half segment 2 give 2 + 4 = 6 along the axis.
    size[m_direction] += ScaledHalfSegment(scale) * 2.0f;
    return Bounds(Vector3::Scale(m_center, scale), size);
}

Vector3 CapsuleCollider::LocalClosestPoint(const Vector3& p, const Vector3& scale) const {
    const Vector3 c = Vector3::Scale(m_center, scale);
    Vector3 axis = Vector3::Zero();
    // A capsule is all points within the radius of its middle segment, so the nearest point on
    // that segment serves as the centre of a sphere for the final step.
    axis[m_direction] = ScaledHalfSegment(scale);
    const Vector3 onAxis = ClosestOnSegment(p, c - axis, c + axis);
    return ClosestOnSphere(p, onAxis, ScaledRadius(scale));
}

// --- MeshCollider ---------------------------------------------------------------------------

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    // Validated before the assignment, so if this throws the collider keeps its former mesh. Null
    // skips the check.
    if (mesh) mesh->Validate();
    m_mesh = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    if (m_convex == convex) return;
    m_convex = convex;
    ShapeChanged();
}

ColliderShape MeshCollider::GetShape() const {
    ColliderShape shape;
    shape.kind = ColliderShapeKind::Mesh;
    // The shape shares ownership of the mesh rather than copying its data.
    shape.mesh = m_mesh;
    shape.convex = m_convex;
    return shape;
}

Bounds MeshCollider::LocalBounds(const Vector3& scale) const {
    Bounds b;
    if (!m_mesh || m_mesh->vertices.empty()) return b;
    const Vector3 first = Vector3::Scale(m_mesh->vertices.front(), scale);
    // Starts from a real vertex, so that the origin is not pulled in: vertices from x = 5 to 7
    // give 5..7, not 0..7.
    b.SetMinMax(first, first);
    for (const Vector3& v : m_mesh->vertices) b.Encapsulate(Vector3::Scale(v, scale));
    return b;
}

Vector3 MeshCollider::LocalClosestPoint(const Vector3& p, const Vector3& scale) const {
    // With no geometry to measure against, the point itself is the answer.
    if (!m_mesh || m_mesh->vertices.empty()) return p;
    const auto& vs = m_mesh->vertices;
    const auto& tris = m_mesh->triangles;
    if (tris.empty()) {
        // Points only: the nearest vertex.
        Vector3 best = Vector3::Scale(vs.front(), scale);
        for (const Vector3& v : vs) {
            const Vector3 s = Vector3::Scale(v, scale);
            if ((s - p).SqrMagnitude() < (best - p).SqrMagnitude()) best = s;
        }
        return best;
    }
    // A non-convex mesh skips this test, so a point inside it still gets a surface point.
    if (m_convex) {
        // Inside when p lies on the centroid's side of every face plane (works for either winding).
        Vector3 centroid = Vector3::Zero();
        // The average of the vertices cannot lie outside their hull, which makes it a usable
        // reference for the inner side of each face.
        for (const Vector3& v : vs) centroid += Vector3::Scale(v, scale);
        centroid /= static_cast<float>(vs.size());
        bool inside = true;
        // The bound leaves out an incomplete triple at the end, and one face with p on its far
        // side ends the search.
        for (size_t i = 0; i + 2 < tris.size() && inside; i += 3) {
            const Vector3 a = Vector3::Scale(vs[tris[i]], scale);
            const Vector3 n = Vector3::Cross(Vector3::Scale(vs[tris[i + 1]], scale) - a, Vector3::Scale(vs[tris[i + 2]], scale) - a);
            // A triangle without area has no normal and so no side to compare.
            if (n.SqrMagnitude() <= 0.0f) continue;
            const float sp = Vector3::Dot(n, p - a), sc = Vector3::Dot(n, centroid - a);
            // Opposite signs mean opposite sides. A point exactly on a face plane gives 0 and
            // counts as inside.
            if (sp * sc < 0.0f) inside = false;
        }
        if (inside) return p;
    }
    Vector3 best = p;
    float bestDist = std::numeric_limits<float>::infinity();
    // Visits every triangle and scales its corners again on each call, so the cost grows with the
    // triangle count.
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        const Vector3 q = ClosestOnTriangle(p, Vector3::Scale(vs[tris[i]], scale), Vector3::Scale(vs[tris[i + 1]], scale),
                                            Vector3::Scale(vs[tris[i + 2]], scale));
        const float d = (q - p).SqrMagnitude();
        // Strictly less, so among equally near triangles the first in the list decides.
        if (d < bestDist) {
            bestDist = d;
            best = q;
        }
    }
    return best;
}

} // namespace engine
