/*
 * Checks that box colliders on an object and below it shrink by 0.95 for each death recorded in
 * the section last in focus, and that one message reports the result. Each case sets up the shared
 * state first and builds the objects afterwards, because the tuner reads the deaths and resizes
 * the boxes as it is created.
 */
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/testing/Harness.h"
#include "game/Sections/SectionActivator.h"
#include "game/Sections/SectionDeathCounter.h"
#include "game/UserHints/ColliderDeathTuner.h"
#include "library/Runtime/Telemetry/ActivitySender.h"

#include <gtest/gtest.h>

using namespace engine;
using Kestrane::Sections::SectionActivator;
using Kestrane::Sections::SectionDeathCounter;
using Kestrane::UserHints::ColliderDeathTuner;
using Quintaro::Telemetry::ActivitySender;

TEST(ColliderDeathTuner, ShrinksEveryBoxBelowItOncePerDeathInTheSectionInPlay) {
    // The factors are powers of 0.95: 0.95 * 0.95 = 0.9025, and once more gives 0.857375.
    const struct {
        int deaths;
        float factor;
        const char* activity;
    } cases[] = {
        {0, 1.0f, "0 deaths Colliders now 1 normal size"},
        {1, 0.95f, "1 deaths Colliders now 0.95 normal size"},
        {2, 0.9025f, "2 deaths Colliders now 0.9025 normal size"},
        {3, 0.857375f, "3 deaths Colliders now 0.857375 normal size"},
    };
    for (const auto& c : cases) {
        engine::testing::Harness h;
        // Messages left by the previous case would break the comparison of the whole queue at the
        // end.
        ActivitySender::ClearQueue();
        SectionActivator::LastFocusedSectionName("Scarab Chase");
        for (int i = 0; i < c.deaths; ++i) SectionDeathCounter::RecordDeath("Scarab Chase");
        // A death elsewhere must not count, not even in the case with 0 deaths.
        SectionDeathCounter::RecordDeath("Another Section");

        BoxCollider *own = nullptr, *child = nullptr, *hidden = nullptr, *outside = nullptr;
        World::Current().Build([&] {
            auto& tuned = CreateObject("tuned");
            own = &tuned.AddComponent<BoxCollider>();
            own->SetSize({2.0f, 4.0f, 8.0f});
            auto& kid = CreateObject("child", &tuned.GetTransform());
            child = &kid.AddComponent<BoxCollider>();
            // Sits two levels down and is inactive, so the search has to go deeper than direct
            // children and include inactive objects.
            auto& off = CreateObject("switched off", &kid.GetTransform());
            off.SetActive(false);
            hidden = &off.AddComponent<BoxCollider>();
            outside = &CreateObject("outside").AddComponent<BoxCollider>();
            tuned.AddComponent<ColliderDeathTuner>();
        });

        EXPECT_FLOAT_EQ(ColliderDeathTuner::SizeFactor(c.deaths, 0.95f), c.factor);
        auto expectScaled = [&](const BoxCollider& box, const Vector3& authored) {
            // Scaling must happen just once from the authored size: with two deaths, a height of 4
            // becomes 3.61.
            EXPECT_FLOAT_EQ(box.GetSize().x, authored.x * c.factor) << c.deaths;
            EXPECT_FLOAT_EQ(box.GetSize().y, authored.y * c.factor) << c.deaths;
            EXPECT_FLOAT_EQ(box.GetSize().z, authored.z * c.factor) << c.deaths;
        };
        expectScaled(*own, {2.0f, 4.0f, 8.0f});
        expectScaled(*child, Vector3::One());
        expectScaled(*hidden, Vector3::One());  // switched-off colliders shrink too
        EXPECT_EQ(outside->GetSize(), Vector3::One());
        // The tuned object's own box is counted along with the two below it.
        EXPECT_EQ(FindObjectOfType<ColliderDeathTuner>()->ChildColliders.size(), 3u);
        EXPECT_EQ(ActivitySender::QueuedMessages(), std::vector<std::string>{c.activity});
    }
}
