#pragma once
// The authoring actions behind the hierarchy sub-commands of kestrane-tools: build a tree with
// one of the game's builders, validate it, and write the analyzer's output of it to a file.
#include "engine/core/GameObject.h"
#include "library/Runtime/HierarchyAnalyzer/FormatterTypes.h"
#include "library/Runtime/HierarchyBuilders/AbstractHierarchyBuilder.h"

#include <string>
#include <vector>

namespace Kestrane::HierarchyBuilders {

class HierarchyToolActions {
public:
    // "Hero", "SectionScene", "GooPile", "GlyphCaptureRig".
    [[nodiscard]] static std::vector<std::string> BuilderNames();
    // Adds the named builder to `holder`; throws ArgumentException for an unknown name.
    static Quintaro::HierarchyBuilders::AbstractHierarchyBuilder& AddBuilder(engine::GameObject& holder, const std::string& name);
    // The root of the tree the builder built last (its last child), or null before a build.
    [[nodiscard]] static engine::GameObject* LastBuiltRoot(const Quintaro::HierarchyBuilders::AbstractHierarchyBuilder& builder);
    // One line per missing node ("Label (Level)"), or "nothing missing".
    [[nodiscard]] static std::string DescribeValidation(const Quintaro::HierarchyBuilders::AbstractHierarchyBuilder& builder);
    // Builds the registered scene at once (components stay without lifecycle in authoring mode)
    // and returns its root object named `rootName`, or its only root when `rootName` is empty.
    // Throws ArgumentException for an unregistered scene, a missing root, or several roots and
    // no name.
    static engine::GameObject& LoadSceneRoot(int buildIndex, const std::string& rootName);
    // Puts an analyzer component on `root` (unless it has one), generates its output in `style`
    // and writes it to `path` ("-": the standard output); returns the text. Throws
    // InvalidOperationException when the file cannot be written (nothing is then changed).
    static std::string WriteAnalyzerOutput(engine::GameObject& root, Quintaro::HierarchyAnalyzer::FormatterTypes style,
                                           const std::string& notes, const std::string& path);
};

} // namespace Kestrane::HierarchyBuilders
