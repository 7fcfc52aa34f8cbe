#pragma once
// Authoring-time bake of a wall tilemap's merged 2D outline into 3D collision: the outline as a
// flat XY mesh (saved under CollisionMeshes and put on this object's MeshCollider) and its side
// walls extruded along +z (saved under EdgeMeshes), both named after the section. Runs when the
// editor calls StartConversion (a routine that waits one frame after enabling the 2D side) or
// ConvertNow (the same steps without the wait, for the command-line tool).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/tilemap/CompositeCollider2D.h"
#include "engine/tilemap/Rigidbody2D.h"
#include "engine/tilemap/TilemapCollider2D.h"

#include <memory>
#include <string>
#include <string_view>

namespace Kestrane::Physics2D3D {

class Convert2Dto3DCollider : public engine::Behaviour {
public:
    engine::Handle<engine::TilemapCollider2D> TilemapCollider; // required
    float ExtrusionDepth = 0.5f;                               // edge walls' depth along +z, units
    bool EnableInfoDebugs = true;                              // log each step at information level

    // From the SectionConfig of the nearest SceneRoot on this object or above. Throws
    // MissingReferenceException when there is none.
    [[nodiscard]] std::string SectionName() const;
    [[nodiscard]] std::string CollisionMeshPath() const { return MeshAssetPath("CollisionMeshes"); }
    [[nodiscard]] std::string EdgeMeshPath() const { return MeshAssetPath("EdgeMeshes"); }
    [[nodiscard]] std::string MeshAssetPath(std::string_view subFolder) const;

    // Editor entry points. Both first check the set-up (the tilemap collider, its 2D body and
    // composite, this object's MeshCollider, the section) and throw before changing anything.
    void StartConversion();
    void ConvertNow();

    // Left empty on purpose: the bake does not write into the section asset.
    void AssignCollisionMeshToConfig() {}
    void AssignEdgeMeshToConfig() {}

    // The steps, in the order the conversion runs them.
    void Enable2DColliderStuff();
    void Recalculate2DColliders();
    // Throws InvalidOperationException when the outline is empty (no colliding tile), after
    // putting the 2D side back as it was.
    void ExtractRawMesh();
    void Disable2DStuff();
    void Remove2DColliderGeometry();
    void PrepareSaveableFlatMesh();
    void SaveMeshAsset(const std::shared_ptr<engine::Mesh>& mesh, const std::string& path);
    void CreatedExtrudedMesh();
    void PrepareSaveableExtrudedMesh();
    void AttachMeshTo3DCollider();
    void MakePositionOffsetMatchParent();

    // The last run's meshes.
    [[nodiscard]] const std::shared_ptr<engine::Mesh>& RawMesh() const noexcept { return _rawMesh; }
    [[nodiscard]] const std::shared_ptr<engine::Mesh>& SaveableFlatMesh() const noexcept { return _saveableMesh; }
    [[nodiscard]] const std::shared_ptr<engine::Mesh>& EdgeRawMesh() const noexcept { return _edgeRawMesh; }
    [[nodiscard]] const std::shared_ptr<engine::Mesh>& SaveableEdgeMesh() const noexcept { return _saveableEdgeMesh; }

private:
    engine::Routine ConversionRoutine();
    void CheckSetUp() const;
    void RunAfterEnabling();
    void Info(std::string_view message) const;
    engine::TilemapCollider2D& Collider2D() const;

    engine::Handle<engine::Rigidbody2D> _rb2D;
    engine::Handle<engine::CompositeCollider2D> _compCollider2D;
    std::shared_ptr<engine::Mesh> _rawMesh;
    std::shared_ptr<engine::Mesh> _saveableMesh;
    std::shared_ptr<engine::Mesh> _edgeRawMesh;
    std::shared_ptr<engine::Mesh> _saveableEdgeMesh;
    engine::Handle<engine::MeshCollider> _meshCollider;
    engine::Handle<engine::Transform> _tParent;
};

} // namespace Kestrane::Physics2D3D
