/*
 * Compares engine vectors within a tolerance and reports mismatches through GoogleTest, in two
 * forms. Near and WithinDistance return an AssertionResult carrying the printed values, which
 * takes effect only once the caller hands it to a macro such as EXPECT_TRUE. ExpectNear raises
 * non-fatal failures itself, so the calling test carries on. The functions are inline and keep no
 * state.
 */
#pragma once
// Closeness of vectors for tests. A failure names both values, at the caller's line:
//   EXPECT_TRUE(Near(t.GetPosition(), {1, 2, 3}));
//   ExpectNear(t.GetPosition(), {1, 2, 3}, 1e-3f);   // the same, one check per component
//   EXPECT_TRUE(WithinDistance(t.GetPosition(), {1, 2, 3}));  // by the distance between them
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::testing {

inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float eps = 1e-4f) {
    // The bound is inclusive, and a NaN component makes its comparison false, so it ends in the
    // failure below rather than passing.
    if (std::fabs(actual.x - expected.x) <= eps && std::fabs(actual.y - expected.y) <= eps &&
        std::fabs(actual.z - expected.z) <= eps) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within "
                                         << eps << " of (" << expected.x << ", " << expected.y << ", " << expected.z
                                         << ")";
}

inline ::testing::AssertionResult Near(const Vector2& actual, const Vector2& expected, float eps = 1e-4f) {
    if (std::fabs(actual.x - expected.x) <= eps && std::fabs(actual.y - expected.y) <= eps) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not within " << eps << " of ("
                                         << expected.x << ", " << expected.y << ")";
}

// Within `distance` of the expected point: stricter than a bound per component.
inline ::testing::AssertionResult WithinDistance(const Vector3& actual, const Vector3& expected, float distance = 1e-4f) {
    // With a bound of 0.1, an offset of 0.09 on all three axes passes Near but fails here, because
    // the distance is about 0.156.
    const float apart = Vector3::Distance(actual, expected);
    if (apart <= distance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is " << apart
                                         << " away from (" << expected.x << ", " << expected.y << ", " << expected.z
                                         << "), more than " << distance;
}

// Each component has its own check, so one call can report up to three failures.
inline void ExpectNear(const Vector3& actual, const Vector3& expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

inline void ExpectNear(const Vector2& actual, const Vector2& expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
}

} // namespace engine::testing
