/*
 * Bakes the composite outline of a tilemap into two saved meshes by running a fixed chain of steps
 * over shared members. ConvertNow and ConversionRoutine both enable the 2D side and then enter
 * RunAfterEnabling. The outline goes from _compCollider2D into _rawMesh, which feeds both the flat
 * mesh (_saveableMesh) and the extruded one (_edgeRawMesh, then _saveableEdgeMesh). Steps read
 * what earlier ones stored, so they can't be reordered freely. The scene changes as well: the 2D
 * side ends switched off, the MeshCollider holds the flat mesh and this object is moved.
 */
#include "game/Physics2D3D/Convert2Dto3DCollider.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/AssetUtils/AssetPaths.h"
#include "game/Physics2D3D/SceneRoot.h"
#include "game/Triangles/MeshAsset.h"
#include "game/Triangles/MeshExtruder.h"
#include "game/Triangles/SaveableMesh.h"
#include "game/Triangles/UVCreator.h"
#include "library/Runtime/PlatformAware/BuildSafeEditorTools.h"

namespace Kestrane::Physics2D3D {

std::string Convert2Dto3DCollider::SectionName() const {
    const SceneRoot* root = GetComponentInParent<SceneRoot>(true);
    if (root == nullptr || !root->SectionConfig) {
        throw engine::MissingReferenceException(
            "Convert2Dto3DCollider needs a SceneRoot with a SectionConfig on its object or above");
    }
    return root->SectionConfig->SectionName();
}

// subFolder is joined straight onto the base path, so a separator before it has to come from
// GeneratedAssetBasePath. For sub-folder EdgeMeshes and a section named Cave the path ends in
// EdgeMeshes/Cave.asset. Converters under the same section name share their paths.
std::string Convert2Dto3DCollider::MeshAssetPath(std::string_view subFolder) const {
    return std::string(AssetUtils::AssetPaths::GeneratedAssetBasePath) + std::string(subFolder) + "/" + SectionName() +
           ".asset";
}

// The steps behind the frame wait run after this call has returned, so their exceptions don't
// reach the caller; those of the set-up check do.
void Convert2Dto3DCollider::StartConversion() {
    CheckSetUp();
    StartRoutine(ConversionRoutine());
}

void Convert2Dto3DCollider::ConvertNow() {
    CheckSetUp();
    Enable2DColliderStuff();
    RunAfterEnabling();
}

engine::Routine Convert2Dto3DCollider::ConversionRoutine() {
    Enable2DColliderStuff();
    co_await engine::NextFrame();
    RunAfterEnabling();
}

void Convert2Dto3DCollider::RunAfterEnabling() {
    Recalculate2DColliders();
    // The mesh has to be taken while the 2D side is still on. From here on the work uses _rawMesh,
    // so the composite can be emptied.
    ExtractRawMesh();
    Disable2DStuff();
    Remove2DColliderGeometry();
    PrepareSaveableFlatMesh();
    SaveMeshAsset(_saveableMesh, CollisionMeshPath());
    CreatedExtrudedMesh();
    PrepareSaveableExtrudedMesh();
    SaveMeshAsset(_saveableEdgeMesh, EdgeMeshPath());
    // Follows both saves, so an exception in an earlier step leaves the MeshCollider with the mesh
    // it had.
    AttachMeshTo3DCollider();
    MakePositionOffsetMatchParent();
    Info(" > Convert 2D Collider to 3D complete!");
    Info(".......................................");
}

// The section name is computed for its exception alone: a missing SceneRoot then shows up before
// the 2D side is enabled, not halfway through when the flat mesh is named.
void Convert2Dto3DCollider::CheckSetUp() const {
    const engine::TilemapCollider2D& collider = Collider2D();
    if (collider.GetGameObject().GetComponent<engine::Rigidbody2D>() == nullptr) {
        throw engine::MissingComponentException("The TilemapCollider's object needs a Rigidbody2D");
    }
    if (collider.GetGameObject().GetComponent<engine::CompositeCollider2D>() == nullptr) {
        throw engine::MissingComponentException("The TilemapCollider's object needs a CompositeCollider2D");
    }
    if (GetGameObject().GetComponent<engine::MeshCollider>() == nullptr) {
        throw engine::MissingComponentException("Convert2Dto3DCollider needs a MeshCollider on its object");
    }
    (void)SectionName();
}

engine::TilemapCollider2D& Convert2Dto3DCollider::Collider2D() const {
    engine::TilemapCollider2D* collider = TilemapCollider.Get();
    if (collider == nullptr) throw engine::MissingReferenceException("Convert2Dto3DCollider needs a TilemapCollider");
    return *collider;
}

void Convert2Dto3DCollider::Info(std::string_view message) const {
    if (EnableInfoDebugs) engine::Log::Info(std::string(message));
}

// Also fills the handles through which later steps reach the body and the composite. If this is
// skipped on a first run, ExtractRawMesh finds no composite and throws.
void Convert2Dto3DCollider::Enable2DColliderStuff() {
    Info("Finding and enabling 2D Colliders temporarily");
    engine::TilemapCollider2D& collider = Collider2D();
    _rb2D = collider.GetGameObject().GetComponent<engine::Rigidbody2D>();
    if (_rb2D.Get() != nullptr) _rb2D->simulated = true;
    _compCollider2D = collider.GetGameObject().GetComponent<engine::CompositeCollider2D>();
    collider.SetEnabled(true);
}

void Convert2Dto3DCollider::Recalculate2DColliders() {
    Info("Triggering manual recalculations");
    // Pending tile changes go into the tilemap collider before the composite merges its shapes;
    // the other order would build the outline from old tiles.
    Collider2D().ProcessTilemapChanges();
    if (_compCollider2D.Get() != nullptr) _compCollider2D->GenerateGeometry();
}

void Convert2Dto3DCollider::ExtractRawMesh() {
    Info("Creating raw mesh");
    // A missing composite and an empty outline both end as a null mesh and take the same failure
    // path.
    _rawMesh = _compCollider2D.Get() != nullptr ? _compCollider2D->CreateMesh(true, true) : nullptr;
    if (!_rawMesh) {
        // Nothing to bake: leave the 2D side as the scene had it, and save nothing.
        Disable2DStuff();
        Remove2DColliderGeometry();
        throw engine::InvalidOperationException("The composite collider made no geometry: no tile of the tilemap collides");
    }
    // Written onto the raw mesh before the flat and extruded meshes are made from it, so both
    // steps receive a mesh that already has UVs.
    _rawMesh->uv = Triangles::UVCreator::FlatXYMesh(_rawMesh.get());
}

void Convert2Dto3DCollider::Disable2DStuff() {
    Info("Disabling 2D colliders in scene");
    Collider2D().SetEnabled(false);
    if (_rb2D.Get() != nullptr) _rb2D->simulated = false;
}

// The clearing is indirect: the composite rebuilds while the tilemap collider is off and has no
// shapes to merge. Called before Disable2DStuff, this would rebuild the full outline instead.
void Convert2Dto3DCollider::Remove2DColliderGeometry() {
    Info("Regenerating 2D colliders as empty ");
    if (_compCollider2D.Get() != nullptr) _compCollider2D->GenerateGeometry();
}

void Convert2Dto3DCollider::PrepareSaveableFlatMesh() {
    Info("Preparing saveableMesh");
    _saveableMesh = Triangles::SaveableMesh(_rawMesh, SectionName()).Output();
}

void Convert2Dto3DCollider::SaveMeshAsset(const std::shared_ptr<engine::Mesh>& mesh, const std::string& path) {
    Info("Persisting saveableMesh to Assets");
    (void)Quintaro::PlatformAware::BuildSafeEditorTools::SaveOverExistingAsset(mesh, path);
}

void Convert2Dto3DCollider::CreatedExtrudedMesh() {
    Info("Creating EXTRUDED mesh");
    _edgeRawMesh = Triangles::MeshExtruder::ExtrudeFlatXYMesh(*_rawMesh, ExtrusionDepth);
}

// Takes the same name as the flat mesh; the sub-folder in EdgeMeshPath is what keeps the two
// assets apart.
void Convert2Dto3DCollider::PrepareSaveableExtrudedMesh() {
    Info("Preparing saveable EDGE Mesh");
    _saveableEdgeMesh = Triangles::SaveableMesh(_edgeRawMesh, SectionName()).Output();
}

// Looks the collider up again because CheckSetUp doesn't keep it, and in the routine a frame has
// passed since that check.
void Convert2Dto3DCollider::AttachMeshTo3DCollider() {
    Info("Assigning saveableMesh to 3D MeshCollider");
    _meshCollider = GetGameObject().GetComponent<engine::MeshCollider>();
    if (_meshCollider.Get() == nullptr) {
        throw engine::MissingComponentException("Convert2Dto3DCollider needs a MeshCollider on its object");
    }
    _meshCollider->SetSharedMesh(_saveableMesh);
}

// Cancels the parent's offset: under a parent at local (3, 2, 0) this object goes to (-3, -2, 0)
// and lands on the grandparent's origin, provided the parent is unrotated and unscaled. The
// position is assigned, not added, so a repeated bake gives the same result.
void Convert2Dto3DCollider::MakePositionOffsetMatchParent() {
    Info("Offsetting result to match the Parent");
    engine::Transform* parent = GetTransform().GetParent();
    _tParent = parent;
    // A root object has no parent offset to undo.
    if (parent != nullptr) GetTransform().SetLocalPosition(-parent->GetLocalPosition());
}

} // namespace Kestrane::Physics2D3D
