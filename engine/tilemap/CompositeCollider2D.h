#pragma once
// Authoring-time merge of the enabled, composite-using TilemapCollider2Ds on its object into
// one outline: closed polygon paths of the union of their cells (outer outlines counter-
// clockwise, holes clockwise), in the object's local units (one unit per cell). Geometry is
// made only by GenerateGeometry, and CreateMesh exports it as a flat triangle mesh.
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/tilemap/CellOutlines.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Mesh;

class CompositeCollider2D final : public Component {
public:
    enum class GeometryType : int32_t { Outlines = 0, Polygons = 1 };
    enum class GenerationType : int32_t { Synchronous = 0, Manual = 1 };

    GeometryType geometryType = GeometryType::Outlines;
    GenerationType generationType = GenerationType::Synchronous;

    // Rebuilds the outline from the current cells of the collaborating tilemap colliders;
    // disabled ones, or ones not used by the composite, add nothing (so the outline may end up
    // empty).
    void GenerateGeometry();

    [[nodiscard]] int PathCount() const noexcept { return static_cast<int>(m_paths.size()); }
    // Throws IndexOutOfRangeException outside 0..PathCount()-1.
    [[nodiscard]] std::vector<Vector2> GetPath(int index) const;
    [[nodiscard]] int PointCount() const noexcept;
    // The merged cells as the last GenerateGeometry saw them.
    [[nodiscard]] const std::vector<Vector2Int>& Cells() const noexcept { return m_cells; }

    // The outline's area as a flat mesh in the XY plane (z = 0): two triangles per rectangle
    // of a row-merged cover, wound clockwise seen from -z (facing a camera looking along +z).
    // Points are placed with the Rigidbody2D's position and/or rotation when asked (a missing
    // body counts as the origin). Null when there is no geometry.
    [[nodiscard]] std::shared_ptr<Mesh> CreateMesh(bool useBodyPosition, bool useBodyRotation) const;

private:
    std::vector<Vector2Int> m_cells;
    std::vector<std::vector<Vector2Int>> m_paths;
};

} // namespace engine

ENGINE_ENUM_NAMES(engine::CompositeCollider2D::GeometryType, "GeometryType",
                  {engine::CompositeCollider2D::GeometryType::Outlines, "Outlines"},
                  {engine::CompositeCollider2D::GeometryType::Polygons, "Polygons"})
ENGINE_ENUM_NAMES(engine::CompositeCollider2D::GenerationType, "GenerationType",
                  {engine::CompositeCollider2D::GenerationType::Synchronous, "Synchronous"},
                  {engine::CompositeCollider2D::GenerationType::Manual, "Manual"})
