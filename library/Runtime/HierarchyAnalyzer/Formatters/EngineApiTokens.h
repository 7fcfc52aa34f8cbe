#pragma once
// The pieces of our engine's C++ interface that generated outlines and source name. Generated
// source compiles against the repository headers: EngineImport pulls in the engine and game
// components (and their namespaces) that a generated builder or test refers to by short name.
namespace Quintaro::HierarchyAnalyzer::EngineApiTokens {

// Outline tags (free labels).
inline constexpr const char* ObjectTag = "[GameObject] ";
inline constexpr const char* ScriptTag = "[Behaviour] ";
inline constexpr const char* ScriptFileExtension = ".cpp";

// Every generated variable is a pointer, as a reference variable of the scripting host would be.
inline constexpr const char* NewObjectOpen = "&engine::CreateObject(";
inline constexpr const char* AddComponentOpen = "->AddComponent<";
inline constexpr const char* ObjectTypeName = "engine::GameObject*";
inline constexpr const char* DestroyOpen = "engine::DestroyImmediate(*";
// Our text has no interpolation: the name is formatted with the build number as argument {0}.
inline constexpr const char* RenameOpen = "->SetName(engine::Format(";
inline constexpr const char* ParentToBuilder = "->GetTransform().SetParent(&GetTransform(), false);";

inline constexpr const char* EngineImport = "#include \"game/HierarchyBuilders/GeneratedCodePrelude.h\"";
inline constexpr const char* TestFrameworkImport = "#include <gtest/gtest.h>";
inline constexpr const char* CollectionsImport = "#include \"engine/core/Routine.h\"";
inline constexpr const char* EngineTestToolsImport = "#include \"engine/testing/Harness.h\"";

inline constexpr const char* TestAttribute = "Test";
inline constexpr const char* SetUpAttribute = "SetUp";
inline constexpr const char* TearDownAttribute = "TearDown";
inline constexpr const char* RoutineReturnType = "engine::Routine";
inline constexpr const char* YieldLine = "\tco_await engine::NextFrame();";
inline constexpr const char* NotImplementedLine = "\tthrow engine::NotImplementedException(\"\");";

} // namespace Quintaro::HierarchyAnalyzer::EngineApiTokens
