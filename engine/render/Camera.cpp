/*
 * Answers camera queries by searching the current world anew on each call, with nothing cached, so
 * switching or retagging a camera shows at once. Without a current world, Main gives null and
 * AllCameras an empty list.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Camera* Camera::Main() {
    World* world = World::CurrentOrNull();
    if (world == nullptr) return nullptr;
    for (Camera* camera : world->FindObjectsOfType<Camera>()) {
        if (camera->IsActiveAndEnabled() && camera->GetGameObject().GetTag() == MAIN_CAMERA_TAG) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras;
    World* world = World::CurrentOrNull();
    if (world == nullptr) return cameras;
    for (Camera* camera : world->FindObjectsOfType<Camera>()) {
        if (camera->IsActiveAndEnabled()) cameras.push_back(camera);
    }
    return cameras;
}

} // namespace engine
