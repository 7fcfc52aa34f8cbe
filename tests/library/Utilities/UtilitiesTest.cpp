#include "library/Runtime/HierarchyTools/ChildDestroyer.h"
#include "library/Runtime/PlatformAware/BuildSafeEditorTools.h"
#include "library/Runtime/z_ExtensionMethods/ForList.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

using Quintaro::ExtensionMethods::ForList;
using Quintaro::HierarchyTools::ChildDestroyer;
using Quintaro::PlatformAware::BuildSafeEditorTools;

namespace {

struct NamedAsset {
    std::string name = "GroundMesh";
    int Size = 3;
};
void to_json(nlohmann::json& j, const NamedAsset& a) { j = nlohmann::json{{"name", a.name}, {"Size", a.Size}}; }

struct NoJsonAsset {
    std::string Name = "Plain";
};

} // namespace

TEST(BuildSafeEditorTools, PlayTimeFormsAreFixedAndHarmless) {
    engine::testing::Harness h;
    std::string root = h.DataFolder() + "/assets";
    BuildSafeEditorTools::SetAssetRoot(root);
    EXPECT_FALSE(BuildSafeEditorTools::IsEditorBuild());
    EXPECT_TRUE(BuildSafeEditorTools::IsPlayerBuild());

    auto& object = engine::CreateObject("Picked");
    BuildSafeEditorTools::SelectObject(&object);
    EXPECT_EQ(BuildSafeEditorTools::SelectedObject(), nullptr);

    EXPECT_EQ(BuildSafeEditorTools::GetAssetName(NamedAsset{}), "unknown-asset-name");
    EXPECT_EQ(BuildSafeEditorTools::GetAssetName(std::make_shared<engine::Mesh>()), "unknown-asset-name");
    NamedAsset asset;
    asset.Size = 9;
    EXPECT_EQ(BuildSafeEditorTools::SaveOverExistingAsset(asset, "Assets/__SectionMetadata/_Generated/a.asset").Size, 9);
    EXPECT_EQ(BuildSafeEditorTools::SaveOverExistingAsset(NoJsonAsset{}, "not even a path").Name, "Plain");
    EXPECT_FALSE(std::filesystem::exists(root));

    EXPECT_FALSE(engine::Application::IsQuitting());
    BuildSafeEditorTools::StopPlaybackQuitGame();
    EXPECT_TRUE(engine::Application::IsQuitting());
}

TEST(BuildSafeEditorTools, AuthoringFormsSelectNameAndSaveUnderTheAssetRoot) {
    engine::testing::Harness h;
    std::string root = h.DataFolder() + "/project/Assets";
    BuildSafeEditorTools::SetEditorSession(true);
    BuildSafeEditorTools::SetAssetRoot(root);
    EXPECT_TRUE(BuildSafeEditorTools::IsEditorBuild());
    EXPECT_FALSE(BuildSafeEditorTools::IsPlayerBuild());

    auto& object = engine::CreateObject("Picked");
    BuildSafeEditorTools::SelectObject(&object);
    EXPECT_EQ(BuildSafeEditorTools::SelectedObject(), &object);

    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "EdgeMesh";
    EXPECT_EQ(BuildSafeEditorTools::GetAssetName(mesh), "EdgeMesh");
    EXPECT_EQ(BuildSafeEditorTools::GetAssetName(NoJsonAsset{}), "Plain");
    EXPECT_EQ(BuildSafeEditorTools::GetAssetName(42), "unknown-asset-name");

    NamedAsset asset;
    BuildSafeEditorTools::SaveOverExistingAsset(asset, "Assets/__SectionMetadata/_Generated/a.asset");
    asset.Size = 4;
    BuildSafeEditorTools::SaveOverExistingAsset(asset, "Assets/__SectionMetadata/_Generated/a.asset");
    auto text = engine::Files::ReadAllText(root + "/__SectionMetadata/_Generated/a.asset");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(nlohmann::json::parse(*text), (nlohmann::json{{"name", "GroundMesh"}, {"Size", 4}}));

    EXPECT_THROW(BuildSafeEditorTools::SaveOverExistingAsset(NoJsonAsset{}, "Assets/b.asset"), engine::NotImplementedException);
    for (const char* bad : {"Assets/../outside.asset", "Assets/x/../../outside.asset", "/etc/passwd", "Other/a.asset",
                            "Assets/", "Assets//abs.asset", "assets/a.asset"}) {
        EXPECT_THROW(BuildSafeEditorTools::SaveOverExistingAsset(asset, bad), engine::ArgumentException) << bad;
    }
    EXPECT_FALSE(std::filesystem::exists(h.DataFolder() + "/project/outside.asset"));
}

