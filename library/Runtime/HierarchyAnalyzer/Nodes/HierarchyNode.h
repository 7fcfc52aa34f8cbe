#pragma once
// One node of an analysed object tree: an object or one of its components, with its depth.
// Labels of benchmark nodes may start or end with the wildcard "*".
#include <cstdint>
#include <string>

namespace Quintaro::HierarchyAnalyzer {

class HierarchyNode {
public:
    static constexpr const char* WILDCARD_MARKER = "*";

    std::string Label;               // object name, or the component's short type name
    std::string FormatterTempString; // variable name a formatter attached (stays after formatting)
    int32_t Level = 0;               // 0 for the analysed root; a component is its object's level + 1

    HierarchyNode() = default;
    HierarchyNode(const HierarchyNode&) = default;
    HierarchyNode& operator=(const HierarchyNode&) = default;
    virtual ~HierarchyNode() = default;

    // Wildcard label match and equal levels. The two node kinds do not compare with each other:
    // a subclass given the other kind throws std::bad_cast.
    [[nodiscard]] virtual bool Equals(const HierarchyNode& other) const;
    // Label hash plus Level; wildcard-equal nodes may hash differently.
    [[nodiscard]] virtual int32_t GetHashCode() const;
    // "Label (Level)".
    [[nodiscard]] virtual std::string ToString() const;

    [[nodiscard]] static bool LabelsAreEqual(const std::string& label1, const std::string& label2);
    [[nodiscard]] static bool LabelsAreEqualInternal(const std::string& label1, const std::string& label2);
};

} // namespace Quintaro::HierarchyAnalyzer
