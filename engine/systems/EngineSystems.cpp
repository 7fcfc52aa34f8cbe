/*
 * Sets the delivery function for contact messages, then adds the engine's systems to a world in
 * the fixed order of the header's table.
 */
#include "engine/systems/EngineSystems.h"

#include "engine/anim/TweenSystem.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/cameras/detail/CameraRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/physics/ContactMessages.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderScene.h"

namespace engine {

void AddEngineSystems(World& world, const EngineSystemSettings& settings) {
    GameObject::SetStepMessageDelivery(&DeliverContactMessage);
    // The order of these calls matters: moving one changes which system acts first within a phase,
    // such as input before audio at frame begin.
    world.AddSystem<InputSystem>();
    HttpClient::AddSystem(world);
    world.AddSystem<AudioSystem>(settings.Audio);
    world.AddSystem<PhysicsSystem>();
    world.AddSystem<TweenSystem>();
    world.AddSystem<detail::CameraRegistry>();
    world.AddSystem<RenderScene>();
    (void)RenderScene::Of(world);
}

} // namespace engine
