#include "library/Runtime/HierarchyAnalyzer/Nodes/HierarchyNode.h"

#include "engine/core/Format.h"

namespace Quintaro::HierarchyAnalyzer {

namespace {

// A hash that is the same on every run (std::hash is not required to be).
uint32_t StableHash(const std::string& text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h = (h ^ c) * 16777619u;
    }
    return h;
}

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool StartsWith(const std::string& text, const std::string& head) {
    return text.size() >= head.size() && text.compare(0, head.size(), head) == 0;
}

} // namespace

bool HierarchyNode::Equals(const HierarchyNode& other) const {
    return LabelsAreEqual(Label, other.Label) && Level == other.Level;
}

int32_t HierarchyNode::GetHashCode() const {
    return static_cast<int32_t>(StableHash(Label) + static_cast<uint32_t>(Level));
}

std::string HierarchyNode::ToString() const {
    return engine::Format("{0} ({1})", Label, Level);
}

bool HierarchyNode::LabelsAreEqual(const std::string& label1, const std::string& label2) {
    return LabelsAreEqualInternal(label1, label2) || LabelsAreEqualInternal(label2, label1);
}

bool HierarchyNode::LabelsAreEqualInternal(const std::string& a, const std::string& b) {
    if (a == b) return true;
    if (a.empty() || b.empty()) return false;
    const std::string marker = WILDCARD_MARKER;
    // Only the one marker at the start (or the end) is a wildcard; any other "*" is literal.
    if (StartsWith(a, marker)) return EndsWith(b, a.substr(marker.size()));
    if (EndsWith(a, marker)) return StartsWith(b, a.substr(0, a.size() - marker.size()));
    return false;
}

} // namespace Quintaro::HierarchyAnalyzer
