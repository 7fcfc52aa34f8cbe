/*
 * Checks three separate helpers for scene lighting: a shared reference to the sun's transform, a
 * generator of light probe positions, and the saving and loading of such positions as a file. The
 * sun reference is static and follows whichever component was switched on last. The generator
 * returns its grid in any case but fills the probe group on its object just in authoring mode.
 * File paths are resolved against an asset root, which has to be set before saving or loading.
 */
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/LightProbeGroup.h"
#include "engine/testing/Harness.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "game/Photons/LightProbeGridAsset.h"
#include "game/Photons/SunTransformReferencer.h"
#include "library/Runtime/PlatformAware/BuildSafeEditorTools.h"
#include "game/Photons/TheProbulator.h"

#include <gtest/gtest.h>

using Kestrane::Photons::SunTransformReferencer;
using Kestrane::Photons::TheProbulator;

TEST(SunTransformReferencer, LastSwitchedOnWinsAnyOffClearsDestroyedIsNotReady) {
    engine::testing::Harness h;
    EXPECT_FALSE(SunTransformReferencer::IsReady());
    auto& a = engine::CreateObject("SunA").AddComponent<SunTransformReferencer>();
    auto& b = engine::CreateObject("SunB").AddComponent<SunTransformReferencer>();
    EXPECT_EQ(SunTransformReferencer::SunTransform(), &b.GetTransform());
    a.SetEnabled(false);  // not the registered one, still clears
    EXPECT_FALSE(SunTransformReferencer::IsReady());

    // Switching on registers again, although SunB has been on the whole time and was not restored
    // when SunA cleared the reference.
    a.SetEnabled(true);
    EXPECT_EQ(SunTransformReferencer::SunTransform(), &a.GetTransform());
    // A transform gone without a switch-off (set by hand) reads as not ready.
    engine::GameObject& loose = engine::CreateObject("Loose");
    SunTransformReferencer::SetSunTransform(&loose.GetTransform());
    // No SunTransformReferencer sits on this object, so nothing clears the reference on the way
    // out. It has to notice by itself that its transform is gone and give null, not a stale
    // pointer.
    engine::World::Current().DestroyImmediate(loose);
    EXPECT_FALSE(SunTransformReferencer::IsReady());
    EXPECT_EQ(SunTransformReferencer::SunTransform(), nullptr);
}

TEST(TheProbulator, DefaultGridIsTwoLayersOfFiveByFive) {
    engine::testing::Harness h;
    engine::World::Current().SetAuthoringMode(true);
    engine::GameObject& o = engine::CreateObject("Probes");
    auto& tool = o.AddComponent<TheProbulator>();
    // The odd position (9, 9, 9) marks the old group, so a grid merely appended to it would be
    // noticed.
    o.AddComponent<engine::LightProbeGroup>().ProbePositions = {{9, 9, 9}};

    const auto positions = tool.CreateLightProbeGroup();
    ASSERT_EQ(positions.size(), 50u);
    // The order is layer, then x, then y: index = layer * 25 + i * 5 + j. Five probes from -25 to
    // 25 leave four gaps of 12.5. Index 24 closes the first layer, and 25 starts the second at z =
    // -5.
    EXPECT_EQ(positions[0], engine::Vector3(-25, -25, 0));
    EXPECT_EQ(positions[1], engine::Vector3(-25, -12.5f, 0));  // j runs fastest
    EXPECT_EQ(positions[5], engine::Vector3(-12.5f, -25, 0));
    EXPECT_EQ(positions[24], engine::Vector3(25, 25, 0));
    EXPECT_EQ(positions[25], engine::Vector3(-25, -25, -5));
    EXPECT_EQ(positions[49], engine::Vector3(25, 25, -5));

    // The old group went at once; the new one holds the grid.
    ASSERT_EQ(o.GetComponents<engine::LightProbeGroup>().size(), 1u);
    EXPECT_EQ(o.GetComponent<engine::LightProbeGroup>()->ProbePositions, positions);
}

TEST(TheProbulator, OutsideAuthoringTheGroupIsEmptyAndSmallCountsAreRefused) {
    engine::testing::Harness h;
    engine::GameObject& o = engine::CreateObject("Probes");
    auto& tool = o.AddComponent<TheProbulator>();
    tool.ProbeCountX = 2;
    tool.ProbeCountY = 3;
    const auto positions = tool.CreateLightProbeGroup();
    // 2 by 3 probes in two layers make 12, and index 5 is the last of the first layer. The
    // positions are returned in full even though the group stays empty.
    EXPECT_EQ(positions.size(), 12u);
    EXPECT_EQ(positions[5], engine::Vector3(25, 25, 0));
    EXPECT_TRUE(o.GetComponent<engine::LightProbeGroup>()->ProbePositions.empty());

    // Each pair spoils one axis and leaves the other valid, so both counts must be checked. A
    // single probe is refused as well: the spacing divides by the count minus one, which would be
    // zero.
    for (auto [x, y] : {std::pair{1, 5}, std::pair{5, 0}, std::pair{-3, 5}}) {
        tool.ProbeCountX = x;
        tool.ProbeCountY = y;
        EXPECT_THROW((void)tool.CreateLightProbeGroup(), engine::ArgumentException);
    }
}

TEST(LightProbeGridAsset, SavedGridLoadsBackAndBadFilesAreRefused) {
    engine::testing::Harness h;
    using Kestrane::Photons::LightProbeGridAsset;
    using Quintaro::PlatformAware::BuildSafeEditorTools;
    // Points the asset root at the persistent data folder, so the asset paths below are written
    // and read there.
    BuildSafeEditorTools::SetAssetRoot(engine::Application::PersistentDataPath());
    // These coordinates have exact float values, so the loaded grid can be compared with plain
    // equality.
    const std::vector<engine::Vector3> grid = {{-25, -25, 0}, {12.5f, 25, -5}};
    const std::string file = LightProbeGridAsset::Save(grid, "Assets/__SectionMetadata/_Generated/Probes.json");
    EXPECT_NE(file.find("Probes.json"), std::string::npos);
    EXPECT_EQ(LightProbeGridAsset::Load("Assets/__SectionMetadata/_Generated/Probes.json"), grid);

    EXPECT_THROW((void)LightProbeGridAsset::Load("Assets/none.json"), engine::ArgumentException);
    // A path that climbs out of the asset root is refused on saving.
    EXPECT_THROW((void)LightProbeGridAsset::Save(grid, "../outside.json"), engine::ArgumentException);
    std::string error;
    // Well-formed JSON whose one position has two numbers instead of three, so the refusal has to
    // come from checking the shape of the data, not from parsing.
    engine::Files::WriteAllTextAtomic(BuildSafeEditorTools::AssetFilePath("Assets/bad.json"), R"({"ProbePositions": [[1, 2]]})", error);
    EXPECT_THROW((void)LightProbeGridAsset::Load("Assets/bad.json"), engine::ArgumentException);
}
