/*
 * Checks the timing of the sprite flipper by stepping a harness frame by frame, and the sample
 * image provider by inspecting its bytes, texture and sprite. The flipper tests choose the frame
 * length to show both exact waits and waits rounded up to whole frames. The provider tests follow
 * the image from the encoded PNG through the decoded pixels to the sprite's geometry.
 */
#include "game/Images/SampleImageProvider.h"
#include "game/Images/SpriteFlipper.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;
using Kestrane::Images::SampleImageProvider;
using Kestrane::Images::SpriteFlipper;

TEST(SpriteFlipper, FlipsEveryFlipSecondsTheFirstOneFlipSecondsAfterTheStart) {
    // 0.0625 and 0.125 are exact in binary, so two frames add up to precisely one flip interval
    // and no rounding can delay a flip by a frame.
    engine::testing::Harness h{0.0625f};  // two frames per flip
    GameObject& o = CreateObject("glyph");
    auto& sprite = o.AddComponent<SpriteRenderer>();
    o.AddComponent<SpriteFlipper>();
    h.Step();
    EXPECT_FALSE(sprite.FlipX);
    h.Step();  // t = 0.125
    EXPECT_TRUE(sprite.FlipX);
    h.Step(2);
    EXPECT_FALSE(sprite.FlipX);
    h.Step(2);
    EXPECT_TRUE(sprite.FlipX);
}

TEST(SpriteFlipper, WaitsEndOnFramesSoAboutEightFlipsASecond) {
    engine::testing::Harness h;  // 60 frames a second: each wait takes 8 frames
    GameObject& o = CreateObject("glyph");
    auto& sprite = o.AddComponent<SpriteRenderer>();
    o.AddComponent<SpriteFlipper>();
    int flips = 0;
    bool last = sprite.FlipX;
    for (int i = 0; i < 120; ++i) {
        h.Step();
        if (sprite.FlipX != last) ++flips;
        last = sprite.FlipX;
    }
    // Seven frames last about 0.117 s, short of the 0.125 s wait, so each flip comes on the
    // eighth: 120 / 8 = 15, where exact waits would give 16 in two seconds.
    EXPECT_EQ(flips, 15);
}

TEST(SpriteFlipper, EachSwitchOnStartsAFurtherRoutineAndAMissingRendererFailsClearly) {
    engine::testing::Harness h;
    GameObject& o = CreateObject("glyph");
    o.AddComponent<SpriteRenderer>();
    auto& flipper = o.AddComponent<SpriteFlipper>();
    flipper.SetEnabled(false);  // the routine keeps running: only the object ending it stops it
    flipper.SetEnabled(true);
    // One routine comes from adding the component and one from switching it back on.
    EXPECT_EQ(World::Current().RunningRoutineCount(), 2u);
    o.SetActive(false);
    EXPECT_EQ(World::Current().RunningRoutineCount(), 0u);

    CreateObject("bare").AddComponent<SpriteFlipper>();
    EXPECT_TRUE(h.HasLogContaining("SpriteFlipper needs a SpriteRenderer"));
}

TEST(SampleImageProvider, EmbedsA64By64GreyscalePngOfADarkSymbolOnWhite) {
    const std::vector<uint8_t> png = SampleImageProvider::GeneratePNGbytes();
    ASSERT_EQ(png.size(), static_cast<size_t>(SampleImageProvider::pngByteCount));
    EXPECT_EQ(std::vector<uint8_t>(png.begin() + 1, png.begin() + 4), (std::vector<uint8_t>{'P', 'N', 'G'}));
    // Bytes 24 and 25 follow the 8-byte signature, the 8 bytes of chunk length and type, and 4
    // bytes each for width and height.
    EXPECT_EQ(png[24], 8) << "bit depth";
    EXPECT_EQ(png[25], 0) << "greyscale";
    std::vector<uint8_t> copy = SampleImageProvider::GeneratePNGbytes();
    copy[0] = 0;
    EXPECT_EQ(SampleImageProvider::GeneratePNGbytes(), png) << "each call hands out a new array";

    auto texture = SampleImageProvider::GenerateTexture();
    ASSERT_EQ(texture->Width(), SampleImageProvider::textureWidth);
    ASSERT_EQ(texture->Height(), SampleImageProvider::textureHeight);
    int dark = 0;
    for (const Color32& p : texture->GetPixels32()) {
        EXPECT_EQ(p.r, p.g);
        dark += p.r < 64 ? 1 : 0;
    }
    EXPECT_EQ(texture->GetPixel32(0, 0).r, 255) << "white ground";
    EXPECT_GT(dark, 200) << "a dark symbol";
}

TEST(SampleImageProvider, TheSpriteIsTheWholeTextureOneUnitWidePivotBottomLeft) {
    auto sprite = SampleImageProvider::GenerateSprite();
    EXPECT_EQ(sprite->GetRect(), Rect(0, 0, 64, 64));
    EXPECT_EQ(sprite->Pivot(), Vector2(0, 0));
    EXPECT_EQ(sprite->PixelsPerUnit(), static_cast<float>(SampleImageProvider::pixelsPerUnit));
    float maxX = 0;
    for (const Vector2& v : sprite->Vertices()) maxX = std::max(maxX, v.x);
    // The texture is 64 pixels wide at 64 pixels per unit, and the pivot at the left edge makes x
    // run from 0 to 1.
    EXPECT_FLOAT_EQ(maxX, 1.0f);
}
