/*
 * Checks EvaluateEase against a table of expected values at four times per ease, then checks the
 * optional shape parameters by themselves. The first test walks the Ease enumeration rather than
 * the table, so an enumerator without a row fails instead of going unnoticed. Expected values and
 * sample times are matched by array index, so the two must stay in the same order.
 */
#include "engine/anim/Ease.h"

#include <gtest/gtest.h>

#include <map>

using namespace engine;

namespace {
struct EaseRow {
    Ease Type;
    float Expected[4];  // at t = 0.1, 0.35, 0.5, 0.8
};
// The points lie on both sides of 0.5 so that both halves of the in-out eases are sampled.
// InOutQuad, for example, gives 2 * 0.1 * 0.1 = 0.02 in its first half and 1 - 0.4 * 0.4 / 2 =
// 0.92 at 0.8.
constexpr float POINTS[4] = {0.1f, 0.35f, 0.5f, 0.8f};

// Values of the standard equations (overshoot 1.70158, elastic amplitude 1 and period 0.3,
// 0.45 for in-out), worked out independently of the code under test.
const EaseRow TABLE[] = {
        {Ease::Linear, {0.1000000f, 0.3500000f, 0.5000000f, 0.8000000f}},
        {Ease::InSine, {0.0123117f, 0.1473598f, 0.2928932f, 0.6909830f}},
        {Ease::OutSine, {0.1564345f, 0.5224986f, 0.7071068f, 0.9510565f}},
        {Ease::InOutSine, {0.0244717f, 0.2730048f, 0.5000000f, 0.9045085f}},
        {Ease::InQuad, {0.0100000f, 0.1225000f, 0.2500000f, 0.6400000f}},
        {Ease::OutQuad, {0.1900000f, 0.5775000f, 0.7500000f, 0.9600000f}},
        {Ease::InOutQuad, {0.0200000f, 0.2450000f, 0.5000000f, 0.9200000f}},
        {Ease::InCubic, {0.0010000f, 0.0428750f, 0.1250000f, 0.5120000f}},
        {Ease::OutCubic, {0.2710000f, 0.7253750f, 0.8750000f, 0.9920000f}},
        {Ease::InOutCubic, {0.0040000f, 0.1715000f, 0.5000000f, 0.9680000f}},
        {Ease::InQuart, {0.0001000f, 0.0150062f, 0.0625000f, 0.4096000f}},
        {Ease::OutQuart, {0.3439000f, 0.8214937f, 0.9375000f, 0.9984000f}},
        {Ease::InOutQuart, {0.0008000f, 0.1200500f, 0.5000000f, 0.9872000f}},
        {Ease::InQuint, {0.0000100f, 0.0052522f, 0.0312500f, 0.3276800f}},
        {Ease::OutQuint, {0.4095100f, 0.8839709f, 0.9687500f, 0.9996800f}},
        {Ease::InOutQuint, {0.0001600f, 0.0840350f, 0.5000000f, 0.9948800f}},
        {Ease::InExpo, {0.0019531f, 0.0110485f, 0.0312500f, 0.2500000f}},
        {Ease::OutExpo, {0.5000000f, 0.9116117f, 0.9687500f, 0.9960938f}},
        {Ease::InOutExpo, {0.0019531f, 0.0625000f, 0.5000000f, 0.9921875f}},
        {Ease::InCirc, {0.0050126f, 0.0632503f, 0.1339746f, 0.4000000f}},
        {Ease::OutCirc, {0.4358899f, 0.7599342f, 0.8660254f, 0.9797959f}},
        {Ease::InOutCirc, {0.0101021f, 0.1429286f, 0.5000000f, 0.9582576f}},
        {Ease::InBack, {-0.0143142f, -0.0926133f, -0.0876975f, 0.2941978f}},
        {Ease::OutBack, {0.4088280f, 0.9769961f, 1.0876975f, 1.0464506f}},
        {Ease::InOutBack, {-0.0375186f, -0.0192258f, 0.5000000f, 1.0925557f}},
        {Ease::InElastic, {0.0019531f, 0.0055243f, -0.0156250f, -0.1250000f}},
        {Ease::OutElastic, {1.2500000f, 0.9558058f, 1.0156250f, 1.0019531f}},
        {Ease::InOutElastic, {0.0003392f, -0.0312500f, 0.5000000f, 1.0039062f}},
        {Ease::InBounce, {0.0118750f, 0.1673437f, 0.2343750f, 0.6975000f}},
        {Ease::OutBounce, {0.0756250f, 0.9264062f, 0.7656250f, 0.9400000f}},
        {Ease::InOutBounce, {0.0300000f, 0.1596875f, 0.5000000f, 0.8862500f}},
};
} // namespace

TEST(Ease, EveryFamilyFollowsTheStandardEquationsAndEndsExactly) {
    // Indexed by ease, so row order in the table is free; of two rows for the same ease, the later
    // one would be used.
    std::map<Ease, const EaseRow*> rows;
    for (const EaseRow& row : TABLE) rows[row.Type] = &row;
    for (Ease ease : EnumValues<Ease>()) {
        SCOPED_TRACE(EnumName(ease));
        // This has to be fatal: operator[] below would insert a null pointer for an ease without a
        // row and then dereference it.
        ASSERT_TRUE(rows.count(ease)) << "no table row";
        // Compared exactly on purpose. The plain InExpo formula 2^(10(t-1)) gives about 0.00098 at
        // t = 0, so a curve needs its end points pinned to pass.
        EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f);
        // The table is rounded to seven decimals and the evaluation is in float, so a small
        // tolerance is needed here.
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(EvaluateEase(ease, POINTS[i]), rows[ease]->Expected[i], 2e-6f) << POINTS[i];
        // Outside 0..1 the time is clamped.
        EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 1.5f), 1.0f);
    }
}

TEST(Ease, OvershootAndElasticParametersChangeTheShape) {
    // Without overshoot the back curve reduces to t^3, and 0.5^3 = 0.125.
    EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, {.Overshoot = 0.0f}), 0.125f, 1e-6f) << "no overshoot is cubic";
    // With period 0.3 the table has 1.25 at this time; the standard equation with period 0.6 gives
    // 0.75, below the target instead of above it.
    const float wide = EvaluateEase(Ease::OutElastic, 0.1f, {.Period = 0.6f});
    EXPECT_NE(wide, EvaluateEase(Ease::OutElastic, 0.1f));
    // Amplitude above 1 shifts the phase so the curve still starts at 0.
    EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 1e-6f, {.Amplitude = 2.0f}), 0.0f, 1e-3f);
}
