// `build-hierarchy`: builds a tree with one of the game's hierarchy builders and reports what
// the builder's benchmark finds missing in it (exit code 3 when anything is missing).
// `analyze-hierarchy`: builds a tree the same way, or loads a root object of a content scene,
// and writes the analyzer's outline or generated source of it to a file ("-": standard output).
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

constexpr int MAX_GOO_COUNT = 10000;
constexpr int MAX_SCENE_INDEX = 10000;

// The defaults stand for options that were not given; a GooCount of -1 leaves the builder's own
// count in place.
struct BuildRequest {
    std::string Builder;
    bool ValidateBuilder = false; // validate the builder's own object instead of the built root
    int GooCount = -1;
};

// Either Builder or Scene picks the tree: an empty Builder and a Scene of -1 mean not given.
struct AnalyzeRequest {
    std::string Builder;
    int Scene = -1;
    std::string Root;
    std::string Style;
    std::string Notes;
    bool NotesTemplate = false;
    std::string Out;
};

// Joins the names as "A, B, C": the separator goes before each name but the first.
std::string BuilderList() {
    std::string list;
    for (const auto& name : HierarchyToolActions::BuilderNames()) list += (list.empty() ? "" : ", ") + name;
    return list;
}

// The five styles, and a check that lists them.
const std::vector<Analyzer::FormatterTypes>& Styles() {
    using F = Analyzer::FormatterTypes;
    // The one list behind both the accepted names and the help text, so a style added here shows
    // up in both. Its order is the order shown.
    static const std::vector<F> styles = {F::MindmapText, F::ScriptCode, F::EngineTestCode, F::RebuildNodesCode,
                                          F::BuilderValidatorCode};
    return styles;
}

std::string StyleList() {
    std::string list;
    for (auto style : Styles()) list += (list.empty() ? "" : ", ") + std::string(engine::EnumName(style));
    return list;
}

// Makes a check that accepts only an exact, case-sensitive match. The lists are captured by value
// because the check runs during parsing, after the caller's temporaries are gone.
CLI::Validator OneOf(const std::vector<std::string>& names, const std::string& what, const std::string& list) {
    return CLI::Validator(
        [names, what, list](std::string& text) -> std::string {
            for (const auto& name : names) {
                // An empty string tells CLI11 that the value is valid; other text is the error it
                // reports.
                if (text == name) return {};
            }
            // The plural is made by adding "s", so `what` has to be a word that allows it: "style"
            // gives "the styles are: ".
            return "unknown " + what + " \"" + text + "\"; the " + what + "s are: " + list;
        },
        what);
}

std::vector<std::string> StyleNames() {
    std::vector<std::string> names;
    for (auto style : Styles()) names.emplace_back(engine::EnumName(style));
    return names;
}

// Puts the named builder on a new object called "<name> Builder" and runs it. A negative gooCount
// keeps the builder's own count.
Quintaro::HierarchyBuilders::AbstractHierarchyBuilder& Build(const std::string& name, int gooCount) {
    engine::GameObject& holder = engine::CreateObject(name + " Builder");
    auto& builder = HierarchyToolActions::AddBuilder(holder, name);
    // The cast gives null for other builders, which then ignore the count. It is set before
    // BuildHierarchy so that the build can use it; 0 is a real count and is passed on.
    if (auto* goo = dynamic_cast<Kestrane::HierarchyBuilders::GooPileBuilder*>(&builder); goo && gooCount >= 0) {
        goo->GooCount = gooCount;
    }
    builder.BuildHierarchy();
    return builder;
}

const CommandRegistrar kBuild{
    "build-hierarchy",
    "Builds a tree with a hierarchy builder and validates it against the builder's benchmark (exit code 3: nodes missing)",
    [](CLI::App& sub) -> RunFunction {
        // Shared with the returned function, since parsing writes to these fields after the set-up
        // has ended.
        auto request = std::make_shared<BuildRequest>();
        sub.add_option("builder", request->Builder, BuilderList())
            ->required()
            ->check(OneOf(HierarchyToolActions::BuilderNames(), "builder", BuilderList()));
        sub.add_flag("--validate-builder-object", request->ValidateBuilder,
                     "Validate the builder's own object (one level above the built root)");
        // The option is kept as well as its value, because the run function asks whether it was
        // given at all.
        auto* gooOption = sub.add_option("--goo-count", request->GooCount, "Blobs of a goo pile (GooPile only)")
                              ->check(WholeNumber(0, MAX_GOO_COUNT));
        return [request, gooOption](const ToolContext&) {
            // Tests the option's presence, not its value, so "--goo-count 0" with another builder
            // is refused too. This comes before anything is built.
            if (gooOption->count() > 0 && request->Builder != "GooPile") {
                throw UsageError("--goo-count applies only to the GooPile builder");
            }
            auto& builder = Build(request->Builder, request->GooCount);
            engine::GameObject* root = HierarchyToolActions::LastBuiltRoot(builder);
            // ValidateHierarchy works on this target, so it is chosen first. The outline below
            // shows the built root in both cases.
            builder.HierarchyToValidate = request->ValidateBuilder ? &builder.GetGameObject() : root;
            builder.ValidateHierarchy();
            std::cout << Analyzer::MindmapFormatter().Format(Analyzer::HierarchyAnalyzer::AnalyzeHierarchy(root));
            std::cout << HierarchyToolActions::DescribeValidation(builder);
            // The validation errors decide the exit code, after the outline and the report have
            // been printed.
            return builder.ValidationErrors.empty() ? kExitOk : kExitMissingNodes;
        };
    }};

