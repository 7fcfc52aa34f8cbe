/*
 * Assembles the text of a generated test fixture. The tops of the class and of a method leave
 * their braces open, so each needs its matching bottom, while EmptyEngineTest returns a complete
 * method.
 */
#include "library/Runtime/HierarchyAnalyzer/Formatters/CodeSnippets.h"

#include "library/Runtime/HierarchyAnalyzer/Formatters/EngineApiTokens.h"

namespace Quintaro::HierarchyAnalyzer {

using namespace EngineApiTokens;

std::string CodeSnippets::UnitTest_TopOfOuterTemplate(const std::string& testClassPrefix) {
    // The prefix "Door" gives class DoorTests, which is also the template argument of its own
    // base; an empty prefix gives plain Tests.
    const std::string name = testClassPrefix + "Tests";
    return std::string(TestFrameworkImport) + "\n" + CollectionsImport + "\n" + EngineImport + "\n" +
           EngineTestToolsImport + "\n\nnamespace Quintaro::Tests {\n\tclass " + name + " : public " + FixtureBase + "<" +
           name + ">\n\t{";
}

// A test's attribute line registers it; the set-up's and tear-down's name their step.
std::string CodeSnippets::EngineTest_TopOfMethod(const std::string& attribute, const std::string& methodName) {
    std::string line;
    if (attribute == SetUpAttribute) {
        line = SetUpAttributeLine;
    } else if (attribute == TearDownAttribute) {
        line = TearDownAttributeLine;
    } else {
        line = attribute + "(" + methodName + ")";
    }
    // Only set-up and tear-down replace a step of the base class; a test method is new in the
    // fixture, where override would not compile.
    const bool overridesBase = attribute == SetUpAttribute || attribute == TearDownAttribute;
    return line + "\n" + RoutineReturnType + " " + methodName + "()" + (overridesBase ? " override" : "") + "\n{";
}

std::string CodeSnippets::EngineTest_TopOfMethod(const std::string& attribute) {
    return EngineTest_TopOfMethod(attribute, attribute);
}

std::string CodeSnippets::EmptyEngineTest(const std::string& testName, const std::string& rootVariable) {
    // NotImplementedOpen leaves a call open, which the root variable and the bracket after it
    // complete.
    return EngineTest_TopOfMethod(TestAttribute, testName) + "\n" + NotImplementedOpen + rootVariable + ");\n" +
           YieldLine + "\n}\n";
}

std::string CodeSnippets::EngineTest_BottomOfMethod() {
    return std::string(YieldLine) + "\n}\n";
}

std::string CodeSnippets::UnitTest_BottomOfOuterTemplate() {
    // Closes the class first, then the namespace, both opened by UnitTest_TopOfOuterTemplate.
    return "\t};\n}";
}

} // namespace Quintaro::HierarchyAnalyzer
