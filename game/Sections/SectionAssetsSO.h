#pragma once
// A section's configuration asset: its scene, its extent in the placeholder's frame and the
// preview the placeholder shows while the scene is not loaded. Shared by reference
// (std::shared_ptr) between the placeholder, the scene root and the collider bake.
#include "engine/math/Bounds.h"
#include "game/Sections/SceneIndexes.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Material;
class Texture;
class Mesh;
} // namespace engine

namespace Kestrane::Sections {

class SectionAssetsSO {
public:
    // Where the editor offers to create one.
    static constexpr std::string_view MENU_NAME = "Kestrane/SectionAssets Config";
    static constexpr std::string_view DEFAULT_FILE_NAME = "SectionAssetsConfig_Blank";

    SceneIndexes SceneIndex = SceneIndexes::BootScene;
    // Centre (0, 0, 0), size (1, 1, 1).
    engine::Bounds SectionBounds{engine::Vector3::Zero(), engine::Vector3::One()};
    std::shared_ptr<engine::Material> PreviewDecalMaterial;
    // Kept for the content; nothing in the game reads these three.
    std::shared_ptr<engine::Texture> PlaceholderImage;
    std::shared_ptr<engine::Mesh> CollisionMesh;
    std::shared_ptr<engine::Mesh> EdgeMesh;

    // The enumerator name of SceneIndex ("ScarabChase"), or its decimal number when unnamed.
    [[nodiscard]] std::string SectionName() const { return engine::EnumName(SceneIndex); }
};

} // namespace Kestrane::Sections