const CommandRegistrar kAnalyze{
    "analyze-hierarchy", "Writes the hierarchy analyzer's outline or generated source of a built tree to a file",
    [](CLI::App& sub) -> RunFunction {
        auto request = std::make_shared<AnalyzeRequest>();
        // Not marked as required, because --scene can take its place; the run function refuses a
        // command line with neither.
        auto* builderOption = sub.add_option("builder", request->Builder, BuilderList())
                                  ->check(OneOf(HierarchyToolActions::BuilderNames(), "builder", BuilderList()));
        // Giving both a builder and --scene is an error at parsing, so the run function never has
        // to choose between them.
        auto* sceneOption = sub.add_option("--scene", request->Scene, "Analyse a root object of the scene with this build index")
                                ->check(WholeNumber(0, MAX_SCENE_INDEX))
                                ->excludes(builderOption);
        // Without --scene there is no scene to search, so --root alone is refused.
        sub.add_option("--root", request->Root, "Name of the scene's root object (needed when it has several)")
            ->needs(sceneOption);
        sub.add_option("--style", request->Style, StyleList())->required()->check(OneOf(StyleNames(), "style", StyleList()));
        auto* notesOption = sub.add_option("--notes", request->Notes,
                                           "Builder name (BuilderValidatorCode), or test class and test names one a line (EngineTestCode)");
        auto* templateOption = sub.add_flag("--notes-template", request->NotesTemplate, "Use the style's notes template as the notes")
                                   ->excludes(notesOption);
        sub.add_option("--out", request->Out, "File to write; - for standard output")->required();
        return [request, notesOption, templateOption](const ToolContext&) {
            Analyzer::FormatterTypes style{};
            // Turns the checked name into its enum value. Invalid is refused here as well, since
            // it is a name the enum itself may accept but no style to write.
            if (!engine::EnumTryParse(request->Style, style) || style == Analyzer::FormatterTypes::Invalid) {
                throw UsageError("unknown style \"" + request->Style + "\"; the styles are: " + StyleList());
            }
            // Only these two styles use notes. For the others, notes are refused rather than
            // silently dropped, even when --notes is an empty text, because the options' presence
            // is tested.
            const bool readsNotes =
                style == Analyzer::FormatterTypes::BuilderValidatorCode || style == Analyzer::FormatterTypes::EngineTestCode;
            if (!readsNotes && (notesOption->count() > 0 || templateOption->count() > 0)) {
                throw UsageError("the " + request->Style + " style takes no notes");
            }
            // The two sources exclude each other at parsing, so the template never overrides notes
            // the user typed. With neither, the notes are empty.
            std::string notes = request->NotesTemplate ? Analyzer::FormatterTypesExtensions::GetNotesInstructions(style)
                                                       : request->Notes;
            engine::GameObject* root = nullptr;
            // The range check lets only 0 and up through, so a negative value means --scene was
            // not given. Content is registered before the load, which needs the scene to be known.
            if (request->Scene >= 0) {
                Kestrane::Content::RegisterContent();
                root = &HierarchyToolActions::LoadSceneRoot(request->Scene, request->Root);
            } else if (!request->Builder.empty()) {
                // This command has no --goo-count, so -1 keeps the builder's own number.
                root = HierarchyToolActions::LastBuiltRoot(Build(request->Builder, -1));
            } else {
                throw UsageError("name a builder (" + BuilderList() + ") or a --scene to analyse");
            }
            HierarchyToolActions::WriteAnalyzerOutput(*root, style, notes, request->Out);
            // With "-" the result itself goes to standard output, and a path line would end up
            // mixed into it.
            if (request->Out != "-") std::cout << request->Out << '\n';
            return kExitOk;
        };
    }};

} // namespace
