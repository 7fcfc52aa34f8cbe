#pragma once
// 4x4 float matrix, column-major: element (row, col) is m[col * 4 + row]. Points are columns,
// so (A * B) applies B first. TRS = Translate * Rotate * Scale.

#include <stdexcept>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
    float m[16] = {};  // zero matrix by default; use Identity() for the identity

    [[nodiscard]] static constexpr Matrix4x4 Zero() noexcept { return {}; }
    [[nodiscard]] static constexpr Matrix4x4 Identity() noexcept {
        Matrix4x4 r;
        r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
        return r;
    }

    [[nodiscard]] constexpr float& operator()(int row, int col) {
        Check(row, col);
        return m[col * 4 + row];
    }
    [[nodiscard]] constexpr float operator()(int row, int col) const {
        Check(row, col);
        return m[col * 4 + row];
    }

    [[nodiscard]] static Matrix4x4 Translate(const Vector3& v) noexcept;
    [[nodiscard]] static Matrix4x4 Rotate(const Quaternion& q) noexcept;
    [[nodiscard]] static Matrix4x4 Scale(const Vector3& v) noexcept;
    [[nodiscard]] static Matrix4x4 TRS(const Vector3& pos, const Quaternion& rot, const Vector3& scale) noexcept;
    // OpenGL-style projection: view space looks down -z, clip z in -1..1. fovDeg is vertical, degrees.
    [[nodiscard]] static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar) noexcept;
    [[nodiscard]] static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar) noexcept;
    // Object-to-world matrix placing an object at from with its forward (+z) towards to.
    [[nodiscard]] static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up = Vector3::Up()) noexcept;

    [[nodiscard]] Vector4 GetColumn(int i) const;
    [[nodiscard]] Vector4 GetRow(int i) const;
    void SetColumn(int i, const Vector4& v);
    void SetRow(int i, const Vector4& v);

    // Full transform with the perspective divide.
    [[nodiscard]] Vector3 MultiplyPoint(const Vector3& p) const noexcept;
    // Affine transform (the bottom row is taken as 0 0 0 1).
    [[nodiscard]] Vector3 MultiplyPoint3x4(const Vector3& p) const noexcept;
    // Direction: the upper 3x3 only.
    [[nodiscard]] Vector3 MultiplyVector(const Vector3& v) const noexcept;

    // The inverse; a singular matrix gives the zero matrix.
    [[nodiscard]] Matrix4x4 Inverse() const noexcept;
    [[nodiscard]] Matrix4x4 Transpose() const noexcept;
    [[nodiscard]] float Determinant() const noexcept;
    [[nodiscard]] bool IsIdentity() const noexcept;

    [[nodiscard]] Vector3 GetPosition() const noexcept { return {m[12], m[13], m[14]}; }
    // Rotation part with the scale divided out (a mirrored matrix flips x into the scale).
    [[nodiscard]] Quaternion Rotation() const noexcept;
    // Column lengths of the 3x3 part; x negative for a mirrored matrix, matching Rotation().
    [[nodiscard]] Vector3 LossyScale() const noexcept;

    [[nodiscard]] static bool Approximately(const Matrix4x4& a, const Matrix4x4& b, float eps = 1e-5f) noexcept;

private:
    static constexpr void Check(int row, int col) {
        if (row < 0 || row > 3 || col < 0 || col > 3) throw std::out_of_range("Invalid Matrix4x4 index");
    }
};

[[nodiscard]] Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) noexcept;
[[nodiscard]] Vector4 operator*(const Matrix4x4& a, const Vector4& v) noexcept;
[[nodiscard]] bool operator==(const Matrix4x4& a, const Matrix4x4& b) noexcept;
[[nodiscard]] inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) noexcept { return !(a == b); }

}  // namespace engine
