/*
 * Exercises the rendering classes without a window: PNG encoding and decoding, texture access,
 * materials and their per-renderer instances, sprite geometry, camera callbacks and blits. Pixel
 * tests write known colours, pass them through the engine and read them back, with libpng called
 * directly where an independent view of the file is needed. Tests that touch the world, the active
 * render texture, blits or the render pipeline create a Harness first, because those are reached
 * through static calls. Callback tests register with the pipeline and then step the harness, which
 * renders the frames.
 */
#include "engine/anim/Tween.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Png.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Gives each pixel its own colour at the small sizes used here, so a swapped axis, flipped row or
// lost alpha shows up in a comparison. For example, (4, 2) becomes (160, 120, 7, 249). Larger
// sizes would wrap the uint8_t casts: x = 7 gives 280, stored as 24.
Texture2D Gradient(int w, int h) {
    Texture2D tex(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            tex.SetPixel32(x, y, Color32(static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 60), 7, static_cast<uint8_t>(255 - x - y)));
    return tex;
}


} // namespace

TEST(Png, RoundTripKeepsEveryPixelAndTheBottomRowAtZero) {
    Texture2D original = Gradient(5, 3);
    std::vector<uint8_t> bytes = original.EncodeToPNG();
    ASSERT_GE(bytes.size(), 8u);
    // Byte 0 of the PNG signature is not a letter, so the readable part starts at index 1.
    EXPECT_EQ(bytes[1], 'P');
    EXPECT_EQ(bytes[2], 'N');
    EXPECT_EQ(bytes[3], 'G');

    Texture2D decoded(2, 2);  // decoding takes the file's size
    decoded.LoadImage(bytes);
    ASSERT_EQ(decoded.Width(), 5);
    ASSERT_EQ(decoded.Height(), 3);
    EXPECT_EQ(decoded.GetPixels32(), original.GetPixels32());
}

TEST(Png, FileRowsAreTopDown) {
    // libpng's own reader sees the texture's top row first.
    Texture2D tex(1, 2);
    tex.SetPixel32(0, 0, Color32(10, 0, 0, 255));   // bottom
    tex.SetPixel32(0, 1, Color32(200, 0, 0, 255));  // top
    const std::vector<uint8_t> bytes = tex.EncodeToPNG();
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> raw(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, raw.data(), 0, nullptr));
    // With one RGBA pixel per row, bytes 0 to 3 are the file's first row and bytes 4 to 7 its
    // second. The red values therefore show that the encoder flips rows, since the texture keeps
    // its bottom row at y = 0.
    EXPECT_EQ(raw[0], 200);
    EXPECT_EQ(raw[4], 10);
}

TEST(Png, BadBytesThrowAndLeaveTheTextureAlone) {
    Texture2D tex(2, 2);
    tex.Fill(Color::Red());
    const std::vector<uint8_t> junk = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<uint8_t> truncated = Gradient(4, 4).EncodeToPNG();
    // Half a file still has a valid signature and header, so this reaches a later failure than the
    // junk bytes do.
    truncated.resize(truncated.size() / 2);
    for (const auto& bytes : {std::vector<uint8_t>{}, junk, truncated}) {
        EXPECT_THROW(tex.LoadImage(bytes), ArgumentException);
        // Size and pixels are checked after each failure: a decoder that resized the texture
        // before it had read the whole image would fail here.
        EXPECT_EQ(tex.Width(), 2);
        EXPECT_EQ(tex.GetPixel32(1, 1), Color32(255, 0, 0, 255));
    }
    // A default-constructed texture has no pixels to encode, which counts as a wrong state rather
    // than a bad argument.
    Texture2D empty;
    EXPECT_THROW((void)empty.EncodeToPNG(), InvalidOperationException);
}

TEST(Texture, PixelAccessIsCheckedAndColourConverts) {
    Texture2D tex(3, 2);
    EXPECT_EQ(tex.GetPixel32(2, 1), Color32(0, 0, 0, 0));
    tex.SetPixel(2, 1, Color(1.0f, 0.5f, 0.0f, 1.0f));
    const Color c = tex.GetPixel(2, 1);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    // 0.5 * 255 is 127.5, which no byte can hold, so the value read back may be off by up to one
    // step of 1/255.
    EXPECT_NEAR(c.g, 0.5f, 1.0f / 255.0f);
    EXPECT_THROW((void)tex.GetPixel(3, 0), IndexOutOfRangeException);
    EXPECT_THROW(tex.SetPixel(0, -1, Color::Red()), IndexOutOfRangeException);
    // One colour is passed for a texture of 3 * 2 = 6 pixels; the array length has to match.
    EXPECT_THROW(tex.SetPixels32({Color32()}), ArgumentException);
    EXPECT_THROW(tex.Reinitialize(-1, 2), ArgumentException);
}

