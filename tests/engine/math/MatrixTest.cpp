/*
 * These tests fix the matrix conventions that other code has to agree on: storage order,
 * multiplication order, projection depth range and the direction an object faces. They build
 * matrices from known parts, then check them through single elements, transformed points or a
 * multiplication by the inverse. Comparisons are exact where values are only copied and use a
 * tolerance where rounding enters.
 */
#include <gtest/gtest.h>

#include "engine/math/Matrix4x4.h"
#include "tests/support/VectorMatchers.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;

using engine::testing::ExpectNear;

TEST(Matrix4x4, IsColumnMajorWithRowColumnAccess) {
    const Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
    // Element (row, column) is stored at column * 4 + row, so the translation in column 3 fills
    // slots 12 to 14.
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t.m[13], 2.0f);
    EXPECT_EQ(t.m[14], 3.0f);
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t(2, 3), 3.0f);
    EXPECT_EQ(t.GetColumn(3), (Vector4{1, 2, 3, 1}));
    EXPECT_EQ(t.GetRow(0), (Vector4{1, 0, 0, 1}));
    EXPECT_EQ(t.GetPosition(), (Vector3{1, 2, 3}));
    Matrix4x4 s = Matrix4x4::Identity();
    s.SetColumn(1, {5, 6, 7, 8});
    EXPECT_EQ(s(2, 1), 7.0f);
    EXPECT_EQ(s.Transpose()(1, 2), 7.0f);
    // Row 4 of column 0 would map to slot 4, which is a real element of column 1. The index is
    // therefore checked per axis, not just against the array size.
    EXPECT_THROW((void)t(4, 0), std::out_of_range);
    // Translation applied after the scale: (A * B) applies B first.
    ExpectNear((t * Matrix4x4::Scale({2, 2, 2})).MultiplyPoint3x4({1, 1, 1}), {3, 4, 5});
    // A direction ignores the translation, unlike the point above.
    ExpectNear(t.MultiplyVector({1, 1, 1}), {1, 1, 1});
}

TEST(Matrix4x4, TrsDecomposesAndInvertsBack) {
    struct Case {
        Vector3 pos;
        Vector3 euler;
        Vector3 scale;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {{1, -2, 3}, {30, 45, 60}, {1, 1, 1}},
        {{-10, 0.5f, 7}, {0, 270, 10}, {2, 0.5f, 3}},
        {{100, 200, -300}, {89, 10, 350}, {0.1f, 0.1f, 0.1f}},
    };
    const Vector3 probe{0.7f, -1.3f, 2.1f};
    for (const Case& c : cases) {
        const Quaternion rot = Quaternion::Euler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.pos, rot, c.scale);
        const Matrix4x4 inv = m.Inverse();
        // The inverse is checked from both sides, since rounding differs between the two products.
        EXPECT_TRUE(Matrix4x4::Approximately(m * inv, Matrix4x4::Identity(), 1e-4f));
        EXPECT_TRUE(Matrix4x4::Approximately(inv * m, Matrix4x4::Identity(), 1e-4f));
        ExpectNear(inv.MultiplyPoint(m.MultiplyPoint(probe)), probe, 1e-3f);
        // This spells out the order inside TRS: scale first, then rotate, then translate.
        ExpectNear(m.MultiplyPoint3x4(probe), c.pos + rot * Vector3::Scale(c.scale, probe), 1e-3f);
        EXPECT_EQ(m.GetPosition(), c.pos);
        ExpectNear(m.LossyScale(), c.scale, 1e-5f);
        EXPECT_TRUE(Quaternion::SameRotation(m.Rotation(), rot, 1e-2f));
        // A rotation has determinant 1, so only the scales remain: 2 * 0.5 * 3 = 3 for the third
        // case.
        EXPECT_NEAR(m.Determinant(), c.scale.x * c.scale.y * c.scale.z, 1e-3f);
    }
    // A singular matrix has no inverse: zero, never NaN.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero());
}

TEST(Matrix4x4, ProjectionsMapTheirVolumeToClipSpace) {
    const Matrix4x4 p = Matrix4x4::Perspective(60.0f, 2.0f, 0.5f, 100.0f);
    // The view looks down -Z, and after the divide by w the near plane lands on -1 and the far
    // plane on +1.
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -0.5f}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -100.0f}).z, 1.0f, 1e-4f);
    const float edge = 10.0f * 0.57735026f;  // tan(30 deg) at distance 10
    EXPECT_NEAR(p.MultiplyPoint({0, edge, -10.0f}).y, 1.0f, 1e-5f);
    // With aspect 2 the volume is twice as wide as it is high: at distance 10 the edges are at
    // about 5.77 in y and 11.55 in x.
    EXPECT_NEAR(p.MultiplyPoint({2.0f * edge, 0, -10.0f}).x, 1.0f, 1e-5f);

    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 1, 11);
    // The right, bottom, near corner goes to (1, -1, -1). Near and far are given as positive
    // distances but lie at negative z.
    ExpectNear(o.MultiplyPoint({4, -2, -1}), {1, -1, -1}, 1e-5f);
    ExpectNear(o.MultiplyPoint({-4, 2, -11}), {-1, 1, 1}, 1e-5f);

    // LookAt places an object: its +Z points to the target and its position is in the last column.
    // A view matrix would be the inverse of such a placement.
    const Matrix4x4 look = Matrix4x4::LookAt({1, 0, 0}, {1, 0, 5});
    ExpectNear(look.MultiplyVector(Vector3::Forward()), Vector3::Forward());
    ExpectNear(Matrix4x4::LookAt({0, 0, 0}, {3, 0, 0}).MultiplyVector(Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(look.GetPosition(), (Vector3{1, 0, 0}));
}
