/*
 * Defines the output styles, with a fixed number and a printable name for each, and the lookup of
 * their notes templates.
 */
#pragma once
#include "engine/core/EnumNames.h"

#include <cstdint>
#include <string>

namespace Quintaro::HierarchyAnalyzer {

// The numbers are written out, so reordering the entries changes none of them. A new style also
// needs a case in AnalyzerComponent::GenerateOutput, or it yields the invalid-style message, and a
// row in the name table below.
enum class FormatterTypes : int32_t {
    Invalid = 0,
    MindmapText = 1,
    ScriptCode = 2,
    EngineTestCode = 3,
    RebuildNodesCode = 4,
    BuilderValidatorCode = 5,
};

class FormatterTypesExtensions {
public:
    // The notes template that the formatter of `type` reads.
    [[nodiscard]] static std::string GetNotesInstructions(FormatterTypes type);
};

} // namespace Quintaro::HierarchyAnalyzer

// Stands outside the namespace, hence the full names.
ENGINE_ENUM_NAMES(Quintaro::HierarchyAnalyzer::FormatterTypes, "FormatterTypes",
                  {Quintaro::HierarchyAnalyzer::FormatterTypes::Invalid, "Invalid"},
                  {Quintaro::HierarchyAnalyzer::FormatterTypes::MindmapText, "MindmapText"},
                  {Quintaro::HierarchyAnalyzer::FormatterTypes::ScriptCode, "ScriptCode"},
                  {Quintaro::HierarchyAnalyzer::FormatterTypes::EngineTestCode, "EngineTestCode"},
                  {Quintaro::HierarchyAnalyzer::FormatterTypes::RebuildNodesCode, "RebuildNodesCode"},
                  {Quintaro::HierarchyAnalyzer::FormatterTypes::BuilderValidatorCode, "BuilderValidatorCode"})
