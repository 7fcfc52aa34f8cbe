/*
 * These tests pin down how a curve of keyframes is built, edited, evaluated and stored as JSON.
 * Evaluation is checked in three zones: at the keys, between them by cubic Hermite interpolation,
 * and outside them through the wrap mode of that side. The editing calls must keep keys sorted
 * with unique times. The JSON tests send a curve through text and back, then feed the reader
 * malformed input. Expected values are worked out by hand, so a changed formula or boundary rule
 * shows up as a wrong number.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/AnimationCurve.h"
#include "engine/math/AnimationCurveJson.h"

using engine::AnimationCurve;
using engine::Keyframe;
using engine::WrapMode;

namespace {

// Rises linearly from 0 at t = 1 to 2 at t = 3.
AnimationCurve Ramp(WrapMode pre, WrapMode post) {
    // Between the keys the value is simply t - 1, so an expected value in the wrap table also
    // tells which time inside the range was read.
    AnimationCurve c = AnimationCurve::Linear(1.0f, 0.0f, 3.0f, 2.0f);
    c.PreWrapMode = pre;
    c.PostWrapMode = post;
    return c;
}

}  // namespace

TEST(AnimationCurve, WrapModesBeforeAndAfterTheKeys) {
    struct Case {
        WrapMode mode;
        float t;
        float expected;
    };
    // The range is 2 long. Loop at t = 3.5 is 2.5 past the first key, wraps to 0.5 and gives 0.5;
    // at t = 0.5 the offset -0.5 wraps up to 1.5. PingPong has a period of 4: at 3.5 the offset
    // 2.5 folds back to 4 - 2.5 = 1.5, and at -1.5 the offset -2.5 becomes 1.5.
    const Case cases[] = {
        {WrapMode::Clamp, -5.0f, 0.0f},   {WrapMode::Clamp, 0.5f, 0.0f},   {WrapMode::Clamp, 3.5f, 2.0f},
        {WrapMode::Clamp, 100.0f, 2.0f},  {WrapMode::Loop, 3.5f, 0.5f},    {WrapMode::Loop, 5.0f, 0.0f},
        {WrapMode::Loop, 0.5f, 1.5f},     {WrapMode::Loop, -2.0f, 1.0f},   {WrapMode::PingPong, 3.5f, 1.5f},
        {WrapMode::PingPong, 4.5f, 0.5f}, {WrapMode::PingPong, 5.5f, 0.5f}, {WrapMode::PingPong, 0.5f, 0.5f},
        {WrapMode::PingPong, -1.5f, 1.5f},
    };
    for (const Case& c : cases) {
        // The mode is set on the side being read; the other side is left at a different mode.
        const WrapMode other = c.mode == WrapMode::Clamp ? WrapMode::Loop : WrapMode::Clamp;
        const AnimationCurve curve = c.t < 1.0f ? Ramp(c.mode, other) : Ramp(other, c.mode);
        EXPECT_NEAR(curve.Evaluate(c.t), c.expected, 1e-5f) << engine::ToString(c.mode) << " at " << c.t;
    }
    // Inside the range the wrap modes play no part.
    EXPECT_NEAR(Ramp(WrapMode::Loop, WrapMode::PingPong).Evaluate(2.0f), 1.0f, 1e-6f);
}

TEST(AnimationCurve, DegenerateCurvesAndPresets) {
    // With no keys there is nothing to interpolate, and the result is 0 and not an error.
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
    AnimationCurve one;
    one.AddKey(2.0f, 7.0f);
    // One key spans no time, so Loop has a zero-length period. The key's value must come back
    // before or after it, without a division by that length.
    one.PostWrapMode = WrapMode::Loop;
    for (float t : {-10.0f, 2.0f, 2.5f, 99.0f}) EXPECT_EQ(one.Evaluate(t), 7.0f) << t;

    const AnimationCurve linear = AnimationCurve::Linear(0, 10, 2, 20);
    for (float t : {0.0f, 0.25f, 1.0f, 1.9f, 2.0f}) EXPECT_NEAR(linear.Evaluate(t), 10.0f + 5.0f * t, 1e-5f) << t;

    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);  // 3t^2 - 2t^3: slow start
    EXPECT_NEAR(ease.Evaluate(0.75f), 0.84375f, 1e-6f);
    // Zero tangents at both ends are what make the ease flat there. The midpoint check alone would
    // also pass for a straight line.
    EXPECT_EQ(ease[0].outTangent, 0.0f);
    EXPECT_EQ(ease[1].inTangent, 0.0f);

    const AnimationCurve flat = AnimationCurve::Constant(0, 5, 3.5f);
    // A constant curve still stores a key at each end, so its length is 2 and not 1.
    EXPECT_EQ(flat.Length(), 2);
    EXPECT_EQ(flat.Evaluate(2.2f), 3.5f);
}

TEST(AnimationCurve, HermiteSegmentsScaleTangentsBySegmentLength) {
    // Tangents in value per unit time: over a 4 s segment a slope of 1 at both ends is a line.
    const AnimationCurve line({Keyframe{0, 0, 0, 1}, Keyframe{4, 4, 1, 0}});
    // At t = 1, s = 0.25: the end value gives 0.15625 * 4 = 0.625, and the tangents, scaled by the
    // 4 s length, give 0.5625 and -0.1875, which sum to 1. Unscaled tangents would give about
    // 0.72.
    EXPECT_NEAR(line.Evaluate(1.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(line.Evaluate(3.0f), 3.0f, 1e-5f);
    // The left key's out-tangent and the right key's in-tangent are the ones used.
    const AnimationCurve bump({Keyframe{0, 0, 99, 2}, Keyframe{1, 0, -2, 99}});
    EXPECT_NEAR(bump.Evaluate(0.5f), 0.5f, 1e-5f);  // h10 * 2 + h11 * -2 at s = 0.5
    // An infinite tangent holds the left value up to the next key.
    const float inf = std::numeric_limits<float>::infinity();
    // The first segment is held by its left key's out-tangent, the second by its right key's
    // in-tangent: an infinity on either side is enough. Exactly on a key the new value already
    // applies, hence 5 at t = 1.
    const AnimationCurve step({Keyframe{0, 1, 0, inf}, Keyframe{1, 5, 0, 0}, Keyframe{2, 9, inf, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
    EXPECT_EQ(step.Evaluate(1.5f), 5.0f);
    EXPECT_EQ(step.Evaluate(2.0f), 9.0f);
}

TEST(AnimationCurve, KeysStaySortedByTime) {
    AnimationCurve c;
    // The return value is the index where the key landed after sorting, so adding an earlier key
    // also returns 0 and shifts the first one up.
    EXPECT_EQ(c.AddKey(2.0f, 20.0f), 0);
    EXPECT_EQ(c.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(c.AddKey(1.0f, 10.0f), 1);
    EXPECT_EQ(c.AddKey(1.0f, 99.0f), -1);  // a key already sits there
    EXPECT_EQ(c.Length(), 3);
    EXPECT_EQ(c[1].value, 10.0f);
    // Moving a key can change its index: times 0, 1, 2 become 1, 2, 3, and the moved key is now at
    // 2. Callers must go on with the returned index.
    EXPECT_EQ(c.MoveKey(0, Keyframe{3.0f, 30.0f}), 2);
    EXPECT_EQ(c[0].time, 1.0f);
    EXPECT_EQ(c[2].time, 3.0f);
    EXPECT_EQ(c.MoveKey(2, Keyframe{1.0f, 31.0f}), 2);  // time taken: keeps its own, takes the value
    EXPECT_EQ(c[2].time, 3.0f);
    EXPECT_EQ(c[2].value, 31.0f);
    c.RemoveKey(0);
    // Keys at 2 and 3 remain, so index 5 below is past the end.
    EXPECT_EQ(c.Keys().front().time, 2.0f);
    EXPECT_THROW((void)c[5], std::out_of_range);
    EXPECT_THROW(c.RemoveKey(-1), std::out_of_range);
    // A list handed to the constructor may be in any order; it is sorted by time on the way in.
    const AnimationCurve fromList({Keyframe{3, 0}, Keyframe{1, 0}, Keyframe{2, 0}});
    EXPECT_EQ(fromList[0].time, 1.0f);
    EXPECT_EQ(fromList[2].time, 3.0f);
}

TEST(AnimationCurveJson, RoundTripsKeysTangentsAndWrapModes) {
    const float inf = std::numeric_limits<float>::infinity();
    // Infinite tangents of both signs are included because JSON numbers can't express infinity;
    // they travel as strings.
    AnimationCurve c({Keyframe{0.0f, 0.1f, 0.0f, 1.25f}, Keyframe{0.5f, 0.7f, -3.0f, inf}, Keyframe{1.0f, 0.0f, -inf, 0.0f}});
    c.PreWrapMode = WrapMode::PingPong;
    c.PostWrapMode = WrapMode::Loop;

    const nlohmann::json j = c;
    EXPECT_EQ(j["postWrapMode"], "Loop");
    EXPECT_EQ(j["keys"][1]["outTangent"], "Infinity");
    // Widening 0.1f to double and printing that would give 0.10000000149011612.
    EXPECT_EQ(j["keys"][0]["value"].dump(), "0.1");  // the float's shortest text
    // Going through dump and parse tests the text itself, not just the in-memory JSON value.
    const AnimationCurve back = nlohmann::json::parse(j.dump()).get<AnimationCurve>();
    ASSERT_EQ(back.Length(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(back[i].time, c[i].time);
        EXPECT_EQ(back[i].value, c[i].value);
        // Exact comparison works for infinite tangents, whereas a tolerance check would subtract
        // infinity from infinity and get NaN.
        EXPECT_EQ(back[i].inTangent, c[i].inTangent);
        EXPECT_EQ(back[i].outTangent, c[i].outTangent);
    }
    EXPECT_EQ(back.PreWrapMode, WrapMode::PingPong);
    EXPECT_EQ(back.PostWrapMode, WrapMode::Loop);
    // The times -0.3 and 1.6 lie outside the keys and exercise both wrap modes; 0.75 falls in the
    // held segment.
    for (float t : {-0.3f, 0.25f, 0.75f, 1.6f}) EXPECT_EQ(back.Evaluate(t), c.Evaluate(t)) << t;
}

TEST(AnimationCurveJson, RejectsMalformedCurves) {
    // Each text is valid JSON, so parsing succeeds and the conversion has to refuse it: not an
    // object, no keys, a missing tangent, a time that isn't a number, an unknown mode name, and a
    // mode given as a number.
    const char* bad[] = {
        R"([1, 2])",
        R"({"preWrapMode": "Loop"})",
        R"({"keys": [{"time": 0, "value": 1, "inTangent": 0}]})",
        R"({"keys": [{"time": "soon", "value": 1, "inTangent": 0, "outTangent": 0}]})",
        R"({"keys": [], "postWrapMode": "Sometimes"})",
        R"({"keys": [], "postWrapMode": 2})",
    };
    // The JSON library's own exceptions don't derive from std::invalid_argument, so one that
    // escaped the conversion would fail this check.
    for (const char* text : bad)
        EXPECT_THROW((void)nlohmann::json::parse(text).get<AnimationCurve>(), std::invalid_argument) << text;
    // Keys out of order and absent wrap modes are fine.
    const auto c = nlohmann::json::parse(
                       R"({"keys": [{"time": 1, "value": 1, "inTangent": 0, "outTangent": 0},
                                    {"time": 0, "value": 0, "inTangent": 0, "outTangent": 0}]})")
                       .get<AnimationCurve>();
    EXPECT_EQ(c[0].time, 0.0f);
    EXPECT_EQ(c.PreWrapMode, WrapMode::Clamp);
}

TEST(AnimationCurve, WrapModeNames) {
    EXPECT_EQ(engine::EnumTypeName<WrapMode>(), "WrapMode");
    EXPECT_EQ(engine::ToString(WrapMode::PingPong), "PingPong");
    // A value with no name prints as its number instead of failing.
    EXPECT_EQ(engine::ToString(static_cast<WrapMode>(7)), "7");
    // "Once" is accepted as another name for Clamp. Matching is case-sensitive, so "loop" is
    // refused.
    EXPECT_EQ(engine::WrapModeFromName("Once"), WrapMode::Clamp);
    EXPECT_THROW((void)engine::WrapModeFromName("loop"), std::invalid_argument);
}
