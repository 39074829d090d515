/*
 * Builds, combines, applies and inverts 4x4 matrices held in one column-major array. A
 * default-constructed matrix is the identity, so builders that start from it write only the
 * entries they change, while Perspective starts from zero. Inverse and determinant share one
 * adjugate routine and expand along the same first column. Apart from the two setters, the methods
 * leave the matrix they are called on unchanged.
 */
#include "engine/math/Matrix4x4.h"

#include "engine/math/Mathf.h"

namespace engine {

Matrix4x4 Matrix4x4::zero() {
    Matrix4x4 r;
    for (float& v : r.values) v = 0.0f;
    return r;
}

Vector4 Matrix4x4::GetColumn(int col) const {
    return {m(0, col), m(1, col), m(2, col), m(3, col)};
}

void Matrix4x4::SetColumn(int col, const Vector4& v) {
    for (int row = 0; row < 4; ++row) m(row, col) = v[row];
}

Vector4 Matrix4x4::GetRow(int row) const {
    return {m(row, 0), m(row, 1), m(row, 2), m(row, 3)};
}

void Matrix4x4::SetRow(int row, const Vector4& v) {
    for (int col = 0; col < 4; ++col) m(row, col) = v[col];
}

// Each result column is this matrix applied to the same column of o. Filling a separate r keeps a
// = a * b correct, since both operands are read until the end.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r = zero();
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += m(row, k) * o.m(k, col);
            r.m(row, col) = sum;
        }
    }
    return r;
}

Vector4 Matrix4x4::operator*(const Vector4& v) const {
    Vector4 r;
    for (int row = 0; row < 4; ++row)
        r[row] = m(row, 0) * v.x + m(row, 1) * v.y + m(row, 2) * v.z + m(row, 3) * v.w;
    return r;
}

bool Matrix4x4::operator==(const Matrix4x4& o) const {
    for (int i = 0; i < 16; ++i) {
        if (values[i] != o.values[i]) return false;
    }
    return true;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const Vector4 r = *this * Vector4(p, 1.0f);
    // w must not be zero here. With a Perspective matrix w is the view-space z, so points in the
    // camera's own plane have no image.
    return r.xyz() / r.w;
}

// Takes w as 1, so it agrees with MultiplyPoint only when the bottom row is 0, 0, 0, 1.
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
            m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
            m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3)};
}

// Leaving out column 3 is what drops the translation. Surface normals under uneven scale need the
// inverse transpose instead.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z, m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z,
            m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) r.m(row, col) = m(col, row);
    }
    return r;
}

namespace {

// Adjugate (transposed cofactors) of a; works on either storage order.
void Adjugate(const float* a, float* inv) {
    // Each entry is a signed 3x3 minor. This first group holds the cofactors of a[0] to a[3],
    // which determinant and inverse multiply back in; the next groups belong to a[4] to a[7], a[8]
    // to a[11] and a[12] to a[15]. inv must not overlap a, because a is read until the last entry.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
}

}  // namespace

// Expands along the first four values: Scale(2, 3, 4) has adj[0] = 3 * 4 * 1 = 12 and gives 2 * 12
// = 24.
float Matrix4x4::determinant() const {
    float adj[16];
    Adjugate(values, adj);
    return values[0] * adj[0] + values[1] * adj[4] + values[2] * adj[8] + values[3] * adj[12];
}

Matrix4x4 Matrix4x4::inverse() const {
    Matrix4x4 r;
    Adjugate(values, r.values);
    const float det = values[0] * r.values[0] + values[1] * r.values[4] + values[2] * r.values[8] +
                      values[3] * r.values[12];
    // The test is for exactly zero, so a nearly singular matrix is still inverted. The finite
    // check catches NaN and overflow. A TRS with a zero scale on one axis ends here.
    if (det == 0.0f || !std::isfinite(det)) return zero();
    const float invDet = 1.0f / det;
    for (float& v : r.values) v *= invDet;
    return r;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& v) {
    Matrix4x4 r;
    r.values[12] = v.x;
    r.values[13] = v.y;
    r.values[14] = v.z;
    return r;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rot) {
    // The formulas below hold for unit quaternions only; another length would distort the result.
    // An all-zero quaternion normalizes to the identity.
    const Quaternion q = rot.normalized();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    r.m(0, 0) = 1.0f - 2.0f * (yy + zz);
    r.m(0, 1) = 2.0f * (xy - wz);
    r.m(0, 2) = 2.0f * (xz + wy);
    r.m(1, 0) = 2.0f * (xy + wz);
    r.m(1, 1) = 1.0f - 2.0f * (xx + zz);
    r.m(1, 2) = 2.0f * (yz - wx);
    r.m(2, 0) = 2.0f * (xz - wy);
    r.m(2, 1) = 2.0f * (yz + wx);
    r.m(2, 2) = 1.0f - 2.0f * (xx + yy);
    return r;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& s) {
    Matrix4x4 r;
    r.m(0, 0) = s.x;
    r.m(1, 1) = s.y;
    r.m(2, 2) = s.z;
    return r;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& pos, const Quaternion& rot, const Vector3& scale) {
    Matrix4x4 r = Rotate(rot);
    // Scaling the columns of the rotation equals Rotate * Scale without a full product. Column 3
    // is set directly afterwards, so pos is neither rotated nor scaled.
    for (int row = 0; row < 3; ++row) {
        r.m(row, 0) *= scale.x;
        r.m(row, 1) *= scale.y;
        r.m(row, 2) *= scale.z;
    }
    r.m(0, 3) = pos.x;
    r.m(1, 3) = pos.y;
    r.m(2, 3) = pos.z;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
    // Cotangent of half the field of view: 90 degrees gives f = 1. The angle must lie strictly
    // between 0 and 180.
    const float f = 1.0f / Mathf::Tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 r = zero();
    r.m(0, 0) = f / aspect;
    r.m(1, 1) = f;
    // With near 1 and far 3 these two entries are 2 and -3. View z 1 gives -1 / 1 = -1, z 3 gives
    // 3 / 3 = 1, but z 2 gives 1 / 2 = 0.5, so depth is not linear. The planes must differ.
    r.m(2, 2) = (farPlane + nearPlane) / (farPlane - nearPlane);
    r.m(2, 3) = -2.0f * farPlane * nearPlane / (farPlane - nearPlane);
    r.m(3, 2) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float nearPlane,
                           float farPlane) {
    Matrix4x4 r;
    // Each axis is scaled to a length of 2, then centred: left 0 and right 800 give 0.0025 and -1,
    // so x = 800 lands at 2 - 1 = 1. Opposite bounds must differ.
    r.m(0, 0) = 2.0f / (right - left);
    r.m(1, 1) = 2.0f / (top - bottom);
    r.m(2, 2) = 2.0f / (farPlane - nearPlane);
    r.m(0, 3) = -(right + left) / (right - left);
    r.m(1, 3) = -(top + bottom) / (top - bottom);
    r.m(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return r;
}

}  // namespace engine
