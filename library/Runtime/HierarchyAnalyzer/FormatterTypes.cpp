/*
 * Supplies sample notes to overwrite for two styles and a notice for the rest.
 */
#include "library/Runtime/HierarchyAnalyzer/FormatterTypes.h"

#include "engine/core/Format.h"

namespace Quintaro::HierarchyAnalyzer {

std::string FormatterTypesExtensions::GetNotesInstructions(FormatterTypes type) {
    switch (type) {
    case FormatterTypes::BuilderValidatorCode: return "NameOfTheThing";
    case FormatterTypes::EngineTestCode: return "TestClassName\nTestCase_OneMethodName\nTestCase_TwoMethodName";
    // MindmapText, for example, gives "[ These notes are ignored in the MindmapText formatter ]".
    default: return engine::Format("[ These notes are ignored in the {0} formatter ]", engine::EnumName(type));
    }
}

} // namespace Quintaro::HierarchyAnalyzer
