/*
 * Exercises the static stores that route the player between sections, count deaths, hold the
 * transition time and remember the last focused section, along with the config and asset records
 * beside them. The routing tests share a fixture whose harness supplies the world for three
 * placeholder sections, and whose config has one slot without a section. Store state outlives a
 * single call, so tests that touch the stores create a harness first, which brings them back to
 * their defaults. From there a test writes through a setter and reads back the value, the fallback
 * or the exception.
 */
#include "engine/core/Exceptions.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"
#include "game/Sections/DestinationsConfig.h"
#include "game/Sections/SectionActivator.h"
#include "game/Sections/SectionAssetsSO.h"
#include "game/Sections/SectionDeathCounter.h"
#include "game/Sections/SectionExitStore.h"
#include "game/Sections/SectionTransitions.h"

#include <gtest/gtest.h>

#if __has_include("game/Sections/Section.h")
#include "game/Sections/Section.h"
#else
namespace Kestrane::Sections {
// The stores only hold placeholders; any world component of this type will do here.
class Section : public engine::Behaviour {};
} // namespace Kestrane::Sections
#endif

using namespace Kestrane::Sections;

namespace {
// Placeholders added without lifecycle: the stores never call them.
Section& MakeSection(const char* name) {
    // Needs a current world, so a harness must already exist. Authoring mode is switched off again
    // before returning, so objects a test creates later get their normal lifecycle. The world owns
    // the new object; the caller just holds a reference to its component.
    engine::World& world = engine::World::Current();
    world.SetAuthoringMode(true);
    Section& s = world.CreateObject(name).AddComponent<Section>();
    world.SetAuthoringMode(false);
    return s;
}

class Destinations : public ::testing::Test {
protected:
    // Must stay the first member: members are initialised in declaration order, and MakeSection
    // below already uses the harness's world. Destruction runs in reverse, so the harness also
    // outlives the config.
    engine::testing::Harness h;
    Section& a = MakeSection("A");
    Section& b = MakeSection("B");
    Section& c = MakeSection("C");
    DestinationsConfig config;

    // Entrances are deliberately out of step with their slot numbers (slot 0 holds One, slot 3
    // holds ZeroDefault), so a lookup that mixed up exit and entrance numbers would fail.
    void SetUp() override {
        config.Section0 = &a;
        config.Entrance0 = SectionEntrances::One;
        config.Section1 = &b;
        config.Entrance1 = SectionEntrances::Two;
        // Section2 left empty on purpose.
        config.Entrance2 = SectionEntrances::Three_ProgressPoint;
        config.Section3 = &c;
        config.Entrance3 = SectionEntrances::ZeroDefault;
    }
};
} // namespace

TEST_F(Destinations, EachExitFindsItsSectionAndEntrance) {
    struct Case {
        ExitDestinations exit;
        Section* section;
        SectionEntrances entrance;
        bool badExit;
    };
    // Exit Two hits the slot without a section: the section falls back to slot 0's, while the
    // entrance is still slot 2's own. EntireLevelComplete and the undeclared value 7 take both
    // values from slot 0 and log nothing.
    const Case cases[] = {
        {ExitDestinations::ZeroDefault, &a, SectionEntrances::One, false},
        {ExitDestinations::One, &b, SectionEntrances::Two, false},
        {ExitDestinations::Two, &a, SectionEntrances::Three_ProgressPoint, true},
        {ExitDestinations::Three_ProgressPoint, &c, SectionEntrances::ZeroDefault, false},
        {ExitDestinations::EntireLevelComplete, &a, SectionEntrances::One, false},
        {static_cast<ExitDestinations>(7), &a, SectionEntrances::One, false},
    };
    for (const Case& k : cases) {
        // Logs are cleared per row because the error count below would otherwise include the one
        // from exit Two.
        h.ClearLogs();
        SCOPED_TRACE(engine::EnumName(k.exit));
        EXPECT_EQ(config.GetDestinationSection(k.exit).Get(), k.section);
        EXPECT_EQ(config.GetDestinationEntryId(k.exit), k.entrance);
        EXPECT_EQ(h.HasLog("Bad Exit ID"), k.badExit);
        // Both lookups have run by now, so a bad exit must produce one error between them, not one
        // from each.
        EXPECT_EQ(h.CountLogs(engine::LogType::Error), k.badExit ? 1 : 0);
    }
}

