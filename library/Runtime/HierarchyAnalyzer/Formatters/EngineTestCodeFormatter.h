#pragma once
// A GoogleTest fixture: fields for every object and component, a set-up that builds the tree,
// a tear-down that destroys it, the analysed tree as its benchmark, and one test per name in
// the notes, each of which starts by checking the fixture's tree against that benchmark.
#include "library/Runtime/HierarchyAnalyzer/Formatters/ScriptCodeFormatter.h"

#include <vector>

namespace Quintaro::HierarchyAnalyzer {

class EngineTestCodeFormatter : public ScriptCodeFormatter {
public:
    [[nodiscard]] std::string Format(const SceneObjectList& list) override;
    void GenerateFieldDeclarations();
    void GenerateSetupMethod();
    void GenerateTeardownMethod();

    // The class prefix and the test names of the notes, made valid and distinct names (a test
    // never takes the name of a field or of the fixture's own members).
    [[nodiscard]] static std::string ClassPrefix(const std::string& notes);
    [[nodiscard]] std::vector<std::string> TestNames(const std::string& notes) const;

protected:
    [[nodiscard]] std::set<std::string> ReservedNames() const override;
};

} // namespace Quintaro::HierarchyAnalyzer
