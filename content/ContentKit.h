#pragma once
// Repeated pieces of the title and main scenes: drawn boxes, the camera with its screen wipe in
// front of it, and small content behaviours the scenes need.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "library/Runtime/DideroVezUra/MoodConfig.h"

#include <memory>
#include <string>

namespace engine {
class Material;
class Texture2D;
class Mesh;
} // namespace engine

namespace Kestrane::Content {

// The unit cube centred on its origin (shared; never modified).
[[nodiscard]] std::shared_ptr<engine::Mesh> UnitCube();
// A flat material of that colour ("_Color" and "_BaseColor").
// A lit material of one colour over the shared sandstone grain.
[[nodiscard]] std::shared_ptr<engine::Material> FlatColour(const engine::Color& c);
// The grain every surface of the content is painted over: soft light and dark patches and a few
// pits, so lit faces show their depth and texture.
[[nodiscard]] std::shared_ptr<engine::Texture2D> SurfaceGrain();

// A drawn box of `size` at local `at` under `parent` (a scene root when parent is null).
engine::GameObject& DrawnBox(engine::Transform* parent, const std::string& name, const engine::Vector3& at,
                             const engine::Vector3& size, const engine::Color& colour);

// The scene's camera ("Main Camera", tagged main) at `at` looking along +z, with the sliding-rows
// wipe just in front of it.
engine::GameObject& MainCamera(const engine::Vector3& at);

// Puts a mood on when its scene starts (the title's music).
class PutMoodOnStart : public engine::Behaviour {
public:
    Quintaro::DideroVezUra::MoodConfig Mood;
    void OnFirstFrame() override;
};


} // namespace Kestrane::Content
