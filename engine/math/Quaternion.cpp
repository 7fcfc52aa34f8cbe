#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg2Rad = kPi / 180.0;
constexpr double kRad2Deg = 180.0 / kPi;

// Intermediate work is done in double so that angle read-backs and compositions stay within a few
// float ulps of the exact rotation.
struct QuatD {
    double x, y, z, w;
};

QuatD ToD(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }

Quaternion ToF(const QuatD& q) {
    return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z), static_cast<float>(q.w)};
}

QuatD NormalizeD(QuatD q) {
    const double n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (n < 1e-30) return {0.0, 0.0, 0.0, 1.0};
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

// Angle in radians between two unit quaternions seen as 4D vectors, folded so q and -q coincide.
double HalfTurnAngle(const QuatD& a, QuatD b) {
    const double dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (dot < 0.0) b = {-b.x, -b.y, -b.z, -b.w};
    const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z, dw = a.w - b.w;
    const double sx = a.x + b.x, sy = a.y + b.y, sz = a.z + b.z, sw = a.w + b.w;
    // atan2 of the chord lengths stays accurate for tiny angles, unlike acos of the dot.
    return 2.0 * std::atan2(std::sqrt(dx * dx + dy * dy + dz * dz + dw * dw),
                            std::sqrt(sx * sx + sy * sy + sz * sz + sw * sw));
}

// Wraps degrees into [0, 360) after the conversion to float.
float WrapDegrees(double deg) {
    double r = std::fmod(deg, 360.0);
    if (r < 0.0) r += 360.0;
    float f = static_cast<float>(r);
    if (f >= 360.0f) f = 0.0f;
    return f;
}

// Rotation matrix (rows r0..r2, columns are the images of the axes) to quaternion.
QuatD FromMatrix(double m00, double m01, double m02, double m10, double m11, double m12, double m20, double m21,
                 double m22) {
    const double trace = m00 + m11 + m22;
    QuatD q{};
    if (trace > 0.0) {
        const double s = std::sqrt(trace + 1.0) * 2.0;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s};
    } else if (m00 > m11 && m00 > m22) {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        q = {0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        q = {(m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s};
    }
    if (q.w < 0.0) q = {-q.x, -q.y, -q.z, -q.w};
    return NormalizeD(q);
}

}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) noexcept {
    const double a = double(xDeg) * kDeg2Rad * 0.5;
    const double b = double(yDeg) * kDeg2Rad * 0.5;
    const double c = double(zDeg) * kDeg2Rad * 0.5;
    const double sa = std::sin(a), ca = std::cos(a);
    const double sb = std::sin(b), cb = std::cos(b);
    const double sc = std::sin(c), cc = std::cos(c);
    // Expanded qy * qx * qz: z is applied first, then x, then y.
    return ToF({sa * cb * cc + ca * sb * sc,
                ca * sb * cc - sa * cb * sc,
                ca * cb * sc - sa * sb * cc,
                ca * cb * cc + sa * sb * sc});
}

