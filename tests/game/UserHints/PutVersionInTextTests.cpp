/*
 * The component under test writes "v" plus the application version into the TextMesh beside it at
 * each switch-on, and a missing TextMesh shows up in the log. The version is shared application
 * state, so the first test saves it and puts it back.
 */
#include "game/UserHints/PutVersionInText.h"

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/render/TextMesh.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;
using Kestrane::UserHints::PutVersionInText;

TEST(PutVersionInText, WritesVAndTheVersionAtEverySwitchOn) {
    engine::testing::Harness h;
    const std::string before = Application::Version();
    Application::SetVersion("1.2.3");
    auto& label = CreateObject("version");
    auto& text = label.AddComponent<TextMesh>();
    label.AddComponent<PutVersionInText>();
    EXPECT_EQ(text.Text, "v1.2.3");

    Application::SetVersion("1.2.4");
    // The new version reaches the text only through another switch-on, hence the off and on.
    label.SetActive(false);
    label.SetActive(true);
    EXPECT_EQ(text.Text, "v1.2.4");
    Application::SetVersion(before);
}

TEST(PutVersionInText, WithoutATextMeshTheSwitchOnFailsClearly) {
    engine::testing::Harness h;
    CreateObject("version").AddComponent<PutVersionInText>();
    EXPECT_TRUE(h.HasLogContaining("PutVersionInText needs a TextMesh"));
}
