/*
 * Maps builder names to components, finds the tree a builder made, words its validation result,
 * loads scenes and writes analyzer text. The functions keep no state of their own; results live on
 * the holder, the builder and the analyzer component. For a built tree, AddBuilder comes first,
 * then the builder's own build, then LastBuiltRoot, whose result can go to WriteAnalyzerOutput.
 * LoadSceneRoot supplies a root from a registered scene instead.
 */
#include "game/HierarchyBuilders/HierarchyToolActions.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Files.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "game/HierarchyBuilders/GlyphCaptureRigBuilder.h"
#include "game/HierarchyBuilders/GooPileBuilder.h"
#include "game/HierarchyBuilders/HeroBuilder.h"
#include "game/HierarchyBuilders/SectionSceneBuilder.h"
#include "library/Runtime/HierarchyAnalyzer/AnalyzerComponent.h"

#include <iostream>

namespace Kestrane::HierarchyBuilders {

using Quintaro::HierarchyBuilders::AbstractHierarchyBuilder;

std::vector<std::string> HierarchyToolActions::BuilderNames() {
    return {"Hero", "SectionScene", "GooPile", "GlyphCaptureRig"};
}

AbstractHierarchyBuilder& HierarchyToolActions::AddBuilder(engine::GameObject& holder, const std::string& name) {
    // Names are compared exactly, including case. A new builder needs a branch here, an entry in
    // BuilderNames and a mention in the message below.
    if (name == "Hero") return holder.AddComponent<HeroBuilder>();
    if (name == "SectionScene") return holder.AddComponent<SectionSceneBuilder>();
    if (name == "GooPile") return holder.AddComponent<GooPileBuilder>();
    if (name == "GlyphCaptureRig") return holder.AddComponent<Quintaro::HierarchyBuilders::GlyphCaptureRigBuilder>();
    throw engine::ArgumentException("unknown builder \"" + name + "\" (Hero, SectionScene, GooPile, GlyphCaptureRig)");
}

// Relies on the builders attaching each finished root to their own transform as the last step.
// With three children it returns the one at index 2, so a child added later by other means would
// be returned instead.
engine::GameObject* HierarchyToolActions::LastBuiltRoot(const AbstractHierarchyBuilder& builder) {
    const engine::Transform& t = builder.GetTransform();
    if (t.ChildCount() == 0) return nullptr;
    return &t.GetChild(t.ChildCount() - 1).GetGameObject();
}

// Only reads the errors already stored in the builder, so the validation must have run before.
std::string HierarchyToolActions::DescribeValidation(const AbstractHierarchyBuilder& builder) {
    if (builder.ValidationErrors.empty()) return "nothing missing\n";
    std::string text;
    for (const auto& node : builder.ValidationErrors) text += "missing " + node->ToString() + "\n";
    return text;
}

engine::GameObject& HierarchyToolActions::LoadSceneRoot(int buildIndex, const std::string& rootName) {
    if (!engine::SceneManager::IsRegistered(buildIndex)) {
        throw engine::ArgumentException("no scene is registered under build index " + std::to_string(buildIndex));
    }
    engine::World& world = engine::World::Current();
    const uint32_t handle = world.LoadSceneNow(buildIndex);
    // GetActiveScene below must return the scene just loaded, so it is made active first.
    world.SetActiveSceneHandle(handle);
    const auto roots = engine::SceneManager::GetActiveScene().GetRootGameObjects();
    std::string names;
    for (engine::GameObject* root : roots) {
        // The first match wins if several roots share the name. Names passed over are collected as
        // "A", "B" for the messages below.
        if (!rootName.empty() && root->GetName() == rootName) return *root;
        names += (names.empty() ? "\"" : ", \"") + root->GetName() + "\"";
    }
    if (rootName.empty() && roots.size() == 1) return *roots.front();
    const std::string scene = engine::SceneManager::SceneName(buildIndex);
    if (rootName.empty()) {
        throw engine::ArgumentException("scene " + scene + " has " + std::to_string(roots.size()) +
                                        " root objects; name one with --root (" + names + ")");
    }
    throw engine::ArgumentException("scene " + scene + " has no root object \"" + rootName + "\" (" + names + ")");
}

std::string HierarchyToolActions::WriteAnalyzerOutput(engine::GameObject& root,
                                                      Quintaro::HierarchyAnalyzer::FormatterTypes style,
                                                      const std::string& notes, const std::string& path) {
    using Quintaro::HierarchyAnalyzer::AnalyzerComponent;
    AnalyzerComponent* analyzer = root.GetComponent<AnalyzerComponent>();
    // An analyzer already on the root is reused, but its style and notes are overwritten.
    if (analyzer == nullptr) analyzer = &root.AddComponent<AnalyzerComponent>();
    analyzer->OutputStyle = style;
    analyzer->NotesToInclude = notes;
    analyzer->CreateOutput();
    if (path == "-") {
        // Flushed before the stream is tested, so that a failure while emptying the buffer is
        // noticed too.
        std::cout << analyzer->Output << std::flush;
        if (!std::cout) throw engine::InvalidOperationException("cannot write the standard output");
        return analyzer->Output;
    }
    std::string error;
    if (!engine::Files::WriteAllTextAtomic(path, analyzer->Output, error)) {
        throw engine::InvalidOperationException("cannot write " + path + ": " + error);
    }
    return analyzer->Output;
}

} // namespace Kestrane::HierarchyBuilders
