/*
 * The component shows a text overlay that other code drives through static calls. Switch-on
 * registers the instance, empties its TextMesh and captures its local height; the static calls
 * then act on the registered instance. Switch-off clears the text, the registration and the scroll
 * speed. The registration and the speed are static, so one overlay's switch-off also affects
 * another.
 */
#include "library/Runtime/Cameras/CameraFuglyText.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/TextMesh.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;
using Quintaro::Cameras::CameraFuglyText;

namespace {
// Both pointers only refer to things the world owns, so they are no longer usable once the object
// is destroyed.
struct Overlay {
    GameObject* Object;
    TextMesh* Mesh;
};
// The object is off during setup because switch-on captures the height, so localY must be set
// before it. The authored text is there to show that switch-on empties the mesh.
Overlay MakeOverlay(float localY) {
    auto& o = CreateObject("overlay");
    o.SetActive(false);
    auto& mesh = o.AddComponent<TextMesh>();
    mesh.Text = "authored";
    o.AddComponent<CameraFuglyText>();
    o.GetTransform().SetLocalPosition(Vector3(1, localY, 4));
    o.SetActive(true);
    return {&o, &mesh};
}
float LocalY(const Overlay& overlay) { return overlay.Object->GetTransform().GetLocalPosition().y; }
} // namespace

TEST(CameraFuglyText, StaticCallsDoNothingWhileNoneIsRegistered) {
    engine::testing::Harness h;
    CameraFuglyText::DisplayText("nobody");
    CameraFuglyText::ClearText();
    CameraFuglyText::SetVerticalPosition(3.0f);
    CameraFuglyText::SetVerticalScrollSpeed(0.5f);
    EXPECT_EQ(CameraFuglyText::Instance(), nullptr);
    EXPECT_EQ(CameraFuglyText::ScrollSpeed(), 0.5f) << "the speed is stored anyway";
}

TEST(CameraFuglyText, ShowsScrollsAndPositionsFromItsSwitchOnHeight) {
    engine::testing::Harness h{0.25f};
    Overlay overlay = MakeOverlay(2.0f);
    EXPECT_EQ(overlay.Mesh->Text, "") << "emptied at switch-on";
    ASSERT_EQ(CameraFuglyText::Instance(), overlay.Object->GetComponent<CameraFuglyText>());

    // The credits roll.
    CameraFuglyText::SetVerticalPosition(-3.25f);
    CameraFuglyText::DisplayText("Credits");
    CameraFuglyText::SetVerticalScrollSpeed(0.05f);
    EXPECT_EQ(overlay.Mesh->Text, "Credits");
    // The position is relative to the captured height: 2 - 3.25 = -1.25.
    EXPECT_FLOAT_EQ(LocalY(overlay), -1.25f);
    h.Step(8);
    // Eight frames are 2 s, and at 0.05 units per second the text rises by 0.1.
    EXPECT_NEAR(LocalY(overlay), -1.25f + 0.1f, 1e-5f);
    EXPECT_EQ(overlay.Object->GetTransform().GetLocalPosition().x, 1.0f);
    EXPECT_EQ(overlay.Object->GetTransform().GetLocalPosition().z, 4.0f);

    Time::SetTimeScale(0.0f);
    const float paused = LocalY(overlay);
    h.Step(4);
    EXPECT_EQ(LocalY(overlay), paused) << "the scroll follows scaled time";
    Time::SetTimeScale(1.0f);

    CameraFuglyText::SetVerticalPosition(0.5f);
    // 2 + 0.5 = 2.5; counting from the scrolled height of about -1.15 would give about -0.65.
    EXPECT_FLOAT_EQ(LocalY(overlay), 2.5f) << "measured from the switch-on height, not the scrolled one";
    CameraFuglyText::ClearText();
    EXPECT_EQ(overlay.Mesh->Text, "");
}

TEST(CameraFuglyText, SwitchOffClearsTextRegistrationAndScroll) {
    engine::testing::Harness h{0.25f};
    Overlay overlay = MakeOverlay(0.0f);
    CameraFuglyText::DisplayText("Paused.");
    CameraFuglyText::SetVerticalScrollSpeed(1.0f);
    overlay.Object->SetActive(false);
    EXPECT_EQ(overlay.Mesh->Text, "");
    EXPECT_EQ(CameraFuglyText::Instance(), nullptr);
    EXPECT_EQ(CameraFuglyText::ScrollSpeed(), 0.0f);
    // With no instance registered the text is dropped; it is not kept for the next switch-on, as
    // the last check shows.
    CameraFuglyText::DisplayText("lost");
    EXPECT_EQ(overlay.Mesh->Text, "");

    overlay.Object->SetActive(true);
    // The height is read after switch-on, so the check covers scrolling alone. The speed of 1 from
    // before would have added a full unit in these four frames.
    const float y = LocalY(overlay);
    h.Step(4);
    EXPECT_EQ(LocalY(overlay), y) << "no scrolling after a fresh switch-on";
    EXPECT_EQ(overlay.Mesh->Text, "");
}

TEST(CameraFuglyText, TheLastSwitchedOnIsRegisteredAndAnySwitchOffClearsIt) {
    engine::testing::Harness h;
    Overlay first = MakeOverlay(0.0f);
    Overlay second = MakeOverlay(0.0f);
    CameraFuglyText::DisplayText("hello");
    EXPECT_EQ(second.Mesh->Text, "hello");
    EXPECT_EQ(first.Mesh->Text, "");
    // The first overlay is no longer the registered one, yet its switch-off clears through the
    // registration. The second therefore loses its text and can't be reached by the static calls,
    // although it is still on.
    first.Object->SetActive(false);
    EXPECT_EQ(CameraFuglyText::Instance(), nullptr);
    EXPECT_EQ(second.Mesh->Text, "") << "cleared through the registration it had";
}

TEST(CameraFuglyText, ADestroyedOverlayLeavesTheStaticCallsHarmless) {
    engine::testing::Harness h;
    Overlay overlay = MakeOverlay(0.0f);
    // Destroying the active overlay also ends its registration, so the calls below find no
    // instance and do not touch the destroyed mesh.
    DestroyImmediate(*overlay.Object);
    CameraFuglyText::DisplayText("after");
    CameraFuglyText::SetVerticalPosition(1.0f);
    EXPECT_EQ(CameraFuglyText::Instance(), nullptr);
}
