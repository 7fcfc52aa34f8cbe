// `bake-colliders`: bakes the wall tilemaps of a section scene into collision and edge meshes
// under "Assets/__SectionMetadata/_Generated/".
#include "content/Content.h"
#include "engine/scene/Scene.h"
#include "game/Physics2D3D/SectionColliderBake.h"
#include "tools/ToolCommand.h"

#include <iostream>
#include <memory>

namespace {

struct Options {
    int scene = -1;
    bool generateMazes = false;
};

const Kestrane::Tools::CommandRegistrar kRegistrar{
    "bake-colliders", "Bakes a section scene's 2D tilemap colliders into 3D collision and edge meshes",
    [](CLI::App& sub) -> Kestrane::Tools::RunFunction {
        // Parsing fills the fields after this set-up function has returned, so the options live on
        // the heap and the returned function shares their ownership. A local Options would leave
        // the bound references dangling.
        auto options = std::make_shared<Options>();
        sub.add_option("--scene", options->scene, "Build index of the section scene")->required()->check(Kestrane::Tools::WholeNumber(0, 10000));
        sub.add_flag("--generate-mazes", options->generateMazes, "Carve new mazes into the scene's maze tilemaps first");
        return [options](const Kestrane::Tools::ToolContext&) {
            // The bake looks the scene up by build index, so the content has to be registered
            // first; an index that is already registered skips this.
            if (!engine::SceneManager::IsRegistered(options->scene)) Kestrane::Content::RegisterContent();
            const auto result = Kestrane::Physics2D3D::BakeSectionColliders(options->scene, options->generateMazes);
            // Printed whenever mazes were asked for, so a scene where none were carved reports 0.
            if (options->generateMazes) std::cout << "Generated " << result.MazesGenerated << " maze(s)\n";
            for (const std::string& path : result.SavedAssets) std::cout << "Saved " << path << '\n';
            return Kestrane::Tools::kExitOk;
        };
    }};

} // namespace
