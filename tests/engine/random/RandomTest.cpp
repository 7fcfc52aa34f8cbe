/*
 * Checks the engine's static random generator: integer and float ranges, repeatable seeding, and
 * points drawn in or on the unit circle and sphere. The generator is shared state, so the fixture
 * seeds it before each test and resets its source afterwards. Bounds are checked over thousands of
 * draws, and a scripted source then supplies the extreme words that sampling would hardly ever
 * hit.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/Random.h"

using engine::Random;

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { Random::InitState(1234); }
    // A test may install a source that captures its own locals by reference, and that source must
    // not outlive the test.
    void TearDown() override { Random::ResetSource(); }
};

TEST_F(RandomTest, IntegerRangeExcludesItsTop) {
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        const int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // An empty or inverted range gives back its first argument instead of failing.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 1), 5);
    EXPECT_EQ(Random::Range(0, 1), 0);
    // The full int span does not overflow.
    for (int i = 0; i < 100; ++i) (void)Random::Range(INT32_MIN, INT32_MAX);
}

TEST_F(RandomTest, FloatRangeIncludesBothEndsAndNeverPassesThem) {
    for (int i = 0; i < 20000; ++i) {
        const float v = Random::Range(0.1f, 0.7f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.7f);
        const float u = Random::Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    // The extreme draws reach the ends exactly.
    std::vector<uint32_t> script = {0u, 0xFFFFFFFFu, 0u, 0xFFFFFFFFu, 0xFFFFFFFFu, 0u};
    size_t next = 0;
    Random::SetSource([&] { return script[next++]; });
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.1f);
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.7f);
    EXPECT_EQ(Random::Value(), 0.0f);
    EXPECT_EQ(Random::Value(), 1.0f);
    // This also rules out a plain modulo, which would give 4294967295 % 10 = 5.
    EXPECT_EQ(Random::Range(0, 10), 9);  // top word: the last value, never 10
    EXPECT_EQ(Random::Range(0, 10), 0);
    EXPECT_EQ(next, script.size());  // one draw per call
}

TEST_F(RandomTest, SameSeedSameDraws) {
    std::vector<float> first;
    for (int i = 0; i < 10; ++i) first.push_back(Random::Value());
    Random::InitState(1234);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Random::Value(), first[i]);
    Random::InitState(99);
    EXPECT_NE(Random::Value(), first[0]);
}

TEST_F(RandomTest, GeometricDraws) {
    for (int i = 0; i < 2000; ++i) {
        ASSERT_LE(Random::InsideUnitCircle().Magnitude(), 1.0f + 1e-6f);
        ASSERT_LE(Random::InsideUnitSphere().Magnitude(), 1.0f + 1e-6f);
        ASSERT_NEAR(Random::OnUnitSphere().Magnitude(), 1.0f, 1e-5f);
    }
    // Not all clustered: points land on both sides of each axis.
    int negX = 0, negZ = 0;
    for (int i = 0; i < 1000; ++i) {
        const auto p = Random::InsideUnitSphere();
        negX += p.x < 0;
        negZ += p.z < 0;
    }
    // About half of the 1000 points should be negative on each axis; 400 to 600 leaves wide room,
    // and the fixed seed makes the counts repeatable.
    EXPECT_GT(negX, 400);
    EXPECT_LT(negX, 600);
    EXPECT_GT(negZ, 400);
    EXPECT_LT(negZ, 600);
}
