#include "library/Runtime/HierarchyAnalyzer/Formatters/CodeSnippets.h"

#include "library/Runtime/HierarchyAnalyzer/Formatters/EngineApiTokens.h"

namespace Quintaro::HierarchyAnalyzer {

using namespace EngineApiTokens;

std::string CodeSnippets::UnitTest_TopOfOuterTemplate(const std::string& testClassPrefix) {
    return std::string(TestFrameworkImport) + "\n" + CollectionsImport + "\n" + EngineImport + "\n" +
           EngineTestToolsImport + "\n\nnamespace Quintaro::Tests {\n\tclass " + testClassPrefix + "Tests\n\t{";
}

// C++ has no method attributes that a test runner reads; the attribute stays as a marker comment.
std::string CodeSnippets::EngineTest_TopOfMethod(const std::string& attribute, const std::string& methodName) {
    return "// [" + attribute + "]\npublic: " + RoutineReturnType + " " + methodName + "()\n{";
}

std::string CodeSnippets::EngineTest_TopOfMethod(const std::string& attribute) {
    return EngineTest_TopOfMethod(attribute, attribute);
}

std::string CodeSnippets::EmptyEngineTest(const std::string& testName) {
    return EngineTest_TopOfMethod(TestAttribute, testName) + "\n" + NotImplementedLine + "\n" + YieldLine + "\n}\n";
}

std::string CodeSnippets::EngineTest_BottomOfMethod() {
    return std::string(YieldLine) + "\n}\n";
}

std::string CodeSnippets::UnitTest_BottomOfOuterTemplate() {
    return "\t};\n}";
}

} // namespace Quintaro::HierarchyAnalyzer
