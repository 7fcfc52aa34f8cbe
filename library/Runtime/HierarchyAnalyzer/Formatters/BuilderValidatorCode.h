#pragma once
// A whole builder class: BuildHierarchy creates the analysed objects and components side by
// side, names the root "Freshly Built <name> #<build number>" and parents it to the builder;
// GetBenchmarkHierarchy returns the analysed list.
#include "library/Runtime/HierarchyAnalyzer/Formatters/ScriptCodeFormatter.h"

namespace Quintaro::HierarchyAnalyzer {

class BuilderValidatorCode : public ScriptCodeFormatter {
public:
    std::string _nameOfThing;
    std::string TemplateClassFooter = "\t};\n}";

    [[nodiscard]] std::string TemplateClassHeader() const;
    [[nodiscard]] std::string Format(const SceneObjectList& list) override;
    void CreateBuilderMethod();
    void CreateValidatorMethod();
    // Empty for an empty list (there is no root to rename).
    [[nodiscard]] std::string RenameRootGOAndParentIt() const;
};

} // namespace Quintaro::HierarchyAnalyzer
