#include "library/Runtime/HierarchyAnalyzer/Formatters/BuilderValidatorCode.h"

#include "library/Runtime/HierarchyAnalyzer/Formatters/EngineApiTokens.h"
#include "library/Runtime/HierarchyAnalyzer/Formatters/RebuildNodesCode.h"

namespace Quintaro::HierarchyAnalyzer {

using namespace EngineApiTokens;

std::string BuilderValidatorCode::TemplateClassHeader() const {
    // A struct inherits and declares publicly, as the class of the original layout does.
    return std::string(EngineImport) + "\nusing namespace Quintaro::HierarchyBuilders;\n\nnamespace Quintaro::Generators\n{\n\tstruct " +
           _nameOfThing + "Builder : AbstractHierarchyBuilder\n{\n";
}

std::string BuilderValidatorCode::Format(const SceneObjectList& list) {
    _goList = &list;
    _nameOfThing = list.NotesToInclude;
    EstablishVariableNames();
    AddLine(TemplateClassHeader());
    CreateBuilderMethod();
    CreateValidatorMethod();
    AddLine(TemplateClassFooter);
    return m_output.str();
}

void BuilderValidatorCode::CreateBuilderMethod() {
    AddLine("\tvoid BuildHierarchy() override");
    AddLine("\t{");
    m_output << ScriptCodeFormatter().Format(*_goList);
    AddLine("");
    m_output << RenameRootGOAndParentIt();
    AddLine("");
    AddLine("}");
    AddLine("");
}

void BuilderValidatorCode::CreateValidatorMethod() {
    m_output << RebuildNodesCode().Format(*_goList);
    AddLine("");
}

std::string BuilderValidatorCode::RenameRootGOAndParentIt() const {
    if (_goList == nullptr || _goList->Empty()) return "";
    const std::string& root = (*_goList)[0]->FormatterTempString;
    return root + RenameOpen + "\"Freshly Built " + _nameOfThing + " #{0}\", _buildNumber++));" + NEWLINE + root +
           ParentToBuilder + NEWLINE;
}

} // namespace Quintaro::HierarchyAnalyzer
