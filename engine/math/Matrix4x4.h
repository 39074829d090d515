// Column-major 4x4 float matrix for transforms and projections, laid out for direct GL upload.
//
// Vectors are columns: M * v, so (A * B) applies B first. Element (row, col) is stored at
// data()[col * 4 + row]; the translation of an affine matrix is data()[12..14].
//
// Clip convention of Perspective and Ortho: view space is left-handed (x right, y up, z forward, the camera
// looks along +z). Clip space is what OpenGL expects with its default depth range: NDC x right and y up in
// [-1, 1], NDC z -1 at the near plane and +1 at the far plane, clip w = view z for perspective. No axis is
// flipped, so winding as seen from the camera is kept on screen.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
    float values[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  // column-major, identity by default

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 zero();

    float& operator()(int row, int col) { return values[col * 4 + row]; }
    float operator()(int row, int col) const { return values[col * 4 + row]; }
    float& m(int row, int col) { return values[col * 4 + row]; }
    float m(int row, int col) const { return values[col * 4 + row]; }
    float* data() { return values; }
    const float* data() const { return values; }

    Vector4 GetColumn(int col) const;
    void SetColumn(int col, const Vector4& v);
    Vector4 GetRow(int row) const;
    void SetRow(int row, const Vector4& v);
    // Translation part (column 3).
    Vector3 GetPosition() const { return {values[12], values[13], values[14]}; }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(const Vector4& v) const;
    // Exact comparison.
    bool operator==(const Matrix4x4& o) const;
    bool operator!=(const Matrix4x4& o) const { return !(*this == o); }

    // Full transform of a point including the perspective divide by w.
    Vector3 MultiplyPoint(const Vector3& p) const;
    // Affine transform of a point (bottom row ignored); faster than MultiplyPoint.
    Vector3 MultiplyPoint3x4(const Vector3& p) const;
    // Transform of a direction: rotation and scale, no translation.
    Vector3 MultiplyVector(const Vector3& v) const;

    // General inverse; a singular matrix gives the zero matrix.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    bool isIdentity() const { return *this == identity(); }

    static Matrix4x4 Translate(const Vector3& v);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(const Vector3& s);
    // Translate(pos) * Rotate(rot) * Scale(scale): scales, then rotates, then moves.
    static Matrix4x4 TRS(const Vector3& pos, const Quaternion& rot, const Vector3& scale);
    // Perspective projection; fovYDegrees is the full vertical field of view, aspect is width / height,
    // nearPlane and farPlane are positive view-space distances along +z.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    // Orthographic projection of the view-space box [left, right] x [bottom, top] x [nearPlane, farPlane].
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane);
};

}  // namespace engine
