#pragma once
// A whole builder class: BuildHierarchy rebuilds the analysed tree (objects, parents,
// components and the root's own name), counts the build and parents the root to the builder;
// GetBenchmarkHierarchy returns the analysed list, so the builder's validation of its own
// build finds nothing missing.
#include "library/Runtime/HierarchyAnalyzer/Formatters/ScriptCodeFormatter.h"

namespace Quintaro::HierarchyAnalyzer {

class BuilderValidatorCode : public ScriptCodeFormatter {
public:
    std::string _nameOfThing;
    std::string TemplateClassFooter = "\t};\n}";

    // The class name: the notes made a valid name, followed by "Builder".
    [[nodiscard]] std::string ClassName() const;
    [[nodiscard]] std::string TemplateClassHeader() const;
    [[nodiscard]] std::string Format(const SceneObjectList& list) override;
    void CreateBuilderMethod();
    void CreateValidatorMethod();
    // Empty for an empty list (there is no root to rename).
    [[nodiscard]] std::string RenameRootGOAndParentIt() const;
};

} // namespace Quintaro::HierarchyAnalyzer
