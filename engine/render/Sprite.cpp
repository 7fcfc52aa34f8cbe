/*
 * Builds a sprite from a texture rectangle in one call: it checks the input, then derives a quad
 * around the pivot and matching texture coordinates. All checks come before the sprite is made, so
 * a bad argument throws and leaves nothing half built. Vertices and coordinates share one corner
 * order, which the triangle indices rely on.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot,
                                       float pixelsPerUnit) {
    if (!texture) throw ArgumentNullException("Sprite::Create: texture is null.");
    if (pixelsPerUnit <= 0.0f) throw ArgumentException(Format("Sprite::Create: pixels per unit {0} is not positive.", pixelsPerUnit));
    // A rect that ends exactly on the texture's edge is accepted.
    if (rect.x < 0.0f || rect.y < 0.0f || rect.width <= 0.0f || rect.height <= 0.0f ||
        rect.XMax() > static_cast<float>(texture->Width()) || rect.YMax() > static_cast<float>(texture->Height())) {
        throw ArgumentException(Format("Sprite::Create: rect ({0}, {1}, {2}, {3}) is not inside the {4} x {5} texture.",
                                       rect.x, rect.y, rect.width, rect.height, texture->Width(), texture->Height()));
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = texture->name;
    sprite->m_rect = rect;
    sprite->m_pivotPixels = Vector2(pivot.x * rect.width, pivot.y * rect.height);
    sprite->m_pixelsPerUnit = pixelsPerUnit;
    // The pivot becomes the origin. A 64 x 32 rect with pivot (0.5, 0.5) at 32 pixels per unit
    // spans -1 to 1 across and -0.5 to 0.5 up.
    const float left = -sprite->m_pivotPixels.x / pixelsPerUnit;
    const float bottom = -sprite->m_pivotPixels.y / pixelsPerUnit;
    const float right = left + rect.width / pixelsPerUnit;
    const float top = bottom + rect.height / pixelsPerUnit;
    sprite->m_vertices = {{left, bottom}, {right, bottom}, {left, top}, {right, top}};
    // Both triangles run clockwise with y up.
    sprite->m_triangles = {0, 2, 1, 2, 3, 1};
    const float tw = static_cast<float>(texture->Width());
    const float th = static_cast<float>(texture->Height());
    // In a 256 pixel wide texture, a rect at x 64 with width 64 gives u from 0.25 to 0.5.
    const float u0 = rect.x / tw, u1 = rect.XMax() / tw, v0 = rect.y / th, v1 = rect.YMax() / th;
    sprite->m_uv = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
    sprite->m_texture = std::move(texture);
    return sprite;
}

} // namespace engine
