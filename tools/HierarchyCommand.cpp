// `build-hierarchy`: builds a tree with one of the game's hierarchy builders and reports what
// the builder's benchmark finds missing in it.
// `analyze-hierarchy`: builds a tree the same way, or loads a root object of a content scene,
// and writes the analyzer's outline or generated source of it to a file.
#include "engine/core/EnumNames.h"
#include "engine/core/Exceptions.h"
#include "engine/core/World.h"
#include "game/HierarchyBuilders/GooPileBuilder.h"
#include "game/HierarchyBuilders/HierarchyToolActions.h"
#include "library/Runtime/HierarchyAnalyzer/FormatterTypes.h"
#include "library/Runtime/HierarchyAnalyzer/Formatters/MindmapFormatter.h"
#include "library/Runtime/HierarchyAnalyzer/HierarchyAnalyzer.h"
#include "content/Content.h"
#include "tools/ToolCommand.h"

#include <iostream>
#include <memory>

namespace {

using namespace Kestrane::Tools;
using Kestrane::HierarchyBuilders::HierarchyToolActions;
namespace Analyzer = Quintaro::HierarchyAnalyzer;

struct BuildRequest {
    std::string Builder;
    bool ValidateBuilder = false; // validate the builder's own object instead of the built root
    int GooCount = -1;
};

struct AnalyzeRequest {
    std::string Builder;
    int Scene = -1;
    std::string Root;
    std::string Style;
    std::string Notes;
    bool NotesTemplate = false;
    std::string Out;
};

Quintaro::HierarchyBuilders::AbstractHierarchyBuilder& Build(const std::string& name, int gooCount) {
    engine::GameObject& holder = engine::CreateObject(name + " Builder");
    auto& builder = HierarchyToolActions::AddBuilder(holder, name);
    if (auto* goo = dynamic_cast<Kestrane::HierarchyBuilders::GooPileBuilder*>(&builder); goo && gooCount >= 0) {
        goo->GooCount = gooCount;
    }
    builder.BuildHierarchy();
    return builder;
}

const CommandRegistrar kBuild{
    "build-hierarchy", "Builds a tree with a hierarchy builder and validates it against the builder's benchmark",
    [](CLI::App& sub) -> RunFunction {
        auto request = std::make_shared<BuildRequest>();
        sub.add_option("builder", request->Builder, "Hero, SectionScene, GooPile or GlyphCaptureRig")
            ->required()
            ->check(CLI::IsMember(HierarchyToolActions::BuilderNames()));
        sub.add_flag("--validate-builder-object", request->ValidateBuilder,
                     "Validate the builder's own object (one level above the built root)");
        sub.add_option("--goo-count", request->GooCount, "Blobs of a goo pile")->check(CLI::NonNegativeNumber);
        return [request](const ToolContext&) {
            auto& builder = Build(request->Builder, request->GooCount);
            engine::GameObject* root = HierarchyToolActions::LastBuiltRoot(builder);
            builder.HierarchyToValidate = request->ValidateBuilder ? &builder.GetGameObject() : root;
            builder.ValidateHierarchy();
            std::cout << Analyzer::MindmapFormatter().Format(Analyzer::HierarchyAnalyzer::AnalyzeHierarchy(root));
            std::cout << HierarchyToolActions::DescribeValidation(builder);
            return kExitOk;
        };
    }};

const CommandRegistrar kAnalyze{
    "analyze-hierarchy", "Writes the hierarchy analyzer's outline or generated source of a built tree to a file",
    [](CLI::App& sub) -> RunFunction {
        auto request = std::make_shared<AnalyzeRequest>();
        auto* builderOption = sub.add_option("builder", request->Builder, "Hero, SectionScene, GooPile or GlyphCaptureRig")
                                  ->check(CLI::IsMember(HierarchyToolActions::BuilderNames()));
        auto* sceneOption = sub.add_option("--scene", request->Scene, "Analyse a root object of the scene with this build index")
                                ->check(CLI::NonNegativeNumber)
                                ->excludes(builderOption);
        sub.add_option("--root", request->Root, "Name of the scene's root object (needed when it has several)")
            ->needs(sceneOption);
        sub.add_option("--style", request->Style,
                       "MindmapText, ScriptCode, EngineTestCode, RebuildNodesCode or BuilderValidatorCode")
            ->required();
        sub.add_option("--notes", request->Notes, "Builder name, or test class and test names (one a line)");
        sub.add_flag("--notes-template", request->NotesTemplate, "Use the style's notes template as the notes");
        sub.add_option("--out", request->Out, "File to write")->required();
        return [request](const ToolContext&) {
            Analyzer::FormatterTypes style{};
            if (!engine::EnumTryParse(request->Style, style) || style == Analyzer::FormatterTypes::Invalid) {
                throw engine::ArgumentException("unknown --style \"" + request->Style + "\"");
            }
            std::string notes = request->NotesTemplate ? Analyzer::FormatterTypesExtensions::GetNotesInstructions(style)
                                                       : request->Notes;
            engine::GameObject* root = nullptr;
            if (request->Scene >= 0) {
                Kestrane::Content::RegisterContent();
                root = &HierarchyToolActions::LoadSceneRoot(request->Scene, request->Root);
            } else if (!request->Builder.empty()) {
                root = HierarchyToolActions::LastBuiltRoot(Build(request->Builder, -1));
            } else {
                throw engine::ArgumentException("name a builder or a --scene to analyse");
            }
            HierarchyToolActions::WriteAnalyzerOutput(*root, style, notes, request->Out);
            std::cout << request->Out << '\n';
            return kExitOk;
        };
    }};

} // namespace
