#pragma once
// A test fixture: fields for every object and component, a set-up that creates them, a
// tear-down that destroys them, and one empty test per name in the notes.
#include "library/Runtime/HierarchyAnalyzer/Formatters/ScriptCodeFormatter.h"

namespace Quintaro::HierarchyAnalyzer {

class EngineTestCodeFormatter : public ScriptCodeFormatter {
public:
    [[nodiscard]] std::string Format(const SceneObjectList& list) override;
    void GenerateFieldDeclarations();
    void GenerateSetupMethod();
    void GenerateTeardownMethod();
};

} // namespace Quintaro::HierarchyAnalyzer
