#pragma once
// A sprite: a rectangle of a texture with a pivot and a scale (pixels per unit), and its
// geometry (a quad) in the sprite's own units relative to the pivot.
//   auto sprite = engine::Sprite::Create(texture, {0, 0, 64, 64}, {0, 0}, 64.0f);
//   sprite->Vertices()   // (0,0) (1,0) (0,1) (1,1) for that bottom-left pivot
#include "engine/math/Vector2.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture2D.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Sprite {
public:
    std::string name;

    // `pivot` is normalised (0..1 of the rect; (0.5, 0.5) the centre); `pixelsPerUnit` > 0.
    // Throws ArgumentNullException without a texture, ArgumentException for a rect outside the
    // texture or a pixels-per-unit of 0 or less.
    [[nodiscard]] static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                                        const Vector2& pivot, float pixelsPerUnit = 100.0f);

    [[nodiscard]] const std::shared_ptr<Texture2D>& GetTexture() const noexcept { return m_texture; }
    [[nodiscard]] const Rect& GetRect() const noexcept { return m_rect; }
    // Pivot in pixels from the rect's bottom-left corner.
    [[nodiscard]] Vector2 Pivot() const noexcept { return m_pivotPixels; }
    [[nodiscard]] float PixelsPerUnit() const noexcept { return m_pixelsPerUnit; }

    // Geometry: four corners (bottom-left, bottom-right, top-left, top-right), two triangles.
    [[nodiscard]] const std::vector<Vector2>& Vertices() const noexcept { return m_vertices; }
    [[nodiscard]] const std::vector<uint16_t>& Triangles() const noexcept { return m_triangles; }
    [[nodiscard]] const std::vector<Vector2>& UV() const noexcept { return m_uv; }

private:
    std::shared_ptr<Texture2D> m_texture;
    Rect m_rect;
    Vector2 m_pivotPixels;
    float m_pixelsPerUnit = 100.0f;
    std::vector<Vector2> m_vertices;
    std::vector<uint16_t> m_triangles;
    std::vector<Vector2> m_uv;
};

} // namespace engine
