// A 3 x 4 affine transform (rotation and scale, then translation), as rows; cheaper than the
// general matrix for world poses and bounds.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Affine {
    float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

    // Scale, then rotation (a unit quaternion), then translation.
    static Affine TRS(const Vector3& p, const Quaternion& q, const Vector3& s) {
        const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
        const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
        const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
        return {{{(1 - 2 * (yy + zz)) * s.x, 2 * (xy - wz) * s.y, 2 * (xz + wy) * s.z, p.x},
                 {2 * (xy + wz) * s.x, (1 - 2 * (xx + zz)) * s.y, 2 * (yz - wx) * s.z, p.y},
                 {2 * (xz - wy) * s.x, 2 * (yz + wx) * s.y, (1 - 2 * (xx + yy)) * s.z, p.z}}};
    }

    // TRS with a scale of exactly one: the same numbers, less the multiplies by one.
    static Affine TR(const Vector3& p, const Quaternion& q) {
        const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
        const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
        const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
        return {{{1 - 2 * (yy + zz), 2 * (xy - wz), 2 * (xz + wy), p.x},
                 {2 * (xy + wz), 1 - 2 * (xx + zz), 2 * (yz - wx), p.y},
                 {2 * (xz - wy), 2 * (yz + wx), 1 - 2 * (xx + yy), p.z}}};
    }

    // a applied after b.
    friend Affine operator*(const Affine& a, const Affine& b) {
        Affine r;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 4; ++j)
                r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
            r.m[i][3] += a.m[i][3];
        }
        return r;
    }
};

}  // namespace engine
