// `light-probes`: lays out TheProbulator's two-layer probe grid and saves it as a grid asset
// under Assets/__SectionMetadata/_Generated/.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/Photons/LightProbeGridAsset.h"
#include "game/Photons/TheProbulator.h"
#include "tools/ToolCommand.h"

#include <iostream>
#include <memory>

namespace {

using namespace Kestrane::Tools;

// One object serves as both option storage and defaults: parsing overwrites fields of Settings in
// place, and any option left out keeps its initial value.
struct ProbeRequest {
    Kestrane::Photons::TheProbulator Settings;
    std::string AssetName = "LightProbes";
};

// With no WorldSystems argument the entry gets All, so main adds the engine systems before the run
// function creates its object.
const CommandRegistrar kLightProbes{
    "light-probes", "Lays out a two-layer light-probe grid and saves it (Assets/__SectionMetadata/_Generated/)",
    [](CLI::App& sub) -> RunFunction {
        // Parsing writes through references to these fields after this setup function has
        // returned. The run function's captured copy of the pointer keeps them alive until then.
        auto request = std::make_shared<ProbeRequest>();
        auto& s = request->Settings;
        // capture_default_str copies the field's value into the help text at this moment, so
        // defaults must be in place before the options are added. The check makes 1 or 1001 a
        // command-line error, exit code 2.
        sub.add_option("--count-x", s.ProbeCountX, "Probes along x (2 to 1000)")->capture_default_str()->check(WholeNumber(2, 1000));
        sub.add_option("--count-y", s.ProbeCountY, "Probes along y (2 to 1000)")->capture_default_str()->check(WholeNumber(2, 1000));
        sub.add_option("--min", s.Min, "First x and y")->capture_default_str();
        sub.add_option("--max", s.Max, "Last x and y")->capture_default_str();
        sub.add_option("--base-z", s.BaseZ, "z of the first layer")->capture_default_str();
        sub.add_option("--outer-z", s.OuterZ, "z of the second layer")->capture_default_str();
        sub.add_option("--name", request->AssetName, "Asset file name without .json")->capture_default_str();
        return [request](const ToolContext&) {
            engine::GameObject& holder = engine::CreateObject("TheProbulator");
            auto& tool = holder.AddComponent<Kestrane::Photons::TheProbulator>(request->Settings);
            const auto positions = tool.CreateLightProbeGroup();
            // The extension is always appended: the default name ends up as LightProbes.json.
            std::cout << Kestrane::Photons::LightProbeGridAsset::Save(
                             positions, std::string(Kestrane::Photons::LightProbeGridAsset::GENERATED_FOLDER) +
                                            request->AssetName + ".json")
                      << '\n';
            return kExitOk;
        };
    }};

} // namespace