TEST(Texture, ReadPixelsCopiesFromTheActiveRenderTexture) {
    engine::testing::Harness h;
    RenderTexture rt(4, 4);
    rt.SetPixel32(3, 3, Color32(1, 2, 3, 4));
    Texture2D tex(4, 4);
    // Without an active render texture there is nothing to read from, so the call throws.
    EXPECT_THROW(tex.ReadPixels(Rect(0, 0, 4, 4), 0, 0), InvalidOperationException);
    RenderTexture::SetActive(&rt);
    tex.ReadPixels(Rect(0, 0, 4, 4), 0, 0);
    // The active target is a static setting and rt is a local, so it is cleared before rt goes out
    // of scope.
    RenderTexture::SetActive(nullptr);
    EXPECT_EQ(tex.GetPixel32(3, 3), Color32(1, 2, 3, 4));
}

TEST(Material, PropertiesByKind) {
    Material m("Goo/Lit");
    EXPECT_EQ(m.ShaderName, "Goo/Lit");
    EXPECT_FALSE(m.HasProperty("_A"));
    // A getter for an unset name returns zero instead of throwing; use HasProperty() to tell unset
    // from a stored zero.
    EXPECT_EQ(m.GetFloat("_A"), 0.0f);
    m.SetFloat("_A", 0.25f);
    m.SetColor("_BaseColor", Color::Red());
    m.SetVector("_Dir", Vector4(1, 2, 3, 4));
    auto tex = std::make_shared<Texture2D>(1, 1);
    m.SetTexture("_AltTex", tex);
    EXPECT_EQ(m.GetFloat("_A"), 0.25f);
    EXPECT_EQ(m.GetColor("_BaseColor"), Color::Red());
    EXPECT_EQ(m.GetVector("_Dir"), Vector4(1, 2, 3, 4));
    EXPECT_EQ(m.GetTexture("_AltTex"), tex);
    EXPECT_TRUE(m.HasFloat("_A"));
    EXPECT_FALSE(m.HasColor("_A"));
    // Another kind replaces the value.
    m.SetColor("_A", Color::Blue());
    EXPECT_EQ(m.GetFloat("_A"), 0.0f);
    EXPECT_TRUE(m.HasColor("_A"));
    // Names come back sorted, not in the order they were set, and "_A" appears once although it
    // was set as two kinds.
    EXPECT_EQ(m.PropertyNames(), (std::vector<std::string>{"_A", "_AltTex", "_BaseColor", "_Dir"}));
}

TEST(Renderer, SharedMaterialReachesEveryHolderInstanceStaysOwn) {
    engine::testing::Harness h;
    auto shared = std::make_shared<Material>("Goo");
    shared->SetFloat("_X", 1.0f);
    auto& a = World::Current().CreateObject("a").AddComponent<MeshRenderer>();
    auto& b = World::Current().CreateObject("b").AddComponent<MeshRenderer>();
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);

    // GetMaterial() copies the shared material on first use and puts the copy in the renderer's
    // slot. From here on, changes to either material no longer reach the other, while b still
    // follows the shared one.
    std::shared_ptr<Material> own = a.GetMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name, "Goo (Instance)");
    EXPECT_EQ(own->GetFloat("_X"), 1.0f);
    EXPECT_EQ(a.GetMaterial(), own);       // made once
    EXPECT_EQ(a.SharedMaterial(), own);    // the slot now holds the instance
    own->SetFloat("_X", 5.0f);
    EXPECT_EQ(shared->GetFloat("_X"), 1.0f);
    shared->SetFloat("_X", 2.0f);
    EXPECT_EQ(b.SharedMaterial()->GetFloat("_X"), 2.0f);
    EXPECT_EQ(own->GetFloat("_X"), 5.0f);

    // Assigning a shared material again drops the instance.
    a.SetSharedMaterial(shared);
    EXPECT_FALSE(a.HasOwnMaterial());
    // A new instance is made from the shared material. The test still holds the old one in own, so
    // the two cannot end up at the same address.
    EXPECT_NE(a.GetMaterial(), own);

    // SetMaterial makes the given material the renderer's own, used as it is.
    auto given = std::make_shared<Material>("Given");
    b.SetMaterial(given);
    EXPECT_EQ(b.GetMaterial(), given);

    auto& empty = World::Current().CreateObject("c").AddComponent<SpriteRenderer>();
    EXPECT_EQ(empty.SharedMaterial(), nullptr);
    // Asking for an own material when the slot is empty creates one instead of returning null.
    EXPECT_NE(empty.GetMaterial(), nullptr);
}

