#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "tests/support/VectorMatchers.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// Rotations here are held to a tenth of the usual tolerance.
void ExpectNear(const Vector3& actual, const Vector3& expected, float eps = 1e-5f) {
    engine::testing::ExpectNear(actual, expected, eps);
}

// Circular distance between two angles in degrees.
float AngleGap(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return d > 180.0f ? 360.0f - d : d;
}

}  // namespace

TEST(Quaternion, EulerFollowsLeftHandedYUpConvention) {
    struct Case {
        Vector3 euler;
        Quaternion expected;
    };
    const float h = 0.7071068f;
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0, 1}},      {{0, -90, 0}, {0, -h, 0, h}}, {{0, 90, 0}, {0, h, 0, h}},
        {{0, 180, 0}, {0, 1, 0, 0}},    {{90, 0, 0}, {h, 0, 0, h}},   {{-90, 0, 0}, {-h, 0, 0, h}},
        {{0, 0, 90}, {0, 0, h, h}},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::Euler(c.euler);
        // Component-wise, sign included: callers match these components directly.
        EXPECT_NEAR(q.x, c.expected.x, 1e-6f) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
        EXPECT_NEAR(q.y, c.expected.y, 1e-6f) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
        EXPECT_NEAR(q.z, c.expected.z, 1e-6f) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
        EXPECT_NEAR(q.w, c.expected.w, 1e-6f) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
    }
    // A positive turn about Y carries +X towards -Z and +Z towards +X.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Right(), Vector3::Back());
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    struct Case {
        Vector3 euler, input, expected;
    };
    const Case cases[] = {
        // z alone: right -> up; x alone: up -> forward; y alone: forward -> right.
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
        {{90, 0, 0}, Vector3::Up(), Vector3::Forward()},
        // x before y: up -> forward -> right (y before x would give forward).
        {{90, 90, 0}, Vector3::Up(), Vector3::Right()},
        // z before x: right -> up -> forward (x before z would give up).
        {{90, 0, 90}, Vector3::Right(), Vector3::Forward()},
        // z before y: right -> up, which y leaves alone (y before z would give back).
        {{0, 90, 90}, Vector3::Right(), Vector3::Up()},
    };
    for (const Case& c : cases) ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);

    const Vector3 v{0.3f, -1.2f, 2.5f};
    const Vector3 e{37.0f, -122.0f, 211.0f};
    const Vector3 stepwise = Quaternion::AngleAxis(e.y, Vector3::Up()) *
                             (Quaternion::AngleAxis(e.x, Vector3::Right()) * (Quaternion::AngleAxis(e.z, Vector3::Forward()) * v));
    ExpectNear(Quaternion::Euler(e) * v, stepwise, 1e-5f);
}

TEST(Quaternion, EulerAnglesReadBackInRangeAndRebuildTheRotation) {
    struct Case {
        Vector3 euler;
        bool sameAngles;  // the read-back equals the input (mod 360); false where another triple is the answer
    };
    const Case cases[] = {
        {{0, 0, 0}, true},
        {{10, 20, 30}, true},
        {{359.9f, 0.1f, 359.99f}, true},
        {{0.001f, 359.999f, 0.0005f}, true},
        {{-0.01f, -0.01f, -0.01f}, true},
        {{-45, -45, -45}, true},
        {{45, 180, 270}, true},
        {{275, 10, 350}, true},
        // Near the lock a float quaternion no longer pins y and z apart, only the rotation.
        {{89.9f, 45, 10}, false},
        {{89.999f, 123, 321}, false},
        {{-89.99f, 200, 15}, false},
        {{88, 45, 10}, true},
        {{90, 30, 0}, true},
        {{-90, 30, 0}, true},
        {{90, 30, 40}, false},  // gimbal lock: the turn about the vertical moves onto y
        {{-90, 10, 20}, false},
        {{180, 0, 0}, false},  // reads back as (0, 180, 180)
        {{120, 400, -725}, false},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::Euler(c.euler);
        const Vector3 back = q.EulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f) << "case " << c.euler.x << "," << c.euler.y << "," << c.euler.z;
            EXPECT_LT(back[i], 360.0f) << "case " << c.euler.x << "," << c.euler.y << "," << c.euler.z;
            if (c.sameAngles) {
                EXPECT_LT(AngleGap(back[i], c.euler[i]), 1e-3f)
                    << "component " << i << " of " << c.euler.x << "," << c.euler.y << "," << c.euler.z;
            }
        }
        EXPECT_TRUE(Quaternion::SameRotation(Quaternion::Euler(back), q, 1e-3f))
            << "case " << c.euler.x << "," << c.euler.y << "," << c.euler.z << " read " << back.x << "," << back.y << "," << back.z;
    }
    const Vector3 flipped = Quaternion::Euler(180, 0, 0).EulerAngles();
    EXPECT_NEAR(flipped.x, 0.0f, 1e-4f);
    EXPECT_NEAR(flipped.y, 180.0f, 1e-4f);
    EXPECT_NEAR(flipped.z, 180.0f, 1e-4f);
    const Vector3 locked = Quaternion::Euler(90, 30, 40).EulerAngles();
    EXPECT_NEAR(locked.z, 0.0f, 1e-4f);
    EXPECT_NEAR(locked.y, 350.0f, 1e-3f);  // y - z is what survives at x = +90
}

