// Each section of the route entered on its own and played through by its own mechanic.
#include "tests/e2e/demo/DemoRun.h"

#include "content/Route.h"

using namespace demo_e2e;
using Kestrane::Sections::SceneIndexes;

namespace {

// The scene index is the test parameter, so each section is its own test case and a failure in one
// leaves the others to run.
class SectionPlay : public DemoRun, public ::testing::WithParamInterface<SceneIndexes> {};

TEST_P(SectionPlay, IsCompletedByItsOwnMechanicWithoutADeath) {
    // A fatal failure inside a helper ends just that helper. The wrapper ends the test as well, so
    // the counts below are not read from a run that stopped midway.
    ASSERT_NO_FATAL_FAILURE(StartAt(GetParam()));
    ASSERT_NO_FATAL_FAILURE(PlaySection(GetParam()));
    EXPECT_EQ(CountEvent("Died"), 0);
    EXPECT_EQ(CountEvent("Exited"), 1);
    EXPECT_EQ(h.CountLogs(engine::LogType::Exception), 0);
}

// The last argument names each case after its enumerator; gtest needs these names to be unique and
// free of spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Route, SectionPlay,
                         ::testing::Values(SceneIndexes::LightTheWay, SceneIndexes::IntroTranslation, SceneIndexes::ScarabChase,
                                           SceneIndexes::ScarabMiniboss,
                                           SceneIndexes::VerticalAscending, SceneIndexes::VerticalFalling,
                                           SceneIndexes::HorizontalFlight, SceneIndexes::StaircaseServants,
                                           SceneIndexes::ZodiacWheel, SceneIndexes::HathorMadCow,
                                           SceneIndexes::HathorGoddess),
                         [](const auto& info) { return engine::EnumName(info.param); });

} // namespace
