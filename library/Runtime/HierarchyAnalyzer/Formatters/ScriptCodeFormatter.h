#pragma once
// Object-building statements: each object created, set under its parent object, and given its
// components. Also the base of the benchmark, test-fixture and builder-class formatters. One
// formatter object serves one output: its buffer is never emptied.
#include "library/Runtime/HierarchyAnalyzer/Formatters/IHierarchyFormatter.h"

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace Quintaro::HierarchyAnalyzer {

class ScriptCodeFormatter : public IHierarchyFormatter {
public:
    static constexpr const char* INDENT = "\t";
    static constexpr const char* NEWLINE = "\n";

    using ObjectAction = std::function<void(SceneObjectNode&)>;
    using ComponentAction = std::function<void(ComponentNode&, const std::string& objectVariable)>;

    [[nodiscard]] std::string Format(const SceneObjectList& list) override;

    void AddLine(const std::string& line);
    // Letters and digits of the label behind "go" or "comp", its first character lower-cased.
    [[nodiscard]] static std::string GenVarName(const std::string& label, bool isObject);
    // Names every node, unless the first node already carries a name (then none is renamed).
    // Each name is declared once in generated source, so a repeated name, a reserved word or a
    // name in `ReservedNames` gets a suffix.
    void EstablishVariableNames();
    void IterateOverNodes(const ObjectAction& goNodeAction, const ComponentAction& compNodeAction);

protected:
    // Names the generated code declares itself; no node variable may take them.
    [[nodiscard]] virtual std::set<std::string> ReservedNames() const { return {}; }
    // The variable of each object's parent object (by level, in list order), empty for the root
    // and for an object without a node one level above it.
    [[nodiscard]] std::vector<std::string> ParentVariables() const;
    // The component's type in generated source: its qualified name when the analysis gave one.
    [[nodiscard]] static std::string TypeOf(const ComponentNode& component);
    // The statement that sets `child` under `parent`, keeping local position, rotation and scale.
    [[nodiscard]] static std::string ParentLine(const std::string& child, const std::string& parent);

    const SceneObjectList* _goList = nullptr;
    std::ostringstream m_output;
};

} // namespace Quintaro::HierarchyAnalyzer
