/*
 * Saves render textures through PlaceholderImageSaver under a temporary asset root and checks the
 * outcome. One test reads the PNG back and compares it pixel by pixel; the other passes a null
 * texture and unusable names.
 */
#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Files.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/Harness.h"
#include "game/AssetUtils/AssetPaths.h"
#include "game/AssetUtils/PlaceholderImageSaver.h"
#include "library/Runtime/PlatformAware/BuildSafeEditorTools.h"

#include <gtest/gtest.h>

using namespace Kestrane::AssetUtils;
using Quintaro::PlatformAware::BuildSafeEditorTools;

TEST(PlaceholderImageSaver, WritesTheRenderTexturePixelsAsAPngThatLoadsBack) {
    engine::testing::Harness h;
    BuildSafeEditorTools::SetAssetRoot(engine::Application::PersistentDataPath() + "/Assets");
    EXPECT_EQ(PlaceholderImageSaver::ImageAssetsBasePath(), "Assets/__SectionMetadata/_Generated/PlaceholderImages/");

    // The sides differ so that swapped width and height would be noticed. The two painted pixels
    // sit in opposite corners, which exposes a flipped image, and the second is half transparent
    // to check that alpha survives.
    engine::RenderTexture rt(3, 2);
    rt.SetPixel32(0, 0, {255, 0, 0, 255});
    rt.SetPixel32(2, 1, {0, 0, 255, 128});
    PlaceholderImageSaver::SaveRenderTextureToFile(&rt, "ScarabChase");
    EXPECT_EQ(engine::RenderTexture::Active(), nullptr) << "the active target is cleared";

    const auto bytes = engine::Files::ReadAllText(
        BuildSafeEditorTools::AssetFilePath(PlaceholderImageSaver::ImageAssetsBasePath() + "ScarabChase.png"));
    ASSERT_TRUE(bytes.has_value());
    engine::Texture2D loaded;
    // The string serves as a plain byte buffer. Its size is passed along because PNG data can
    // contain zero bytes.
    loaded.LoadImage(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
    ASSERT_EQ(loaded.Width(), 3);
    ASSERT_EQ(loaded.Height(), 2);
    EXPECT_EQ(loaded.GetPixels32(), rt.GetPixels32());
}

TEST(PlaceholderImageSaver, RefusesNoTextureAndNamesThatLeaveItsFolder) {
    engine::testing::Harness h;
    BuildSafeEditorTools::SetAssetRoot(engine::Application::PersistentDataPath() + "/Assets");
    PlaceholderImageSaver::SaveRenderTextureToFile(nullptr, "x");
    EXPECT_TRUE(h.HasLog("RenderTexture is not assigned."));
    engine::RenderTexture rt(1, 1);
    // A null texture is just logged, but a bad name throws.
    for (const char* name : {"../../../escape", "a/b", "", ".."}) {
        EXPECT_THROW(PlaceholderImageSaver::SaveRenderTextureToFile(&rt, name), engine::ArgumentException) << name;
    }
}
