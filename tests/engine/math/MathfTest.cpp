/*
 * Checks the scalar helpers against hand-worked values, mostly at the points where similar
 * formulas part: ties, negative input, zero-length ranges and angles across 360. Most checks are
 * single calls; the smoothing check at the end instead feeds position and velocity from one step
 * into the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"

using engine::Mathf;

TEST(Mathf, RoundsHalvesToEven) {
    struct Case {
        float in;
        float out;
    };
    // Ties go to the even neighbour, so 0.5 gives 0 and 1.5 gives 2. The value 0.49999997 catches
    // rounding done as floor(x + 0.5): in float that sum becomes 1. From 8388608 up, floats have
    // no fraction left to round.
    const Case cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2},
                          {2.4999998f, 2}, {2.5000002f, 3}, {0.49999997f, 0}, {-3.7f, -4}, {7.0f, 7},
                          {8388607.5f, 8388608.0f}, {16777216.0f, 16777216.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
    // Floor goes towards minus infinity; a plain cast to int would give 0 here.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
}

TEST(Mathf, RepeatAndPingPongWrap) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // PingPong has a period of twice the length. For t = -1 and length 3, Repeat gives -1 + 3 = 2,
    // while PingPong wraps -1 to 5 in a period of 6 and folds it to 6 - 5 = 1. At t equal to the
    // length, Repeat is back at 0 but PingPong is at its peak.
    const Case cases[] = {
        {0.0f, 3.0f, 0.0f, 0.0f},  {1.0f, 3.0f, 1.0f, 1.0f},  {3.0f, 3.0f, 0.0f, 3.0f},
        {4.0f, 3.0f, 1.0f, 2.0f},  {6.0f, 3.0f, 0.0f, 0.0f},  {7.5f, 3.0f, 1.5f, 1.5f},
        {-1.0f, 3.0f, 2.0f, 1.0f}, {-4.0f, 3.0f, 2.0f, 2.0f}, {5.0f, 2.5f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-6f) << c.t << " / " << c.length;
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-6f) << c.t << " / " << c.length;
    }
}

TEST(Mathf, ScalarHelpers) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Lerp(2, 4, 2.0f), 4.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2, 4, 2.0f), 6.0f);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    // An empty range yields 0 instead of dividing by zero.
    EXPECT_EQ(Mathf::InverseLerp(2, 2, 3), 0.0f);
    EXPECT_EQ(Mathf::MoveTowards(1, 10, 2), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(1, 2, 5), 2.0f);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
    EXPECT_NEAR(Mathf::DeltaAngle(350, 10), 20.0f, 1e-5f);
    EXPECT_NEAR(Mathf::DeltaAngle(10, 350), -20.0f, 1e-5f);
    // The result isn't wrapped: 350 + 0.5 * 20 = 360, not 0.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360.0f, 1e-4f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    // fmod keeps the dividend's sign; pow stays in float.
    EXPECT_EQ(Mathf::FmodF(-7.5f, 2.0f), -1.5f);
    EXPECT_EQ(Mathf::PowF(0.5f, 3.0f), 0.125f);
    EXPECT_EQ(Mathf::PowF(0.9f, 2.0f), 0.9f * 0.9f);
    // Exact powers stay as they are, and zero or negative input gives 0.
    for (auto [in, out] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 4}, {5, 8}, {64, 64}, {65, 128}, {-3, 0}})
        EXPECT_EQ(Mathf::NextPowerOfTwo(in), out) << in;

    float velocity = 0.0f;
    float x = 0.0f;
    for (int i = 0; i < 200; ++i) {
        // The velocity is carried between calls by reference, so the caller must keep it for the
        // whole motion. The 200 steps of 0.02 cover 4 s, over 13 times the smoothing time of 0.3.
        x = Mathf::SmoothDamp(x, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
        ASSERT_LE(x, 10.0f);
    }
    EXPECT_NEAR(x, 10.0f, 1e-2f);
}