Vector3 Quaternion::EulerAngles() const noexcept {
    const QuatD q = NormalizeD(ToD(*this));
    // With half angles a, b, c of x, y, z (see Euler):
    //   w + x = (cos a + sin a) cos(b - c),  y - z = (cos a + sin a) sin(b - c)
    //   w - x = (cos a - sin a) cos(b + c),  y + z = (cos a - sin a) sin(b + c)
    // which stays well conditioned right up to the x = +-90 gimbal lock.
    const double p = std::hypot(q.w + q.x, q.y - q.z);  // cos a + sin a, >= 0 for x in [-90, 90]
    const double m = std::hypot(q.w - q.x, q.y + q.z);  // cos a - sin a
    const double x = std::atan2(p * p - m * m, 2.0 * p * m);
    double diff = std::atan2(q.y - q.z, q.w + q.x);  // b - c
    double sum = std::atan2(q.y + q.z, q.w - q.x);   // b + c
    constexpr double kLocked = 1e-7;
    if (m < kLocked) sum = diff;        // x = +90: only y - z is defined; keep z at 0
    else if (p < kLocked) diff = sum;   // x = -90: only y + z is defined; keep z at 0
    const double y = diff + sum;
    const double z = sum - diff;
    return {WrapDegrees(x * kRad2Deg), WrapDegrees(y * kRad2Deg), WrapDegrees(z * kRad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angleDeg, const Vector3& axis) noexcept {
    const double len = std::sqrt(double(axis.x) * axis.x + double(axis.y) * axis.y + double(axis.z) * axis.z);
    if (len < 1e-20) return Identity();
    const double half = double(angleDeg) * kDeg2Rad * 0.5;
    const double s = std::sin(half) / len;
    return ToF({axis.x * s, axis.y * s, axis.z * s, std::cos(half)});
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const noexcept {
    QuatD q = NormalizeD(ToD(*this));
    const double s = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    angleDeg = static_cast<float>(2.0 * std::atan2(s, q.w) * kRad2Deg);
    if (s < 1e-12) {
        axis = Vector3::Right();
        angleDeg = 0.0f;
        return;
    }
    axis = {static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s)};
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) noexcept {
    const double la = std::sqrt(double(from.SqrMagnitude()));
    const double lb = std::sqrt(double(to.SqrMagnitude()));
    if (la < 1e-20 || lb < 1e-20) return Identity();
    const double ax = from.x / la, ay = from.y / la, az = from.z / la;
    const double bx = to.x / lb, by = to.y / lb, bz = to.z / lb;
    const double d = ax * bx + ay * by + az * bz;
    if (d < -1.0 + 1e-12) {
        // Opposite: half turn about any axis at right angles to from.
        double cx = 0.0, cy = -az, cz = ay;  // from x (1,0,0)
        if (cy * cy + cz * cz < 1e-12) {    // from lies along x: use y instead
            cx = az;
            cy = 0.0;
            cz = -ax;
        }
        return ToF(NormalizeD({cx, cy, cz, 0.0}));
    }
    const double cx = ay * bz - az * by, cy = az * bx - ax * bz, cz = ax * by - ay * bx;
    return ToF(NormalizeD({cx, cy, cz, 1.0 + d}));
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) noexcept {
    const double lf = std::sqrt(double(forward.SqrMagnitude()));
    if (lf < 1e-20) return Identity();
    const double fx = forward.x / lf, fy = forward.y / lf, fz = forward.z / lf;
    // right = up x forward (left-handed), then the true up = forward x right.
    double rx = upwards.y * fz - upwards.z * fy;
    double ry = upwards.z * fx - upwards.x * fz;
    double rz = upwards.x * fy - upwards.y * fx;
    const double lr = std::sqrt(rx * rx + ry * ry + rz * rz);
    if (lr < 1e-12) return FromToRotation(Vector3::Forward(), forward);  // forward along up
    rx /= lr;
    ry /= lr;
    rz /= lr;
    const double ux = fy * rz - fz * ry, uy = fz * rx - fx * rz, uz = fx * ry - fy * rx;
    return ToF(FromMatrix(rx, ux, fx, ry, uy, fy, rz, uz, fz));
}

Quaternion Quaternion::Inverse(const Quaternion& q) noexcept {
    const float n = Dot(q, q);
    if (n == 0.0f) return q;
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalized() const noexcept {
    const double n = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    if (n < 1e-20) return Identity();
    return ToF({x / n, y / n, z / n, w / n});
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) noexcept {
    return static_cast<float>(2.0 * HalfTurnAngle(NormalizeD(ToD(a)), NormalizeD(ToD(b))) * kRad2Deg);
}

bool Quaternion::SameRotation(const Quaternion& a, const Quaternion& b, float toleranceDegrees) noexcept {
    if (SameComponents(a, b)) return true;
    return 2.0 * HalfTurnAngle(NormalizeD(ToD(a)), NormalizeD(ToD(b))) * kRad2Deg <= double(toleranceDegrees);
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) noexcept {
    const QuatD qa = NormalizeD(ToD(a));
    QuatD qb = NormalizeD(ToD(b));
    double d = qa.x * qb.x + qa.y * qb.y + qa.z * qb.z + qa.w * qb.w;
    if (d < 0.0) {  // the short way round
        qb = {-qb.x, -qb.y, -qb.z, -qb.w};
        d = -d;
    }
    double ka, kb;
    if (d > 1.0 - 1e-9) {
        ka = 1.0 - t;
        kb = t;
    } else {
        const double theta = std::acos(std::min(d, 1.0));
        const double s = std::sin(theta);
        ka = std::sin((1.0 - t) * theta) / s;
        kb = std::sin(t * theta) / s;
    }
    return ToF(NormalizeD({qa.x * ka + qb.x * kb, qa.y * ka + qb.y * kb, qa.z * ka + qb.z * kb, qa.w * ka + qb.w * kb}));
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) noexcept {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) noexcept {
    const double sign = Dot(a, b) < 0.0f ? -1.0 : 1.0;
    const double ka = 1.0 - t, kb = sign * t;
    return ToF(NormalizeD({a.x * ka + b.x * kb, a.y * ka + b.y * kb, a.z * ka + b.z * kb, a.w * ka + b.w * kb}));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) noexcept {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) noexcept {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Vector3 operator*(const Quaternion& q, const Vector3& v) noexcept {
    // v' = v + 2w (u x v) + 2 u x (u x v), with u the vector part.
    const float tx = 2.0f * (q.y * v.z - q.z * v.y);
    const float ty = 2.0f * (q.z * v.x - q.x * v.z);
    const float tz = 2.0f * (q.x * v.y - q.y * v.x);
    return {v.x + q.w * tx + (q.y * tz - q.z * ty),
            v.y + q.w * ty + (q.z * tx - q.x * tz),
            v.z + q.w * tz + (q.x * ty - q.y * tx)};
}

}  // namespace engine
