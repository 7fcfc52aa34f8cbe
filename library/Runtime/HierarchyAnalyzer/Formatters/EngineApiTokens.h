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
inline constexpr const char* RenameOpen = "->SetName(";
inline constexpr const char* ParentToBuilder = "->GetTransform().SetParent(&GetTransform(), false);";

inline constexpr const char* EngineImport = "#include \"game/HierarchyBuilders/GeneratedCodePrelude.h\"";
inline constexpr const char* TestFrameworkImport = "#include <gtest/gtest.h>";
inline constexpr const char* CollectionsImport = "#include \"engine/core/Routine.h\"";
inline constexpr const char* EngineTestToolsImport = "#include \"game/HierarchyBuilders/GeneratedFixture.h\"";

// The fixture's objects are created and destroyed through its base, which knows which of them
// are still alive (destroying a parent destroys its children).
inline constexpr const char* FixtureBase = "Kestrane::HierarchyBuilders::GeneratedFixture";
inline constexpr const char* FixtureNewObjectOpen = "CreateTracked(";
inline constexpr const char* DestroyOpen = "DestroyTracked(";

// Attribute lines become the base's macros: a test registers itself with GoogleTest; set-up
// and tear-down override the base's frame-stepping steps.
inline constexpr const char* TestAttribute = "KESTRANE_FRAME_TEST";
inline constexpr const char* SetUpAttribute = "FrameSetUp";
inline constexpr const char* TearDownAttribute = "FrameTearDown";
inline constexpr const char* SetUpAttributeLine = "KESTRANE_FRAME_SET_UP()";
inline constexpr const char* TearDownAttributeLine = "KESTRANE_FRAME_TEAR_DOWN()";
inline constexpr const char* RoutineReturnType = "engine::Routine";
inline constexpr const char* YieldLine = "\tco_await engine::NextFrame();";
// A generated test starts by checking the fixture's tree against the tree it was generated
// from (an empty test that only threw could never pass); the root's variable follows.
inline constexpr const char* NotImplementedOpen = "\tExpectWholeHierarchy(";

} // namespace Quintaro::HierarchyAnalyzer::EngineApiTokens
