/*
 * Covers float boxes, integer cell boxes and colours, chiefly the rules that are easy to mix up. A
 * float box is given by centre and full size and includes its faces, while an integer box is given
 * by its lowest corner and size and excludes its maximum. Colour arithmetic is left unclamped, but
 * conversion to bytes clamps.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/BoundsInt.h"
#include "engine/math/Color.h"

using namespace engine;

TEST(Bounds, ContainsGrowsAndIntersects) {
    // The second argument is the full size, so Min is the centre less half of it: 1 - 4 / 2 = -1
    // in y.
    Bounds b({1, 1, 1}, {2, 4, 6});
    EXPECT_EQ(b.Min(), (Vector3{0, -1, -2}));
    EXPECT_EQ(b.Max(), (Vector3{2, 3, 4}));
    EXPECT_EQ(b.Size(), (Vector3{2, 4, 6}));
    EXPECT_TRUE(b.Contains({2, 3, 4}));  // faces are inside
    EXPECT_FALSE(b.Contains({2.01f, 0, 0}));
    // Each axis is clamped on its own: 5 drops to 2, 0 stays, -9 rises to -2. A point inside comes
    // back unchanged.
    EXPECT_EQ(b.ClosestPoint({5, 0, -9}), (Vector3{2, 0, -2}));
    EXPECT_EQ(b.ClosestPoint({1, 1, 1}), (Vector3{1, 1, 1}));
    EXPECT_TRUE(b.Intersects(Bounds({3, 0, 0}, {2, 2, 2})));  // touching at x = 2
    EXPECT_FALSE(b.Intersects(Bounds({3.5f, 0, 0}, {2, 2, 2})));

    // From here on the same box is changed step by step, so each expectation depends on the calls
    // before it.
    b.Encapsulate(Vector3{-3, 0, 0});
    EXPECT_EQ(b.Min(), (Vector3{-3, -1, -2}));
    // The added box reaches 10 + 0.5 in y; only that side of the maximum moves.
    b.Encapsulate(Bounds({0, 10, 0}, {1, 1, 1}));
    EXPECT_EQ(b.Max(), (Vector3{2, 10.5f, 4}));
    b.SetMinMax({0, 0, 0}, {2, 2, 2});
    // The amount is added to the full size, 2 + 2 = 4, so each face moves by 1 and the centre
    // stays.
    b.Expand(2.0f);
    EXPECT_EQ(b.Size(), (Vector3{4, 4, 4}));
    EXPECT_EQ(b.center, (Vector3{1, 1, 1}));
}

TEST(BoundsInt, MaxIsExcludedAndCellsRunXThenYThenZ) {
    const BoundsInt b({-1, 0, 0}, {2, 2, 2});
    // Max is -1 + 2 = 1 in x, the first cell outside; the cells inside are -1 and 0.
    EXPECT_EQ(b.Max(), (Vector3Int{1, 2, 2}));
    EXPECT_TRUE(b.Contains({-1, 0, 0}));
    EXPECT_TRUE(b.Contains({0, 1, 1}));
    EXPECT_FALSE(b.Contains({1, 0, 0}));
    EXPECT_FALSE(b.Contains({0, 2, 0}));
    EXPECT_FALSE(b.Contains({0, 0, 2}));
    // The order is part of the contract: x changes fastest, z slowest.
    const std::vector<Vector3Int> expected = {{-1, 0, 0}, {0, 0, 0}, {-1, 1, 0}, {0, 1, 0},
                                              {-1, 0, 1}, {0, 0, 1}, {-1, 1, 1}, {0, 1, 1}};
    EXPECT_EQ(b.AllPositionsWithin(), expected);
    EXPECT_TRUE(BoundsInt({0, 0, 0}, {3, 3, 0}).AllPositionsWithin().empty());  // flat in z: no cells
    EXPECT_FALSE(BoundsInt({0, 0, 0}, {3, 3, 0}).Contains({0, 0, 0}));
}

TEST(Color, ConversionsAndOperators) {
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
    EXPECT_EQ(Color::Clear().a, 0.0f);
    EXPECT_EQ(Color::Grey(), Color::Gray());
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 3.0f), Color::White());
    // The factor applies to alpha too, so half red is also half transparent.
    EXPECT_EQ(Color::Red() * 0.5f, Color(0.5f, 0, 0, 0.5f));
    EXPECT_EQ(Color(1, 0.5f, 0.25f, 1) * Color(0.5f, 0.5f, 1, 0), Color(0.5f, 0.25f, 0.25f, 0));
    // Sums aren't clamped, which leaves an alpha of 2.
    EXPECT_EQ(Color::Red() + Color::Blue(), Color(1, 0, 1, 2));

    const Color32 c32(Color(1.0f, 0.5f, -1.0f, 2.0f));  // clamped, rounded to nearest
    // 0.5 * 255 = 127.5 rounds to 128; -1 and 2 are clamped to 0 and 255.
    EXPECT_EQ(c32, Color32(255, 128, 0, 255));
    EXPECT_TRUE(Color::Approximately(Color(c32), Color(1.0f, 128 / 255.0f, 0, 1)));

    struct Hsv {
        Color rgb;
        float h, s, v;
    };
    // Hue runs from 0 to 1 around the circle, so magenta at 300 degrees is 5/6. For (0.5, 0.25,
    // 0.25) saturation is (0.5 - 0.25) / 0.5 = 0.5. Grey has no hue, and 0 is reported.
    const Hsv table[] = {{Color::Red(), 0, 1, 1},          {Color::Green(), 1 / 3.0f, 1, 1},
                         {Color::Blue(), 2 / 3.0f, 1, 1},   {Color::Magenta(), 5 / 6.0f, 1, 1},
                         {Color(0.5f, 0.25f, 0.25f), 0, 0.5f, 0.5f}, {Color::Gray(), 0, 0, 0.5f}};
    for (const Hsv& e : table) {
        float h, s, v;
        Color::RGBToHSV(e.rgb, h, s, v);
        EXPECT_NEAR(h, e.h, 1e-6f);
        EXPECT_NEAR(s, e.s, 1e-6f);
        EXPECT_NEAR(v, e.v, 1e-6f);
        EXPECT_TRUE(Color::Approximately(Color::HSVToRGB(h, s, v), e.rgb));
    }
    EXPECT_TRUE(Color::Approximately(Color::HSVToRGB(1.0f, 1, 1), Color::Red()));  // hue wraps
    // With the last argument false, a value of 2 is limited to 1 and gives plain white.
    EXPECT_TRUE(Color::Approximately(Color::HSVToRGB(0, 0, 2.0f, false), Color::White()));
}