TEST(Renderer, CopyFromTemplateMakesItsOwnInstance) {
    engine::testing::Harness h;
    World& world = World::Current();
    GameObject& templ = world.CreateTemplate("t");
    auto& r = templ.AddComponent<SpriteRenderer>();
    r.SetSharedMaterial(std::make_shared<Material>("M"));
    // Gives the template an instance of its own, so the test can tell whether copies would wrongly
    // take it over as theirs.
    std::shared_ptr<Material> templInstance = r.GetMaterial();
    r.FlipX = true;

    GameObject& copy1 = world.Instantiate(templ);
    GameObject& copy2 = world.Instantiate(templ);
    auto* r1 = copy1.GetComponent<SpriteRenderer>();
    auto* r2 = copy2.GetComponent<SpriteRenderer>();
    ASSERT_NE(r1, nullptr);
    EXPECT_TRUE(r1->FlipX);
    // This has to be read before GetMaterial(). A fresh copy still points at the template's
    // material, and the first GetMaterial() call replaces that with the copy's own instance.
    EXPECT_EQ(r1->SharedMaterial(), templInstance);
    EXPECT_NE(r1->GetMaterial(), templInstance);
    EXPECT_NE(r1->GetMaterial(), r2->GetMaterial());
}

TEST(Sprite, QuadAroundThePivot) {
    auto tex = std::make_shared<Texture2D>(64, 32);
    // At 32 pixels per unit the 64 x 32 rect is 2 x 1 units. The normalised pivot (0.5, 0) lies at
    // pixel (32, 0), so x runs from (0 - 32) / 32 = -1 to (64 - 32) / 32 = 1, and y from 0 to 1.
    auto sprite = Sprite::Create(tex, Rect(0, 0, 64, 32), Vector2(0.5f, 0.0f), 32.0f);
    EXPECT_EQ(sprite->Pivot(), Vector2(32, 0));
    ASSERT_EQ(sprite->Vertices().size(), 4u);
    EXPECT_EQ(sprite->Vertices()[0], Vector2(-1, 0));
    EXPECT_EQ(sprite->Vertices()[3], Vector2(1, 1));
    EXPECT_EQ(sprite->Triangles().size(), 6u);
    EXPECT_EQ(sprite->UV()[3], Vector2(1, 1));
    EXPECT_THROW((void)Sprite::Create(nullptr, Rect(0, 0, 1, 1), Vector2()), ArgumentNullException);
    // The rect is one pixel wider than the 64-pixel texture.
    EXPECT_THROW((void)Sprite::Create(tex, Rect(0, 0, 65, 32), Vector2()), ArgumentException);
    // Zero pixels per unit is refused, as vertex positions are divided by it.
    EXPECT_THROW((void)Sprite::Create(tex, Rect(0, 0, 64, 32), Vector2(), 0.0f), ArgumentException);
}

TEST(RenderPipeline, EndOfCameraRunsAfterEachSwitchedOnCameraByDepth) {
    engine::testing::Harness h;
    World& world = World::Current();
    auto& back = world.CreateObject("back").AddComponent<Camera>();
    world.CreateObject("front").AddComponent<Camera>();
    auto& off = world.CreateObject("off").AddComponent<Camera>();
    // The camera created first gets the higher depth, so creation order alone would give the wrong
    // result.
    back.Depth = 1.0f;
    off.SetEnabled(false);
    std::vector<std::string> seen;
    const uint64_t id = RenderPipeline::AddEndCameraRendering(
        [&](RenderContext&, Camera& cam) { seen.push_back(cam.GetGameObject().GetName()); });
    h.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"front", "back"}));

    // A throwing callback is logged and the others still run.
    RenderPipeline::AddEndCameraRendering([](RenderContext&, Camera&) { throw InvalidOperationException("boom"); });
    seen.clear();
    h.Step();
    EXPECT_EQ(seen.size(), 2u);
    // The callback throws once for each of the two enabled cameras.
    EXPECT_EQ(h.CountLogs(LogType::Exception), 2);

    RenderPipeline::RemoveEndCameraRendering(id);
    // Removing the same id again does nothing; in particular it leaves the throwing callback
    // registered, which is the one counted below.
    RenderPipeline::RemoveEndCameraRendering(id);
    seen.clear();
    h.Step();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(RenderPipeline::EndCameraCallbackCount(), 1u);
}

