#pragma once
// Holds the mesh that the mesh renderer on the same object draws.
//   obj.AddComponent<engine::MeshFilter>().SharedMesh = std::make_shared<engine::Mesh>();
#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

class MeshFilter final : public Component {
public:
    std::shared_ptr<Mesh> SharedMesh;  // shared with templates' copies
};

} // namespace engine
