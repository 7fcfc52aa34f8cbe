/*
 * Checks a converter that waits for its capture camera to finish rendering and then blits the
 * captured sprite texture through a material into a normal texture. The fixture also holds a main
 * camera, so a converter that reacted to every camera would show up as extra blits. The tests
 * follow the blit count and the number of end-of-camera callbacks through switching off,
 * destruction, a missing target and copying.
 */
#include "game/Carvings/AlphaToNormalConverter.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

using namespace engine;
using Kestrane::Carvings::AlphaToNormalConverter;

namespace {
struct ConverterFixture : ::testing::Test {
    engine::testing::Harness h;
    std::shared_ptr<RenderTexture> spriteRT = std::make_shared<RenderTexture>(8, 8);
    std::shared_ptr<RenderTexture> normalRT = std::make_shared<RenderTexture>(8, 8);
    std::shared_ptr<Material> material = std::make_shared<Material>("Carvings/AlphaToNormal");
    Camera& main = CreateObject("Main Camera").AddComponent<Camera>();
    GameObject& rig = CreateObject("rig");
    Camera& capture = rig.AddComponent<Camera>();

    AlphaToNormalConverter& AddConverter() {
        capture.Orthographic = true;
        capture.CullingMask = 1 << 15;
        capture.TargetTexture = spriteRT;
        // One opaque pixel gives the blit something to carry: its alpha must turn up as 255 at the
        // same place in normalRT.
        spriteRT->SetPixel(3, 4, Color(0, 0, 0, 1));
        AlphaToNormalConverter* converter = nullptr;
        // The fields are filled inside Build, so they are all set before the component is switched
        // on.
        World::Current().Build([&] {
            converter = &rig.AddComponent<AlphaToNormalConverter>();
            converter->spriteCamera = &capture;
            converter->spriteRT = spriteRT;
            converter->normalRT = normalRT;
            converter->alphaToNormalMat = material;
        });
        return *converter;
    }
};
} // namespace

TEST_F(ConverterFixture, BlitsTheCaptureThroughTheMaterialOnlyAfterTheCaptureCamera) {
    AddConverter();
    h.Step();
    EXPECT_EQ(Graphics::BlitCount(), 1) << "one blit a frame, for the capture camera alone";
    EXPECT_EQ(material->MainTexture(), spriteRT);
    EXPECT_EQ(normalRT->GetPixel32(3, 4).a, 255);
    h.Step(2);
    EXPECT_EQ(Graphics::BlitCount(), 3);
}

TEST_F(ConverterFixture, ListensOnlyWhileSwitchedOn) {
    // Counts are compared with this baseline, so callbacks registered by others do not matter.
    const size_t before = RenderPipeline::EndCameraCallbackCount();
    AlphaToNormalConverter& converter = AddConverter();
    EXPECT_EQ(RenderPipeline::EndCameraCallbackCount(), before + 1);
    converter.SetEnabled(false);
    EXPECT_EQ(RenderPipeline::EndCameraCallbackCount(), before);
    h.Step();
    EXPECT_EQ(Graphics::BlitCount(), 0);
    converter.SetEnabled(true);
    h.Step();
    EXPECT_EQ(Graphics::BlitCount(), 1);
    // Destruction has to unsubscribe as well, not only SetEnabled(false). It takes effect by the
    // end of the frame, hence the step before the count.
    Destroy(rig);
    h.Step();
    EXPECT_EQ(RenderPipeline::EndCameraCallbackCount(), before);
}

TEST_F(ConverterFixture, ACaptureWithoutANormalTargetIsAClearErrorEachFrame) {
    AlphaToNormalConverter& converter = AddConverter();
    // Cleared after switch-on, so the converter is already subscribed and must notice the missing
    // target when the capture camera finishes.
    converter.normalRT = nullptr;
    h.Step();
    EXPECT_TRUE(h.HasLogContaining("AlphaToNormalConverter has no normalRT"));
    EXPECT_EQ(Graphics::BlitCount(), 0);
}

TEST_F(ConverterFixture, ACopyListensUnderItsOwnSubscription) {
    static_assert(std::is_copy_constructible_v<AlphaToNormalConverter>);
    AlphaToNormalConverter& original = AddConverter();
    GameObject& copy = Instantiate(rig);
    ASSERT_NE(copy.GetComponent<AlphaToNormalConverter>(), nullptr);
    Destroy(copy);
    h.Step();  // the copy's switch-off must not take the original's callback with it
    // Taken after the frame in which the copy goes away, so a blit by the copy cannot blur the
    // result. The one further blit must then come from the original's own subscription.
    const int blits = Graphics::BlitCount();
    h.Step();
    EXPECT_EQ(Graphics::BlitCount(), blits + 1);
    EXPECT_TRUE(original.GetEnabled());
}
