/*
 * Turns normalised time into eased progress. EvaluateEase settles both ends itself and hands only
 * times between 0 and 1 to Evaluate, which picks the formula and works in double before the result
 * is narrowed to float. The in-out forms other than sine switch formula at half time, where both
 * halves meet at 0.5. No state is kept between calls.
 */
#include "engine/anim/Ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double TWO_PI = 2.0 * PI;

// Four parabolas of equal steepness, each shifted so that its lowest point lies at the middle of
// its own bounce. For t = 0.5 the second one applies: t becomes about -0.045 and the result is
// 0.765625. Neighbouring pieces meet at 1, so changing one constant alone opens a jump.
double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// Elastic phase shift for an amplitude a (>= 1) and period p.
double ElasticShift(double a, double p) { return a <= 1.0 ? p / 4.0 : p / TWO_PI * std::asin(1.0 / a); }

// Expects t strictly between 0 and 1; the circular roots would go negative outside that range.
// Back and elastic results may leave 0..1 on the way, so callers must not treat progress as a
// bounded fraction.
double Evaluate(Ease ease, double t, const EaseParams& params) {
    const double s = params.Overshoot;
    const double a = params.Amplitude < 1.0f ? 1.0 : params.Amplitude;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0 - std::cos(t * PI / 2.0);
    case Ease::OutSine: return std::sin(t * PI / 2.0);
    case Ease::InOutSine: return -0.5 * (std::cos(PI * t) - 1.0);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return -t * (t - 2.0);
    case Ease::InOutQuad: return t < 0.5 ? 2.0 * t * t : -0.5 * ((2.0 * t - 1.0) * (2.0 * t - 3.0) - 1.0);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: { const double u = t - 1.0; return u * u * u + 1.0; }
    case Ease::InOutCubic: {
        if (t < 0.5) return 4.0 * t * t * t;
        const double u = 2.0 * t - 2.0;
        return 0.5 * (u * u * u + 2.0);
    }
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: { const double u = t - 1.0; return 1.0 - u * u * u * u; }
    case Ease::InOutQuart: {
        if (t < 0.5) return 8.0 * t * t * t * t;
        const double u = 2.0 * t - 2.0;
        return 1.0 - 0.5 * u * u * u * u;
    }
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: { const double u = t - 1.0; return u * u * u * u * u + 1.0; }
    case Ease::InOutQuint: {
        if (t < 0.5) return 16.0 * t * t * t * t * t;
        const double u = 2.0 * t - 2.0;
        return 0.5 * (u * u * u * u * u + 2.0);
    }
    // This does not reach 0 by itself: at t = 0 it would give 2^-10, about 0.001. EvaluateEase
    // supplies the exact end.
    case Ease::InExpo: return std::pow(2.0, 10.0 * (t - 1.0));
    case Ease::OutExpo: return 1.0 - std::pow(2.0, -10.0 * t);
    case Ease::InOutExpo:
        if (t < 0.5) return 0.5 * std::pow(2.0, 10.0 * (2.0 * t - 1.0));
        return 0.5 * (2.0 - std::pow(2.0, -10.0 * (2.0 * t - 1.0)));
    case Ease::InCirc: return 1.0 - std::sqrt(1.0 - t * t);
    case Ease::OutCirc: { const double u = t - 1.0; return std::sqrt(1.0 - u * u); }
    case Ease::InOutCirc: {
        if (t < 0.5) return -0.5 * (std::sqrt(1.0 - 4.0 * t * t) - 1.0);
        const double u = 2.0 * t - 2.0;
        return 0.5 * (std::sqrt(1.0 - u * u) + 1.0);
    }
    case Ease::InBack: return t * t * ((s + 1.0) * t - s);
    case Ease::OutBack: { const double u = t - 1.0; return u * u * ((s + 1.0) * u + s) + 1.0; }
    case Ease::InOutBack: {
        // Each half is drawn at half height, which would halve the swing too. The larger factor
        // makes up for it: 1.70158 becomes about 2.595, and the dip stays near 10 % of the full
        // range.
        const double s2 = s * 1.525;
        if (t < 0.5) {
            const double u = 2.0 * t;
            return 0.5 * (u * u * ((s2 + 1.0) * u - s2));
        }
        const double u = 2.0 * t - 2.0;
        return 0.5 * (u * u * ((s2 + 1.0) * u + s2) + 2.0);
    }
    case Ease::InElastic: {
        const double p = params.Period > 0.0f ? params.Period : 0.3;
        // The shift makes the sine term equal -1 / a at u = 0, so the curve arrives at 1 for every
        // allowed amplitude. With a = 2 and p = 0.3 the shift is 0.025.
        const double u = t - 1.0;
        return -(a * std::pow(2.0, 10.0 * u) * std::sin((u - ElasticShift(a, p)) * TWO_PI / p));
    }
    case Ease::OutElastic: {
        const double p = params.Period > 0.0f ? params.Period : 0.3;
        return a * std::pow(2.0, -10.0 * t) * std::sin((t - ElasticShift(a, p)) * TWO_PI / p) + 1.0;
    }
    case Ease::InOutElastic: {
        const double p = params.Period > 0.0f ? params.Period : 0.45;
        const double shift = ElasticShift(a, p);
        const double u = 2.0 * t - 1.0;
        if (u < 0.0) return -0.5 * (a * std::pow(2.0, 10.0 * u) * std::sin((u - shift) * TWO_PI / p));
        return a * std::pow(2.0, -10.0 * u) * std::sin((u - shift) * TWO_PI / p) * 0.5 + 1.0;
    }
    case Ease::InBounce: return 1.0 - OutBounce(1.0 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
        // The first half is the bounce run backwards at half height: t = 0.25 gives 0.5 * (1 -
        // 0.765625), about 0.117.
        if (t < 0.5) return 0.5 * (1.0 - OutBounce(1.0 - 2.0 * t));
        return 0.5 * OutBounce(2.0 * t - 1.0) + 0.5;
    }
    // A value outside the named eases ends up here and moves linearly.
    return t;
}

} // namespace

// The first test is written as a negation so that a NaN time also yields 0 instead of spreading
// into a transform.
float EvaluateEase(Ease ease, float t, const EaseParams& params) noexcept {
    // The ends are pinned: a finished tween lands exactly on its target whatever the family.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return static_cast<float>(Evaluate(ease, t, params));
}

} // namespace engine
