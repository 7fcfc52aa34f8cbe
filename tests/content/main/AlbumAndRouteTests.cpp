// The album has music for every mood the content puts on, and the main scene lays the route out
// as the route table says.
#include "content/Album.h"
#include "content/Content.h"
#include "content/Route.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "game/Physics2D3D/TransformToProjection.h"
#include "game/Sections/Section.h"
#include "library/Runtime/DideroVezUra/AlbumConfigInstance.h"

#include <gtest/gtest.h>

#include <set>

using Kestrane::Content::ROUTE;
using Quintaro::DideroVezUra::MoodConfig;

TEST(DemoAlbum, EveryRouteMoodAndTheEndingHaveDistinctClips) {
    auto album = Kestrane::Content::MakeAlbum();
    // Holds clip addresses, so two stops that share a main clip leave the set smaller than the
    // route, which the size check after the loop catches.
    std::set<const engine::AudioClip*> mains;
    for (const auto& stop : ROUTE) {
        SCOPED_TRACE(engine::EnumName(stop.Scene));
        auto main = album->GetClipForMood(stop.Main);
        ASSERT_NE(main, nullptr);
        EXPECT_NEAR(main->Length(), Kestrane::Content::BAR_SECONDS, 1e-3f);
        mains.insert(main.get());
        EXPECT_NE(album->GetClipForPacing(stop.Under), nullptr);
        // A stop with a silent topper has no theme to look up, so only the others must yield a
        // clip.
        if (stop.Topper != MoodConfig::Toppers::Silent) {
            EXPECT_NE(album->GetClipForTheme(stop.Topper), nullptr);
        }
    }
    EXPECT_EQ(mains.size(), ROUTE.size()) << "each section sounds different";
    EXPECT_NE(album->GetClipForMood(MoodConfig::Mains::JourneyOfHeroicDrums), nullptr);  // the ending
    // Silence is the one main mood here that must come back without a clip.
    EXPECT_EQ(album->GetClipForMood(MoodConfig::Mains::Silent), nullptr);
    for (auto s : {MoodConfig::Stingers::Death, MoodConfig::Stingers::PowerUp, MoodConfig::Stingers::Victory})
        EXPECT_NE(album->GetClipForStinger(s), nullptr);
    EXPECT_NE(album->GetReverbForRoomShape(MoodConfig::RoomShapes::Claustrophobic), engine::AudioReverbPreset::Off);
    EXPECT_NE(album->GetSOWithCurvesForChannel(Quintaro::DideroVezUra::Metronome::ChannelIds::KickVelocity), nullptr);
}

TEST(DemoMainScene, PlaceholdersFollowTheRouteOnTheirPlanesWithoutOverlapping) {
    engine::testing::Harness h;
    // The registry is static and outlives the test, so it is emptied before the content registers
    // its scenes and again at the end, leaving nothing for the next test.
    engine::SceneManager::ClearRegistry();
    Kestrane::Content::RegisterContent();
    h.LoadScene(static_cast<int>(Kestrane::Sections::SceneIndexes::Torvane));
    // Filled in route order, whatever order the world lists its sections in, so neighbours in this
    // list are neighbours on the route.
    std::vector<Kestrane::Sections::Section*> byOrder;
    for (const auto& stop : ROUTE) {
        Kestrane::Sections::Section* found = nullptr;
        for (auto* s : engine::FindObjectsOfType<Kestrane::Sections::Section>())
            if (s->SceneForSection() == stop.Scene) found = s;
        ASSERT_NE(found, nullptr) << engine::EnumName(stop.Scene);
        EXPECT_EQ(Kestrane::Physics2D3D::TransformToProjection::From(found->GetTransform()), stop.Plane)
            << engine::EnumName(stop.Scene);
        EXPECT_EQ(found->Mood.MainScore, stop.Main);
        byOrder.push_back(found);
    }
    // Walks pairs of neighbours. Adding to i instead of subtracting from the unsigned size keeps
    // an empty list from wrapping round to a huge bound.
    for (size_t i = 0; i + 1 < byOrder.size(); ++i) {
        EXPECT_EQ(byOrder[i]->Destinations.Section0.Get(), byOrder[i + 1]);
        // The small allowance lets sections placed at exactly the spacing pass in spite of float
        // rounding.
        EXPECT_GE(engine::Vector3::Distance(byOrder[i]->GetTransform().GetPosition(), byOrder[i + 1]->GetTransform().GetPosition()),
                  Kestrane::Content::PLACEHOLDER_SPACING - 1e-3f);
    }
    // The last section has no successor to lead to, so its first destination is itself.
    EXPECT_EQ(byOrder.back()->Destinations.Section0.Get(), byOrder.back()) << "a stray exit 0 replays the last section";
    engine::SceneManager::ClearRegistry();
}
