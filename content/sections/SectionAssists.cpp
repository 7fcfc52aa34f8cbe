/*
 * Walks a finished section's object tree to put a death tuner on each boxed death zone, then
 * measures the solid boxes and turns them into an area for the hero bounds check. The builder must
 * have run first, since objects added later are neither tuned nor measured. No area is made when a
 * bounds checker is already present or the section has no solid box.
 */
#include "content/sections/SectionAssists.h"

#include "engine/core/World.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "game/Mechanics/Zones/DeathZone.h"
#include "game/Physics2D3D/SectionHeroBoundsChecker.h"
#include "game/UserHints/ColliderDeathTuner.h"

#include <functional>
#include <optional>

namespace Kestrane::Content::Sections {

namespace {
constexpr float AREA_MARGIN = 1.0f;

// Visits the parent before its children and rereads the child count on each turn, so a visit may
// add components but should not remove or reorder children.
void ForEachBelow(engine::GameObject& o, const std::function<void(engine::GameObject&)>& visit) {
    visit(o);
    engine::Transform& t = o.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) ForEachBelow(t.GetChild(i).GetGameObject(), visit);
}

// The flat rectangle, in the root's frame, around the section's solid boxes.
std::shared_ptr<engine::Mesh> AreaMesh(engine::GameObject& root) {
    std::optional<engine::Bounds> area;
    const engine::Transform& r = root.GetTransform();
    ForEachBelow(root, [&](engine::GameObject& o) {
        for (auto* box : o.GetComponents<engine::BoxCollider>()) {
            // Triggers are not walls, and a template such as the stair Step would count as a wall
            // where none stands.
            if (box->GetIsTrigger() || o.IsTemplate()) continue;
            const engine::Vector3 half = box->GetSize() * 0.5f;
            for (float sx : {-1.0f, 1.0f})
                for (float sy : {-1.0f, 1.0f}) {
                    // Going through world space brings in the object's own rotation and scale, so
                    // a turned box is measured by its real corners.
                    const engine::Vector3 corner =
                        r.InverseTransformPoint(o.GetTransform().TransformPoint(box->GetCenter() + engine::Vector3{sx * half.x, sy * half.y, 0.0f}));
                    if (!area) area = engine::Bounds(corner, engine::Vector3::Zero());
                    else area->Encapsulate(corner);
                }
        }
    });
    if (!area) return nullptr;
    // Walls 1 thick around -6 to 6 by -6 to 44 reach -7 to 7 by -7 to 45, and the margin widens
    // that to -8 to 8 by -8 to 46.
    const engine::Vector3 lo = area->Min() - engine::Vector3{AREA_MARGIN, AREA_MARGIN, 0.0f};
    const engine::Vector3 hi = area->Max() + engine::Vector3{AREA_MARGIN, AREA_MARGIN, 0.0f};
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = root.GetName() + " Area";
    mesh->vertices = {{lo.x, lo.y, 0.0f}, {hi.x, lo.y, 0.0f}, {hi.x, hi.y, 0.0f}, {lo.x, hi.y, 0.0f}};
    mesh->triangles = {0, 2, 1, 0, 3, 2};
    return mesh;
}
} // namespace

void AddSectionAssists(engine::GameObject& root) {
    ForEachBelow(root, [](engine::GameObject& o) {
        if (o.GetComponent<Mechanics::Zones::DeathZone>() != nullptr && o.GetComponent<engine::BoxCollider>() != nullptr &&
            o.GetComponent<UserHints::ColliderDeathTuner>() == nullptr) {
            o.AddComponent<UserHints::ColliderDeathTuner>();
        }
    });
    // Sections with baked walls already check against their collision mesh.
    if (!root.GetComponentsInChildren<Physics2D3D::SectionHeroBoundsChecker>(true).empty()) return;
    auto mesh = AreaMesh(root);
    if (!mesh) return;
    engine::GameObject& area = engine::CreateObject("Physics2D3D Collider", &root.GetTransform());
    // Only the bounds check reads it; it is not a wall.
    auto& collider = area.AddComponent<engine::MeshCollider>();
    collider.SetSharedMesh(mesh);
    collider.SetEnabled(false);
    area.AddComponent<Physics2D3D::SectionHeroBoundsChecker>();
}

} // namespace Kestrane::Content::Sections
