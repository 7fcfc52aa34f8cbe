#pragma once
// Fixed pieces of the generated test fixture.
#include <string>

namespace Quintaro::HierarchyAnalyzer {

class CodeSnippets {
public:
    static constexpr const char* INDENT = "\t";
    static constexpr const char* NEWLINE = "\n";

    // `testClassPrefix` must already be a valid name (or empty).
    [[nodiscard]] static std::string UnitTest_TopOfOuterTemplate(const std::string& testClassPrefix);
    [[nodiscard]] static std::string EngineTest_TopOfMethod(const std::string& attribute, const std::string& methodName);
    [[nodiscard]] static std::string EngineTest_TopOfMethod(const std::string& attribute);
    // `rootVariable` is the fixture's root object ("nullptr" for an empty tree).
    [[nodiscard]] static std::string EmptyEngineTest(const std::string& testName, const std::string& rootVariable);
    [[nodiscard]] static std::string EngineTest_BottomOfMethod();
    [[nodiscard]] static std::string UnitTest_BottomOfOuterTemplate();
};

} // namespace Quintaro::HierarchyAnalyzer