TEST_F(Destinations, EmptyRecordGivesNoSection) {
    DestinationsConfig empty;
    // Here the fallback slot is empty too, so the result converts to false instead of throwing.
    EXPECT_FALSE(empty.GetDestinationSection(ExitDestinations::ZeroDefault));
    EXPECT_EQ(empty.GetDestinationEntryId(ExitDestinations::Two), SectionEntrances::ZeroDefault);
}

TEST_F(Destinations, ExitStoreRequiresAConfigWithSectionZero) {
    // A try block instead of EXPECT_THROW, because the message text is checked as well as the
    // type.
    try {
        (void)SectionExitStore::GetConfig();
        FAIL() << "expected a missing-reference error";
    } catch (const engine::MissingReferenceException& e) {
        EXPECT_STREQ(e.what(), "SectionExit Config not correctly defined");
    }
    SectionExitStore::SetConfig(config);
    EXPECT_EQ(SectionExitStore::GetConfig().Section1.Get(), &b);

    // Works on a copy so the fixture's config keeps its section. SetConfig accepts the incomplete
    // record; the exception comes when it is read.
    DestinationsConfig noZero = config;
    noZero.Section0 = nullptr;
    SectionExitStore::SetConfig(noZero);
    EXPECT_THROW((void)SectionExitStore::GetConfig(), engine::MissingReferenceException);
}

TEST_F(Destinations, ExitStoreSectionEntranceAndExitRoundTripAndReset) {
    try {
        (void)SectionExitStore::GetSection();
        FAIL() << "expected a missing-reference error";
    } catch (const engine::MissingReferenceException& e) {
        EXPECT_STREQ(e.what(), "No valid current Section defined");
    }
    SectionExitStore::SetConfig(config);
    SectionExitStore::SetSection(&b);
    SectionExitStore::SetEntrance(SectionEntrances::Two);
    SectionExitStore::SetLastUsedExit(ExitDestinations::Three_ProgressPoint);
    EXPECT_EQ(&SectionExitStore::GetSection(), &b);
    EXPECT_EQ(SectionExitStore::GetEntrance(), SectionEntrances::Two);
    // Reading the exit does not clear it: a second Exited routes by the same one.
    EXPECT_EQ(SectionExitStore::GetLastUsedExit(), ExitDestinations::Three_ProgressPoint);
    EXPECT_EQ(SectionExitStore::GetLastUsedExit(), ExitDestinations::Three_ProgressPoint);

    // Reset must clear the four stored values: config and section go back to throwing, entrance
    // and exit to ZeroDefault.
    SectionExitStore::Reset();
    EXPECT_THROW((void)SectionExitStore::GetConfig(), engine::MissingReferenceException);
    EXPECT_THROW((void)SectionExitStore::GetSection(), engine::MissingReferenceException);
    EXPECT_EQ(SectionExitStore::GetEntrance(), SectionEntrances::ZeroDefault);
    EXPECT_EQ(SectionExitStore::GetLastUsedExit(), ExitDestinations::ZeroDefault);
}

TEST_F(Destinations, StoredSectionReadsAsNoneOnceDestroyed) {
    SectionExitStore::SetSection(&c);
    // The store is not told about the destruction, so GetSection has to notice that what it holds
    // is gone. The fixture's c must not be used after this line.
    engine::DestroyImmediate(c.GetGameObject());
    EXPECT_THROW((void)SectionExitStore::GetSection(), engine::MissingReferenceException);
}

TEST(SectionStores, StoresStartFreshInEachTest) {
    {
        // The inner block ends the first harness before the second begins. Every value written
        // here differs from its default, for example 1.5 against 3.0 seconds, so a leftover would
        // show.
        engine::testing::Harness h;
        SectionDeathCounter::RecordDeath("A");
        SectionTransitions::SetTransitionTime(1.5f);
        SectionExitStore::SetLastUsedExit(ExitDestinations::Two);
        SectionActivator::LastFocusedSectionName("ScarabChase");
    }
    engine::testing::Harness h;
    EXPECT_EQ(SectionDeathCounter::GetDeathsFor("A"), 0);
    EXPECT_FLOAT_EQ(SectionTransitions::TransitionTime(), 3.0f);
    EXPECT_EQ(SectionExitStore::GetLastUsedExit(), ExitDestinations::ZeroDefault);
    EXPECT_EQ(SectionActivator::LastFocusedSectionName(), "Never Focused");
}

