/*
 * Builds, combines, inverts and takes apart 4x4 transforms. The builders fill a matrix directly,
 * the multiply functions apply it to points, directions or other matrices, and the decomposition
 * functions read scale and rotation back from its columns. Everything relies on column-major
 * storage: the axes sit in m[0..2], m[4..6] and m[8..10], the translation in m[12..14]. Inverse
 * and determinant share one helper that works in double; the products stay in float.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {
namespace {

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;

// Guards the row and column accessors. A bad index would otherwise read or write outside m, or hit
// the wrong element.
void CheckIndex(int i) {
    if (i < 0 || i > 3) throw std::out_of_range("Invalid Matrix4x4 index");
}

// Adjugate (transposed cofactors) of m, in double; returns the determinant.
double Adjugate(const float (&m)[16], double (&inv)[16]) {
    // Widened to double because the sums below subtract products of similar size, where float
    // would lose many digits.
    double a[16];
    for (int i = 0; i < 16; ++i) a[i] = m[i];
    // For a scale of (2, 3, 4) this is 3 * 4 * 1 = 12 and the determinant is 24, so Inverse() gets
    // 12 / 24 = 0.5 for the x axis.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // The first column of m times the first row of the adjugate is the determinant, so the
    // cofactors are reused.
    return a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
}

}  // namespace

Matrix4x4 Matrix4x4::Translate(const Vector3& v) noexcept {
    Matrix4x4 r = Identity();
    r.m[12] = v.x;
    r.m[13] = v.y;
    r.m[14] = v.z;
    return r;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) noexcept {
    // The formulas below hold only for a unit quaternion; another length would distort the axes.
    const Quaternion n = q.Normalized();
    const float x = n.x, y = n.y, z = n.z, w = n.w;
    Matrix4x4 r = Identity();
    r(0, 0) = 1.0f - 2.0f * (y * y + z * z);
    r(0, 1) = 2.0f * (x * y - w * z);
    r(0, 2) = 2.0f * (x * z + w * y);
    r(1, 0) = 2.0f * (x * y + w * z);
    r(1, 1) = 1.0f - 2.0f * (x * x + z * z);
    r(1, 2) = 2.0f * (y * z - w * x);
    r(2, 0) = 2.0f * (x * z - w * y);
    r(2, 1) = 2.0f * (y * z + w * x);
    r(2, 2) = 1.0f - 2.0f * (x * x + y * y);
    return r;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& v) noexcept {
    // Starts from the zero matrix, so m[15] must be set as well, or points would lose their w and
    // translation.
    Matrix4x4 r;
    r.m[0] = v.x;
    r.m[5] = v.y;
    r.m[10] = v.z;
    r.m[15] = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& pos, const Quaternion& rot, const Vector3& scale) noexcept {
    Matrix4x4 r = Rotate(rot);
    // Scaling the columns of the rotation equals Rotate * Scale without a full product. Scaling
    // rows instead would apply the scale after the rotation. The translation is written
    // afterwards, unscaled: with no rotation, scale 2 and position (5, 0, 0), the point (1, 0, 0)
    // lands at 7.
    for (int row = 0; row < 3; ++row) {
        r(row, 0) *= scale.x;
        r(row, 1) *= scale.y;
        r(row, 2) *= scale.z;
    }
    r.m[12] = pos.x;
    r.m[13] = pos.y;
    r.m[14] = pos.z;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) noexcept {
    // Cotangent of half the vertical angle: 90 degrees gives 1, and a narrower angle gives more,
    // which magnifies.
    const float f = static_cast<float>(1.0 / std::tan(double(fovDeg) * kDeg2Rad * 0.5));
    const float depth = zNear - zFar;
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // With near 1 and far 3 this is -2 and the next term -3. View z = -1 gives 2 - 3 = -1 over w =
    // 1, so -1; view z = -3 gives 6 - 3 = 3 over w = 3, so 1.
    r(2, 2) = (zFar + zNear) / depth;
    r(2, 3) = 2.0f * zFar * zNear / depth;
    // Copies -z into w, which the perspective divide then uses; m[15] has to stay 0 for that.
    r(3, 2) = -1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) noexcept {
    Matrix4x4 r = Identity();
    // Each axis is scaled to length 2 and then shifted: left 0 and right 10 give 0.2 and -1, so 0
    // maps to -1 and 10 to 1. Opposite planes must differ, or this divides by zero.
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    // Negative because the view looks down -z: z = -zNear maps to -1 and z = -zFar to 1.
    r(2, 2) = -2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) noexcept {
    // Places an object in the world, so it is not a view matrix; its Inverse() goes from world to
    // local space.
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::One());
}

Vector4 Matrix4x4::GetColumn(int i) const {
    CheckIndex(i);
    return {m[i * 4], m[i * 4 + 1], m[i * 4 + 2], m[i * 4 + 3]};
}

Vector4 Matrix4x4::GetRow(int i) const {
    CheckIndex(i);
    // A row is spread over the four columns, hence the stride of 4; a column is contiguous.
    return {m[i], m[4 + i], m[8 + i], m[12 + i]};
}

void Matrix4x4::SetColumn(int i, const Vector4& v) {
    CheckIndex(i);
    m[i * 4] = v.x;
    m[i * 4 + 1] = v.y;
    m[i * 4 + 2] = v.z;
    m[i * 4 + 3] = v.w;
}

void Matrix4x4::SetRow(int i, const Vector4& v) {
    CheckIndex(i);
    m[i] = v.x;
    m[4 + i] = v.y;
    m[8 + i] = v.z;
    m[12 + i] = v.w;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const noexcept {
    const float x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
    const float y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
    const float z = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14];
    const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    // For an affine matrix w is 1 and the result equals MultiplyPoint3x4. A point that projects to
    // w = 0 yields infinities or NaN.
    const float inv = 1.0f / w;
    return {x * inv, y * inv, z * inv};
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const noexcept {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
            m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const noexcept {
    // Translation is left out, but scale still applies, so a unit direction may not come back with
    // unit length.
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z,
            m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Matrix4x4 Matrix4x4::Inverse() const noexcept {
    double inv[16];
    const double det = Adjugate(m, inv);
    Matrix4x4 r;
    // Compares with exact zero, not a tolerance, because small scales are still invertible: a
    // uniform 0.001 has a determinant of only about 1e-9. Callers can recognise failure by the
    // zero matrix.
    if (det == 0.0 || !std::isfinite(det)) return r;
    for (int i = 0; i < 16; ++i) r.m[i] = static_cast<float>(inv[i] / det);
    return r;
}

Matrix4x4 Matrix4x4::Transpose() const noexcept {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) r.m[row * 4 + col] = m[col * 4 + row];
    return r;
}

float Matrix4x4::Determinant() const noexcept {
    double inv[16];
    // Computes the whole adjugate, so a caller that needs the inverse too pays for it twice.
    return static_cast<float>(Adjugate(m, inv));
}

// Exact test: a matrix times its inverse may miss it through rounding, where Approximately would
// pass.
bool Matrix4x4::IsIdentity() const noexcept { return *this == Identity(); }

Vector3 Matrix4x4::LossyScale() const noexcept {
    const Vector3 c0{m[0], m[1], m[2]}, c1{m[4], m[5], m[6]}, c2{m[8], m[9], m[10]};
    // A negative triple product means the axes are mirrored. The sign goes to x whichever axis was
    // flipped: scale (1, -2, 1) reads back as (-1, 2, 1).
    const float det3 = Vector3::Dot(Vector3::Cross(c0, c1), c2);
    const float sx = c0.Magnitude();
    return {det3 < 0.0f ? -sx : sx, c1.Magnitude(), c2.Magnitude()};
}

Quaternion Matrix4x4::Rotation() const noexcept {
    // Fixed by where forward and up go; LookRotation normalises, so any scale drops out.
    const Vector3 up{m[4], m[5], m[6]};
    // The x column is never read, so a mirrored matrix still yields a proper rotation;
    // LossyScale() puts the flip on x to match.
    const Vector3 fwd{m[8], m[9], m[10]};
    return Quaternion::LookRotation(fwd, up);
}

// The tolerance is absolute and the same for every element. Near 1000 neighbouring floats are
// about 6e-5 apart, so the default eps there demands equality.
bool Matrix4x4::Approximately(const Matrix4x4& a, const Matrix4x4& b, float eps) noexcept {
    for (int i = 0; i < 16; ++i)
        if (std::fabs(a.m[i] - b.m[i]) > eps) return false;
    return true;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) noexcept {
    // Results go into a fresh matrix, so assigning the product back to one of the operands works.
    Matrix4x4 r;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            float s = 0.0f;
            // Row of a times column of b, which makes each result column a applied to the matching
            // column of b.
            for (int k = 0; k < 4; ++k) s += a.m[k * 4 + row] * b.m[col * 4 + k];
            r.m[col * 4 + row] = s;
        }
    return r;
}

Vector4 operator*(const Matrix4x4& a, const Vector4& v) noexcept {
    // No perspective divide: w is returned for the caller to use. An input w of 1 applies the
    // translation and 0 drops it.
    return {a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z + a.m[12] * v.w,
            a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z + a.m[13] * v.w,
            a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z + a.m[14] * v.w,
            a.m[3] * v.x + a.m[7] * v.y + a.m[11] * v.z + a.m[15] * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) noexcept {
    for (int i = 0; i < 16; ++i)
        if (a.m[i] != b.m[i]) return false;
    return true;
}

}  // namespace engine
