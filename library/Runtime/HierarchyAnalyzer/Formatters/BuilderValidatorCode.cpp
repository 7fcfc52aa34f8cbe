#include "library/Runtime/HierarchyAnalyzer/Formatters/BuilderValidatorCode.h"

#include "library/Runtime/HierarchyAnalyzer/Formatters/CppText.h"
#include "library/Runtime/HierarchyAnalyzer/Formatters/EngineApiTokens.h"
#include "library/Runtime/HierarchyAnalyzer/Formatters/RebuildNodesCode.h"

namespace Quintaro::HierarchyAnalyzer {

using namespace EngineApiTokens;

std::string BuilderValidatorCode::ClassName() const {
    const std::string name = CppText::Identifier(_nameOfThing) + "Builder";
    return name == "AbstractHierarchyBuilder" ? name + "_" : name; // never its own base
}

std::string BuilderValidatorCode::TemplateClassHeader() const {
    // A struct inherits and declares publicly, as the class of the original layout does.
    return std::string(EngineImport) + "\nusing namespace Quintaro::HierarchyBuilders;\n\nnamespace Quintaro::Generators\n{\n\tstruct " +
           ClassName() + " : AbstractHierarchyBuilder\n{\n";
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
    // The root keeps the name it was analysed with, so the build passes its own benchmark;
    // the build is still counted.
    const auto& root = *(*_goList)[0];
    return root.FormatterTempString + RenameOpen + CppText::StringLiteral(root.Label) + "); _buildNumber++;" + NEWLINE +
           root.FormatterTempString + ParentToBuilder + NEWLINE;
}

} // namespace Quintaro::HierarchyAnalyzer