TEST(SectionStores, TransitionTimeIsSettable) {
    engine::testing::Harness h;
    EXPECT_FLOAT_EQ(SectionTransitions::TransitionTime(), SectionTransitions::DEFAULT_TRANSITION_SECONDS);
    // The overload taking an argument and SetTransitionTime write the same value, so either can
    // follow the other.
    SectionTransitions::TransitionTime(2.0f);
    EXPECT_FLOAT_EQ(SectionTransitions::TransitionTime(), 2.0f);
    SectionTransitions::SetTransitionTime(4.0f);
    EXPECT_FLOAT_EQ(SectionTransitions::TransitionTime(), 4.0f);
}

TEST(SectionDeathCounter, ReportSortsByCountKeepingFirstRecordedOrderOnTies) {
    engine::testing::Harness h;
    // Tallies A 1, B 3 and C 2 in mixed order, so the report has to sort by count, highest first.
    for (const char* name : {"A", "B", "B", "C", "B", "C"}) SectionDeathCounter::RecordDeath(name);
    EXPECT_EQ(SectionDeathCounter::CountsToString(), "Sections that Killed You:\n\n3 x B\n2 x C\n1 x A\n");
    EXPECT_EQ(SectionDeathCounter::GetDeathsFor("B"), 3);
    EXPECT_EQ(SectionDeathCounter::GetDeathsFor("Z"), 0);

    SectionDeathCounter::Reset();
    // Q is recorded before P so that the expected tie order differs from alphabetical order.
    SectionDeathCounter::RecordDeath("Q");
    SectionDeathCounter::RecordDeath("P");
    EXPECT_EQ(SectionDeathCounter::CountsToString(), "Sections that Killed You:\n\n1 x Q\n1 x P\n");
}

TEST(SectionDeathCounter, NoDeathsGivesTheBareMessage) {
    engine::testing::Harness h;
    EXPECT_EQ(SectionDeathCounter::CountsToString(), "You are God-like and never died!");
    // A recorded death followed by Reset must give the same message as a run with no deaths, not a
    // heading with an empty list.
    SectionDeathCounter::RecordDeath("A");
    SectionDeathCounter::Reset();
    EXPECT_EQ(SectionDeathCounter::GetDeathsFor("A"), 0);
    EXPECT_EQ(SectionDeathCounter::CountsToString(), "You are God-like and never died!");
}

TEST(SectionDeathCounter, DictIncrementsPerKey) {
    // A local dictionary needs no harness, since it shares nothing with the static counter. The
    // increment returns the new count, so the first call for a key gives 1.
    SectionDeathCounter::StringIntDict dict;
    EXPECT_EQ(dict.RecordAndIncrementKey("x"), 1);
    EXPECT_EQ(dict.RecordAndIncrementKey("x"), 2);
    EXPECT_EQ(dict.RecordAndIncrementKey("y"), 1);
    EXPECT_EQ(dict.Get("x"), 2);
}

TEST(SectionAssetsSO, FreshAssetDefaults) {
    SectionAssetsSO asset;
    EXPECT_EQ(asset.SceneIndex, SceneIndexes::BootScene);
    EXPECT_EQ(asset.SectionBounds.center, engine::Vector3(0, 0, 0));
    EXPECT_EQ(asset.SectionBounds.extents, engine::Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(asset.SectionName(), "BootScene");
    EXPECT_FALSE(asset.PreviewDecalMaterial);
    // The name follows SceneIndex at the time of the call, with no separate refresh. A value
    // without an enumerator, such as 42, comes back as its number in text.
    asset.SceneIndex = SceneIndexes::ScarabChase;
    EXPECT_EQ(asset.SectionName(), "ScarabChase");
    asset.SceneIndex = static_cast<SceneIndexes>(42);
    EXPECT_EQ(asset.SectionName(), "42");
}
