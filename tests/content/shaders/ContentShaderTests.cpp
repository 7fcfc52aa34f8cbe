// The content's shaders on a real window: what the game's shader drivers write shows.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/Harness.h"
#include "engine/window/Window.h"
#include "tests/engine/window/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <array>

using namespace engine;

namespace {

// With every texel the same colour, neither the uv nor the filtering can affect what a test reads
// back.
std::shared_ptr<Texture2D> Solid(const Color& c) {
    auto texture = std::make_shared<Texture2D>(2, 2);
    texture->Fill(c);
    return texture;
}

// One material on a quad filling the middle of a small window, over black.
class ContentShader : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so no test touches the null
        // window.
        if (!engine::testing::Display().Ready()) GTEST_SKIP() << "no Xvfb";
        // Added before the window opens, so that the check for failed shaders below can take the
        // content's shaders into account.
        ShaderLibrary::AddDirectory(KESTRANE_CONTENT_SHADER_DIR);
        std::string error;
        window = Window::TryOpen({.Title = "content shaders", .Width = 64, .Height = 64, .VSync = false}, error);
        ASSERT_NE(window, nullptr) << error;
        ASSERT_TRUE(window->FailedShaders().empty());
        GameObject& eye = CreateObject("Camera");
        eye.GetTransform().SetPosition({0, 0, -10});
        auto& camera = eye.AddComponent<Camera>();
        camera.Orthographic = true;
        // Half the view's height: 4 units over 64 pixels make 16 pixels a unit, so the 2 by 2 quad
        // covers 32 by 32 pixels around the centre.
        camera.OrthographicSize = 2.0f;
        camera.ClearFlags = CameraClearFlags::SolidColor;
        camera.BackgroundColor = Color::Black();
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}, {1, 1, 0}};
        mesh->uv = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        // Both triangles wind clockwise as seen from the camera at -z and share the diagonal from
        // vertex 1 to vertex 2.
        mesh->triangles = {0, 2, 1, 2, 3, 1};
        GameObject& quad = CreateObject("Quad");
        quad.AddComponent<MeshFilter>().SharedMesh = mesh;
        // The quad and the fixture hold the same material, so what a test sets later shows in the
        // next render.
        quad.AddComponent<MeshRenderer>().SetSharedMaterial(material);
    }
    std::array<int, 3> Centre() {
        h.Step();
        window->PumpEvents();
        window->Render(h.GetWorld());
        // Read before Present, since a back buffer's contents are not guaranteed after the swap.
        const auto pixels = window->ReadPixels();
        window->Present();
        // Four bytes a pixel, 64 pixels a row: row 32, column 32 starts at byte (2048 + 32) * 4 =
        // 8320, well inside the quad.
        const size_t i = (32u * 64u + 32u) * 4u;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    engine::testing::Harness h;
    std::shared_ptr<Material> material = std::make_shared<Material>();
    // Declared last and so destroyed first, while the material and the harness still exist.
    std::unique_ptr<Window> window;
};

} // namespace

TEST_F(ContentShader, FadeAlphaFromOneToZeroFadesTheObjectsPixels) {
    material->ShaderName = "Kestrane/Dissolve";
    material->SetColor(Material::MAIN_COLOR, Color::White());
    // One above the largest byte value, so the first reading of about 255 passes the strictly-less
    // check too.
    int previous = 256;
    for (float alpha : {1.0f, 0.75f, 0.5f, 0.25f, 0.0f}) {
        material->SetFloat("_FadeAlpha", alpha);
        const auto c = Centre();
        // White over black leaves alpha * 255 in the red channel: 0.75 gives 191.25, so 189 to 194
        // pass.
        EXPECT_NEAR(c[0], alpha * 255.0f, 3.0f) << alpha;
        EXPECT_LT(c[0], previous);
        previous = c[0];
    }
}

TEST_F(ContentShader, DestroyAmountEatsTheSurfaceAway) {
    material->ShaderName = "Kestrane/Dissolve";
    material->SetFloat("_FadeAlpha", 1.0f);
    // Counts the pixels with any red in them; the black background adds none, so the number is the
    // area still drawn.
    auto covered = [&] {
        h.Step();
        window->Render(h.GetWorld());
        const auto pixels = window->ReadPixels();
        int n = 0;
        for (size_t i = 0; i < pixels.size(); i += 4) n += pixels[i] > 0 ? 1 : 0;
        return n;
    };
    material->SetFloat("_DestroyAmount", 0.0f);
    const int whole = covered();
    material->SetFloat("_DestroyAmount", 0.5f);
    const int half = covered();
    material->SetFloat("_DestroyAmount", 1.0f);
    EXPECT_EQ(covered(), 0);
    // 64 * 64 / 5 is 819, below the 1024 pixels of the full quad, which leaves some room at the
    // edges.
    EXPECT_GT(whole, 64 * 64 / 5);
    EXPECT_LT(half, whole);
    EXPECT_GT(half, 0);
}

TEST_F(ContentShader, BlendAmountFromZeroToOneSwitchesTheMainTextureForTheAltTexture) {
    material->ShaderName = "Kestrane/BeatPulse";
    material->SetMainTexture(Solid(Color::Red()));
    material->SetTexture("_AltTex", Solid(Color::Blue()));
    material->SetFloat("_BlendAmount", 0.0f);
    EXPECT_EQ(Centre(), (std::array<int, 3>{255, 0, 0}));
    material->SetFloat("_BlendAmount", 0.5f);
    const auto mid = Centre();
    // An even mix is 127.5, which may round either way.
    EXPECT_NEAR(mid[0], 128, 2);
    EXPECT_NEAR(mid[2], 128, 2);
    material->SetFloat("_BlendAmount", 1.0f);
    EXPECT_EQ(Centre(), (std::array<int, 3>{0, 0, 255}));
}

TEST_F(ContentShader, TheSunDirectionTheGameWritesLightsTheSurface) {
    material->ShaderName = "Kestrane/SunLit";
    material->SetColor(Material::MAIN_COLOR, Color::White());
    // The quad faces the camera (its normal is -z); light travelling +z lights it fully.
    material->SetVector("_MainLightDirection", Vector4(0, 0, 1, 0));
    const int lit = Centre()[0];
    material->SetVector("_MainLightDirection", Vector4(0, 0, -1, 0));
    const int dark = Centre()[0];
    // A wide margin out of 255, so a slight difference between the two directions is not enough.
    EXPECT_GT(lit, dark + 100);
}

TEST_F(ContentShader, TheThreeBeatChannelsChangeTheSurface) {
    material->ShaderName = "Kestrane/BeatChannels";
    // Mid grey leaves room to change both up and down; on white, a brightening channel would be
    // clipped and go unseen.
    material->SetColor(Material::MAIN_COLOR, Color(0.5f, 0.5f, 0.5f, 1.0f));
    std::array<int, 3> previous = Centre();
    for (const char* channel : {"_A", "_B", "_C"}) {
        material->SetFloat(channel, 1.0f);
        const auto now = Centre();
        EXPECT_NE(now, previous) << channel;
        // Channels stay on once set, so each one is compared with the picture that already has the
        // earlier ones and must add a change of its own.
        previous = now;
    }
}

// The system's GL driver keeps allocations for the life of the process that the leak checker
// reports as leaks; memory errors are still checked in this binary.
extern "C" int __lsan_is_turned_off() { return 1; }