TEST(BuildSafeEditorTools, SettingsStartAtTheirDefaultsInEachTest) {
    {
        engine::testing::Harness h;
        BuildSafeEditorTools::SetEditorSession(true);
        BuildSafeEditorTools::SetAssetRoot("/tmp/elsewhere");
    }
    engine::testing::Harness h;
    EXPECT_FALSE(BuildSafeEditorTools::IsEditorSession());
    EXPECT_EQ(BuildSafeEditorTools::AssetRoot(), "Assets/");
    EXPECT_EQ(BuildSafeEditorTools::AssetFilePath("Assets/__SectionMetadata/_Generated/m.asset"),
              "Assets/__SectionMetadata/_Generated/m.asset");
}

TEST(ChildDestroyer, WhileTheGameRunsChildrenGoAtTheEndOfTheFrame) {
    engine::testing::Harness h;
    auto& parent = engine::CreateObject("Spawn");
    for (const char* name : {"a", "b", "c"}) engine::CreateObject(name, &parent.GetTransform());
    auto& grandchild = engine::CreateObject("deep", &parent.GetTransform().GetChild(1));
    engine::Handle<engine::GameObject> deep(grandchild);

    ChildDestroyer::RemoveExistingChildren(parent);
    EXPECT_EQ(parent.GetTransform().ChildCount(), 3); // same frame: still there
    h.Step();
    EXPECT_EQ(parent.GetTransform().ChildCount(), 0);
    EXPECT_FALSE(deep);

    ChildDestroyer::RemoveExistingChildren(parent.GetTransform()); // nothing to remove
    h.Step();
    EXPECT_TRUE(parent.IsAlive());
}

TEST(ChildDestroyer, InAuthoringModeChildrenGoAtOnce) {
    engine::testing::Harness h;
    auto& parent = engine::CreateObject("Root");
    for (const char* name : {"a", "b"}) engine::CreateObject(name, &parent.GetTransform());
    h.GetWorld().SetAuthoringMode(true);
    ChildDestroyer::RemoveExistingChildren(parent.GetTransform());
    EXPECT_EQ(parent.GetTransform().ChildCount(), 0);
    h.GetWorld().SetAuthoringMode(false);
}

TEST(ForList, RandomElementDrawsAnIndexAndFailsOnAnEmptyList) {
    engine::testing::Harness h;
    std::vector<std::string> list = {"a", "b", "c"};
    engine::Random::SetSource([] { return 0u; });
    EXPECT_EQ(ForList::RandomElement(list), "a");
    engine::Random::SetSource([] { return 0xFFFFFFFFu; });
    EXPECT_EQ(ForList::RandomElement(list), "c");
    engine::Random::ResetSource();
    std::vector<int> empty;
    EXPECT_THROW((void)ForList::RandomElement(empty), engine::IndexOutOfRangeException);
}

TEST(ForList, ShuffleVisitsTheLastElementFirstWithOneDrawPerPosition) {
    engine::testing::Harness h;
    int draws = 0;
    struct Case {
        uint32_t Word;
        std::vector<char> Input;
        std::vector<char> Expected;
    };
    const std::vector<Case> cases = {
        {0u, {'a', 'b', 'c', 'd'}, {'b', 'c', 'd', 'a'}},          // k = 0 every time
        {0xFFFFFFFFu, {'a', 'b', 'c', 'd'}, {'a', 'b', 'c', 'd'}}, // k = n - 1: no swap
        {0u, {'x'}, {'x'}},
        {0u, {}, {}},
    };
    for (const auto& c : cases) {
        draws = 0;
        engine::Random::SetSource([&] {
            ++draws;
            return c.Word;
        });
        std::vector<char> list = c.Input;
        ForList::Shuffle(list);
        EXPECT_EQ(list, c.Expected);
        EXPECT_EQ(draws, std::max(0, static_cast<int>(c.Input.size()) - 1));
    }
    engine::Random::ResetSource();

    // Two elements: swapped about half the time.
    int swapped = 0;
    for (int i = 0; i < 2000; ++i) {
        std::vector<int> pair = {1, 2};
        ForList::Shuffle(pair);
        swapped += pair[0] == 2 ? 1 : 0;
    }
    EXPECT_GT(swapped, 850);
    EXPECT_LT(swapped, 1150);
}