TEST(Graphics, BlitCopiesAndHandsTheSourceToTheMaterial) {
    engine::testing::Harness h;
    auto src = std::make_shared<RenderTexture>(2, 2);
    src->SetPixel32(1, 1, Color32(9, 9, 9, 9));
    RenderTexture dst(4, 4);
    Material mat("Convert");
    Graphics::Blit(src, dst, &mat);
    // The 2 x 2 source is stretched over 4 x 4, so its pixel (1, 1) fills the destination from (2,
    // 2) to (3, 3), and (0, 0) comes from an unset source pixel.
    EXPECT_EQ(dst.GetPixel32(3, 3), Color32(9, 9, 9, 9));
    EXPECT_EQ(dst.GetPixel32(0, 0), Color32(0, 0, 0, 0));
    EXPECT_EQ(mat.MainTexture(), src);
    EXPECT_EQ(Graphics::BlitCount(), 1);
}

TEST(Camera, RendererIndexAndTarget) {
    engine::testing::Harness h;
    auto& cam = World::Current().CreateObject("c").AddComponent<Camera>();
    EXPECT_EQ(cam.RendererIndex(), Camera::DEFAULT_RENDERER);
    cam.SetRenderer(1);
    cam.TargetTexture = std::make_shared<RenderTexture>(8, 8);
    EXPECT_EQ(cam.RendererIndex(), 1);
    EXPECT_EQ(cam.TargetTexture->Width(), 8);
}

TEST(RenderPipeline, FirstCallbackAddedFromInsideAnotherSystemsStepIsSafe) {
    // A tween completion runs inside the tween system's step; installing the render loop there
    // adds a system while the world walks its systems.
    engine::testing::Harness h;
    World::Current().CreateObject("cam").AddComponent<Camera>();
    GameObject& mover = World::Current().CreateObject("mover");
    int calls = 0;
    Tween::LocalMove(mover.GetTransform(), Vector3(1, 0, 0), 0.01f).OnComplete([&] {
        RenderPipeline::AddEndCameraRendering([&](RenderContext&, Camera&) { ++calls; });
    });
    h.Step(3);
    // One of the three steps may pass before the tween completes and the callback exists, so only
    // two calls are required.
    EXPECT_GE(calls, 2);
}

TEST(Png, GreyscaleFilesDecodeToOpaqueGrey) {
    // A 2 x 1 8-bit greyscale file written by libpng itself: dark left, white right.
    const uint8_t grey[2] = {40, 255};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 2;
    image.height = 1;
    image.format = PNG_FORMAT_GRAY;
    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports the size needed; the second call writes the file.
    ASSERT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, grey, 0, nullptr));
    std::vector<uint8_t> bytes(size);
    ASSERT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, grey, 0, nullptr));
    // Offset 25 follows the 8-byte signature, 8 bytes of chunk length and type, 4 each of width
    // and height, and 1 of bit depth. It makes sure the file really is greyscale, so the decoder
    // has to expand it.
    EXPECT_EQ(bytes[25], 0);  // colour type in the header: greyscale

    Texture2D tex(2, 2);
    tex.LoadImage(bytes);
    ASSERT_EQ(tex.Width(), 2);
    ASSERT_EQ(tex.Height(), 1);
    const Color32 dark = tex.GetPixel32(0, 0);
    EXPECT_EQ(dark.r, dark.g);
    EXPECT_EQ(dark.g, dark.b);
    EXPECT_EQ(dark.a, 255);
    // Only an upper bound is asked for, so the test does not depend on how the decoder treats
    // gamma for the stored 40.
    EXPECT_LT(dark.r, 128);
    EXPECT_EQ(tex.GetPixel32(1, 0), Color32(255, 255, 255, 255));
}
