/*
 * Checks the float and integer vector types: axis directions, arithmetic, geometric queries,
 * conversions between the types, and hashing. Float equality is exact, with a separate approximate
 * comparison, so tests use a tolerance only where rounding is expected. Zero-length input has a
 * defined result, and out-of-range component access throws.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

using namespace engine;

TEST(Vector3, DirectionsAreLeftHandedYUp) {
    // The cross product's sign ties the axis names together: x cross y is +z, and +z is Forward.
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(-Vector3::Forward(), Vector3::Back());
    EXPECT_EQ(Vector3::Left() + Vector3::Right(), Vector3::Zero());
}

TEST(Vector3, ArithmeticAndQueries) {
    Vector3 a{1, 2, 3};
    EXPECT_EQ(a * 2.0f, 2.0f * a);
    EXPECT_EQ(a / 2.0f, (Vector3{0.5f, 1, 1.5f}));
    a += {1, 1, 1};
    a *= 2.0f;
    EXPECT_EQ(a, (Vector3{4, 6, 8}));
    // The operators compare exactly, so a difference of 0.0001 counts. Code that needs slack must
    // call Approximately.
    EXPECT_NE(a, (Vector3{4, 6, 8.0001f}));
    EXPECT_TRUE(Approximately(a, Vector3{4, 6, 8.000001f}));
    // Indexing gives write access to the component, and index 3 is rejected.
    a[2] = 9;
    EXPECT_EQ(a.z, 9.0f);
    EXPECT_THROW((void)a[3], std::out_of_range);

    // A zero vector has no direction; it stays zero instead of turning into NaN from a division by
    // its length.
    EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
    EXPECT_NEAR((Vector3{3, 4, 0}.Normalized() - Vector3{0.6f, 0.8f, 0}).Magnitude(), 0.0f, 1e-6f);
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {0, 5, 0}), 90.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {1, 0, 0}), 0.0f, 1e-5f);
    EXPECT_EQ(Vector3::Angle(Vector3::Zero(), {1, 0, 0}), 0.0f);
    // Forward cross Right points along Up, the given axis, so the angle is positive; swapping the
    // two vectors would negate it.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f, 1e-5f);
    // The target needn't be unit length: the dot product 8 over the squared length 4 gives 2,
    // times (0, 2, 0) is (0, 4, 0). ProjectOnPlane keeps what is left over.
    EXPECT_EQ(Vector3::Project({3, 4, 5}, {0, 2, 0}), (Vector3{0, 4, 0}));
    EXPECT_EQ(Vector3::ProjectOnPlane({3, 4, 5}, {0, 2, 0}), (Vector3{3, 0, 5}));
    EXPECT_EQ(Vector3::Project({3, 4, 5}, Vector3::Zero()), Vector3::Zero());
    // v - 2 (v . n) n with v . n = -1 flips the y part and keeps x.
    EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::Up()), (Vector3{1, 1, 0}));
    // A length of 50 is scaled down to 5, while the next vector, already shorter than the limit,
    // is returned as it was.
    EXPECT_NEAR(Vector3::ClampMagnitude({0, 30, 40}, 5).Magnitude(), 5.0f, 1e-5f);
    EXPECT_EQ(Vector3::ClampMagnitude({0, 3, 0}, 5), (Vector3{0, 3, 0}));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 4), (Vector3{0, 0, 4}));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 1}, 4), (Vector3{0, 0, 1}));  // never overshoots
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 1.5f), (Vector3{2, 4, 6}));
    EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {2, 4, 6}, 1.5f), (Vector3{3, 6, 9}));
    EXPECT_EQ(Vector3::Min({1, 5, 3}, {2, 4, 3}), (Vector3{1, 4, 3}));
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {2, 2, -1}), (Vector3{2, 4, -3}));
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.0f);
}

TEST(Vector2, ArithmeticAndConversions) {
    // The product is taken per component; it is not a dot product.
    EXPECT_EQ(Vector2(1, 2) * Vector2(3, 4), Vector2(3, 8));
    EXPECT_EQ(Vector2::Zero().Normalized(), Vector2::Zero());
    // In 2D a counter-clockwise turn from x to y counts as positive.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f, 1e-5f);
    EXPECT_EQ(Vector2::Reflect({1, -1}, Vector2::Up()), Vector2(1, 1));
    EXPECT_EQ(ToVector3(Vector2{1, 2}, 3), (Vector3{1, 2, 3}));
    // Widening without a z value fills in 0, and narrowing to 2D drops z.
    EXPECT_EQ(Vector3(Vector2{1, 2}), (Vector3{1, 2, 0}));
    EXPECT_EQ(ToVector2(Vector3{1, 2, 3}), Vector2(1, 2));
    EXPECT_EQ(Vector4(Vector3{1, 2, 3}, 1).XYZ(), (Vector3{1, 2, 3}));
    EXPECT_NEAR(Vector4(1, 1, 1, 1).Magnitude(), 2.0f, 1e-6f);
}

TEST(VectorInt, ArithmeticHashAndWidening) {
    const Vector3Int c{1, -2, 3};
    EXPECT_EQ(c + Vector3Int::One(), (Vector3Int{2, -1, 4}));
    EXPECT_EQ(c * 2, (Vector3Int{2, -4, 6}));
    // Integer division truncates towards zero, so -3 / 2 is -1. FloorToInt below goes down
    // instead, taking -0.5 to -1.
    EXPECT_EQ(Vector3Int(-3, 3, 4) / 2, (Vector3Int{-1, 1, 2}));
    EXPECT_EQ(c.SqrMagnitude(), 14);
    EXPECT_EQ(c * 0.5f, (Vector3{0.5f, -1, 1.5f}));  // a float factor is not truncated to int
    EXPECT_EQ(Vector2Int(3, 1) / 2.0f, Vector2(1.5f, 0.5f));
    // Integer vectors convert to float ones implicitly; the way back has to name its rounding.
    const Vector3 widened = c;
    EXPECT_EQ(widened, (Vector3{1, -2, 3}));
    EXPECT_EQ(Vector3Int::FloorToInt({-0.5f, 1.5f, 2.0f}), (Vector3Int{-1, 1, 2}));
    // Halves go to the even neighbour: 0.5 to 0, 1.5 to 2, -2.5 to -2.
    EXPECT_EQ(Vector3Int::RoundToInt({0.5f, 1.5f, -2.5f}), (Vector3Int{0, 2, -2}));
    EXPECT_EQ(Vector2(Vector2Int{3, 4}), Vector2(3, 4));

    std::unordered_set<Vector3Int> cells;
    for (int x = -5; x <= 5; ++x)
        for (int y = -5; y <= 5; ++y)
            for (int z = -2; z <= 2; ++z) cells.insert({x, y, z});
    // Hash collisions may happen but must not merge cells: equality has to keep the 605 positions
    // apart, negative ones included.
    EXPECT_EQ(cells.size(), 11u * 11u * 5u);
    EXPECT_EQ(cells.count({0, 0, 0}), 1u);
    EXPECT_EQ(cells.count({0, 0, 3}), 0u);
    std::unordered_set<Vector2Int> cells2{{1, 2}, {2, 1}, {1, 2}};
    // The repeated (1, 2) is stored once, while (2, 1) is a different key because order matters.
    EXPECT_EQ(cells2.size(), 2u);
}
