#pragma once
// Placed on an object, writes an outline or source text of the tree under it into Output in the
// chosen style. No lifecycle steps: the authoring tools call CreateOutput / UpdateNotesField.
#include "engine/core/Component.h"
#include "library/Runtime/HierarchyAnalyzer/FormatterTypes.h"

#include <string>

namespace Quintaro::HierarchyAnalyzer {

class AnalyzerComponent : public engine::Behaviour {
public:
    std::string NotesToInclude;                          // builder name, or test class and test names
    FormatterTypes OutputStyle = FormatterTypes::Invalid;
    std::string Output;                                  // the last generated text

    void CreateOutput() { Output = GenerateOutput(); }
    void UpdateNotesField() { NotesToInclude = FormatterTypesExtensions::GetNotesInstructions(OutputStyle); }
    [[nodiscard]] std::string GenerateOutput() const;
};

} // namespace Quintaro::HierarchyAnalyzer
