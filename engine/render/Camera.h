#pragma once
// A camera's settings as plain state (drawing reads them later). The main camera is the first
// switched-on camera, in creation order, whose object is tagged "MainCamera".
#include "engine/core/Component.h"

#include <vector>

namespace engine {

class Camera final : public Component {
public:
    inline static const char* MAIN_CAMERA_TAG = "MainCamera";

    float FieldOfView = 60.0f;      // vertical, degrees
    bool Orthographic = false;
    float OrthographicSize = 5.0f;  // half the view height, world units
    float NearClipPlane = 0.3f;     // world units
    float FarClipPlane = 1000.0f;   // world units

    // The main camera of the current world, or null.
    [[nodiscard]] static Camera* Main();
    // Every switched-on camera of the current world, in creation order.
    [[nodiscard]] static std::vector<Camera*> AllCameras();
};

} // namespace engine
