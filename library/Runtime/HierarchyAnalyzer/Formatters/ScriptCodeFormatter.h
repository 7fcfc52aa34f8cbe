#pragma once
// Object-building statements: each object and component created side by side (no parenting).
// Also the base of the benchmark, test-fixture and builder-class formatters. One formatter
// object serves one output: its buffer is never emptied.
#include "library/Runtime/HierarchyAnalyzer/Formatters/IHierarchyFormatter.h"

#include <functional>
#include <sstream>
#include <string>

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
    void EstablishVariableNames();
    void IterateOverNodes(const ObjectAction& goNodeAction, const ComponentAction& compNodeAction);

protected:
    const SceneObjectList* _goList = nullptr;
    std::ostringstream m_output;
};

} // namespace Quintaro::HierarchyAnalyzer
