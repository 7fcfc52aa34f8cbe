/*
 * Maps a pixel to the -1..1 range on both axes, scales it to the camera's view and rotates the
 * result into world space. The projection decides what varies across the screen: the origin alone
 * for orthographic, origin and direction for perspective.
 */
#include "game/Interactions/PointerRay.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace Kestrane::Interactions {

PointerRay PointerRay::FromScreenPoint(const engine::Camera& camera, const engine::Vector3& screenPixels, int screenWidth,
                                       int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) throw engine::ArgumentException("The screen has no area.");
    const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    // -1..1 across the screen.
    const float nx = screenPixels.x / static_cast<float>(screenWidth) * 2.0f - 1.0f;
    // On a screen 1080 pixels high, y = 270 gives -0.5, halfway from the centre to the bottom
    // edge.
    const float ny = screenPixels.y / static_cast<float>(screenHeight) * 2.0f - 1.0f;
    const engine::Transform& view = camera.GetTransform();

    if (camera.Orthographic) {
        const float halfHeight = camera.OrthographicSize;
        const engine::Vector3 local{nx * halfHeight * aspect, ny * halfHeight, camera.NearClipPlane};
        return PointerRay{view.GetPosition() + view.GetRotation() * local, view.Forward().Normalized()};
    }
    const float tanHalf = engine::Mathf::Tan(camera.FieldOfView * 0.5f * engine::Mathf::Deg2Rad);
    // A point one unit ahead of the eye. Only x takes the aspect, so FieldOfView is the vertical
    // angle: 60 degrees gives a tanHalf of about 0.577.
    const engine::Vector3 throughNear{nx * tanHalf * aspect, ny * tanHalf, 1.0f};
    const engine::Vector3 direction = (view.GetRotation() * throughNear).Normalized();
    // Uses the vector before normalising, because its z of 1 times NearClipPlane lands exactly on
    // the near plane; the unit direction would fall short of it away from the centre.
    const engine::Vector3 origin = view.GetPosition() + view.GetRotation() * (throughNear * camera.NearClipPlane);
    return PointerRay{origin, direction};
}

} // namespace Kestrane::Interactions
