#pragma once
// The phase table: the engine's systems, made up front in the order their hooks run in a frame.
// The application, the authoring tools and the test harness make a world's systems here, so which
// system begins a frame first never depends on what the content touched first.
//
//   system       begin frame          physics step   after frame   after late frame   render
//   input        sample the device
//   http         advance transfers
//   audio        advance, read back                                 push changes
//   physics                           simulate, notify
//   tweens                                           advance
//   cameras      (keeps the live virtual cameras and brains; no hook)
//   render scene                                     particles                         render step
#include "engine/audio/AudioSystem.h"

namespace engine {

class World;

struct EngineSystemSettings {
    AudioBackendKind Audio = AudioBackendKind::Headless;
};

void AddEngineSystems(World& world, const EngineSystemSettings& settings = {});

} // namespace engine