TEST(Quaternion, NegatedQuaternionIsTheSameRotation) {
    const Quaternion q = Quaternion::Euler(12, 250, -70);
    const Quaternion neg{-q.x, -q.y, -q.z, -q.w};
    EXPECT_TRUE(q == neg);
    EXPECT_FALSE(q != neg);
    EXPECT_FALSE(Quaternion::SameComponents(q, neg));
    EXPECT_NEAR(Quaternion::Angle(q, neg), 0.0f, 1e-4f);
    EXPECT_TRUE(Quaternion::SameRotation(Quaternion{0, 1, 0, 0}, Quaternion{0, -1, 0, 0}, 0.0f));
    // A small but real difference is not equal.
    EXPECT_FALSE(q == q * Quaternion::AngleAxis(0.05f, Vector3::Up()));
    EXPECT_TRUE(Quaternion::SameRotation(q, q * Quaternion::AngleAxis(0.05f, Vector3::Up()), 0.1f));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 0, 30)), 30.0f, 1e-4f);
}

TEST(Quaternion, DirectionalConstructorsAndInterpolation) {
    const Quaternion look = Quaternion::LookRotation(Vector3::Right());
    ExpectNear(look * Vector3::Forward(), Vector3::Right());
    ExpectNear(look * Vector3::Up(), Vector3::Up());
    const Quaternion tilted = Quaternion::LookRotation(Vector3{0, 0, 5}, Vector3{1, 1, 0});
    ExpectNear(tilted * Vector3::Forward(), Vector3::Forward());
    ExpectNear(tilted * Vector3::Up(), Vector3{1, 1, 0}.Normalized());
    ExpectNear(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up());  // forward along up
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::Zero()) == Quaternion::Identity());

    struct FromTo {
        Vector3 from, to;
    };
    const FromTo pairs[] = {{{1, 0, 0}, {0, 0, 1}}, {{1, 2, 3}, {-3, 0.5f, 2}}, {{0, 1, 0}, {0, -1, 0}},
                            {{1, 0, 0}, {-1, 0, 0}}, {{2, 2, 2}, {1, 1, 1}}};
    for (const FromTo& p : pairs)
        ExpectNear(Quaternion::FromToRotation(p.from, p.to) * p.from.Normalized(), p.to.Normalized());

    const Quaternion a = Quaternion::Euler(0, 10, 0), b = Quaternion::Euler(0, 110, 0);
    EXPECT_TRUE(Quaternion::Slerp(a, b, 0.5f) == Quaternion::Euler(0, 60, 0));
    EXPECT_TRUE(Quaternion::Slerp(a, b, 2.0f) == b);
    EXPECT_TRUE(Quaternion::Lerp(a, b, 0.0f) == a);
    // The short way round, even when b is stored negated.
    const Quaternion nb{-b.x, -b.y, -b.z, -b.w};
    EXPECT_TRUE(Quaternion::Slerp(a, nb, 0.5f) == Quaternion::Euler(0, 60, 0));
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30.0f)), 30.0f, 1e-3f);
    EXPECT_TRUE(Quaternion::RotateTowards(a, b, 500.0f) == b);

    const Quaternion q = Quaternion::Euler(33, -71, 140);
    EXPECT_TRUE(Quaternion::Inverse(q) * q == Quaternion::Identity());
    ExpectNear(Quaternion::Inverse(q) * (q * Vector3{1, 2, 3}), Vector3{1, 2, 3});
    EXPECT_TRUE((Quaternion{0, 0, 0, 0}.Normalized() == Quaternion::Identity()));
    EXPECT_NEAR((Quaternion{0, 2, 0, 0}).Normalized().y, 1.0f, 1e-7f);
}
