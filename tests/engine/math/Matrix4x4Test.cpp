/*
 * Checks 4x4 matrices: building from position, rotation and scale, memory layout, multiplication
 * and inversion, and the two projections. Products are checked by pushing a point through both the
 * combined matrix and its separate steps. The layout and the clip-space ranges are a contract with
 * OpenGL, so those tests pin exact slots and corners.
 */
#include <gtest/gtest.h>

#include "engine/math/Matrix4x4.h"
#include "tests/engine/math/MathTestUtil.h"

namespace engine {
namespace {

::testing::AssertionResult MatrixNear(const Matrix4x4& actual, const Matrix4x4& expected, float eps = 1e-4f) {
    // Stops at the first element that is off and names its row and column, which says more than
    // printing two whole matrices.
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            if (std::abs(actual(row, col) - expected(row, col)) > eps) {
                return ::testing::AssertionFailure()
                       << "element (" << row << ", " << col << ") is " << actual(row, col) << ", expected "
                       << expected(row, col);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(Matrix4x4TRS, ScalesThenRotatesThenMovesAndInvertsBack) {
    const Vector3 pos(1, -2, 3);
    const Quaternion rot = Quaternion::Euler(20, 75, -40);
    const Vector3 scale(2, 0.5f, 3);
    const Matrix4x4 m = Matrix4x4::TRS(pos, rot, scale);

    const Vector3 p(0.3f, 4, -1);
    // The scale is uneven and the rotation turns about three axes, so applying the steps in
    // another order would give a different point.
    EXPECT_TRUE(VecNear(m.MultiplyPoint3x4(p), pos + rot * Vector3::Scale(p, scale)));
    EXPECT_TRUE(VecNear(m.MultiplyPoint(p), m.MultiplyPoint3x4(p)));
    // A vector is a direction, so the translation is left out.
    EXPECT_TRUE(VecNear(m.MultiplyVector(p), rot * Vector3::Scale(p, scale)));
    EXPECT_TRUE(MatrixNear(m, Matrix4x4::Translate(pos) * Matrix4x4::Rotate(rot) * Matrix4x4::Scale(scale)));

    const Matrix4x4 inv = m.inverse();
    EXPECT_TRUE(MatrixNear(inv * m, Matrix4x4::identity()));
    EXPECT_TRUE(MatrixNear(m * inv, Matrix4x4::identity()));
    EXPECT_TRUE(VecNear(inv.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p));
    // A rotation has determinant 1 and a translation adds nothing, which leaves the product of the
    // scales: 2 * 0.5 * 3 = 3.
    EXPECT_NEAR(m.determinant(), scale.x * scale.y * scale.z, 1e-4f);

    // Flattening y makes the matrix singular. The inverse is then the zero matrix, so callers can
    // detect it by comparing with that.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4Layout, IsColumnMajorForUpload) {
    const Matrix4x4 m = Matrix4x4::Translate({7, 8, 9});
    // Element (row, col) sits at col * 4 + row, so the translation in column 3 starts at index 12.
    // OpenGL reads matrices this way without a transpose.
    EXPECT_EQ(m.data()[12], 7);
    EXPECT_EQ(m.data()[13], 8);
    EXPECT_EQ(m.data()[14], 9);
    EXPECT_EQ(m(0, 3), 7);
    EXPECT_EQ(m.m(1, 3), 8);
    EXPECT_EQ(m.GetColumn(3), Vector4(7, 8, 9, 1));
    EXPECT_EQ(m.GetRow(0), Vector4(1, 0, 0, 7));
    EXPECT_EQ(m.GetPosition(), Vector3(7, 8, 9));

    Matrix4x4 n;
    // Column 1 covers indices 4 to 7.
    n.SetColumn(1, {1, 2, 3, 4});
    EXPECT_EQ(n.data()[4], 1);
    EXPECT_EQ(n.data()[7], 4);
    EXPECT_EQ(n.transpose().GetRow(1), Vector4(1, 2, 3, 4));
    EXPECT_TRUE(Matrix4x4::identity().isIdentity());
}

TEST(Matrix4x4Multiply, ComposesRightToLeft) {
    const Matrix4x4 a = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    const Matrix4x4 b = Matrix4x4::TRS({-4, 0, 1}, Quaternion::Euler(30, 0, 10), {1, 3, 1});
    const Vector3 p(1, 1, 1);
    EXPECT_TRUE(VecNear((a * b).MultiplyPoint(p), a.MultiplyPoint(b.MultiplyPoint(p))));
    const Vector4 h = (a * b) * Vector4(p, 1);
    EXPECT_TRUE(VecNear(h.xyz(), a.MultiplyPoint(b.MultiplyPoint(p))));
    // Exact equality holds because the bottom row of both matrices is {0, 0, 0, 1}, and their
    // product keeps it.
    EXPECT_EQ(h.w, 1);
}

TEST(Matrix4x4Projection, PerspectiveMapsTheFrustumToGlClipSpace) {
    const float nearPlane = 0.5f;
    const float farPlane = 100.0f;
    const float aspect = 2.0f;
    // The angle is the full vertical view. The view looks along +z, so visible points have
    // positive z, unlike the classic OpenGL convention of looking along -z.
    const Matrix4x4 proj = Matrix4x4::Perspective(90, aspect, nearPlane, farPlane);

    // Depth: near -> -1, far -> +1, and w is the view depth.
    EXPECT_NEAR(proj.MultiplyPoint({0, 0, nearPlane}).z, -1, 1e-5f);
    EXPECT_NEAR(proj.MultiplyPoint({0, 0, farPlane}).z, 1, 1e-4f);
    EXPECT_NEAR((proj * Vector4(0, 0, 10, 1)).w, 10, 1e-5f);
    // Depth must grow with distance, or the depth test would draw far things over near ones.
    EXPECT_GT(proj.MultiplyPoint({0, 0, 10}).z, proj.MultiplyPoint({0, 0, 5}).z);
    // Edges of a 90 degree vertical view: x right and y up land on +1.
    EXPECT_TRUE(VecNear(Vector3(proj.MultiplyPoint({aspect * 10, 10, 10}).xy()), {1, 1, 0}));
    // At depth 3 a 90 degree view reaches 3 * tan(45°) = 3 down and, with aspect 2, 6 to the left.
    EXPECT_TRUE(VecNear(Vector3(proj.MultiplyPoint({-aspect * 3, -3, 3}).xy()), {-1, -1, 0}));
    // A point behind the camera has negative clip w.
    EXPECT_LT((proj * Vector4(0, 0, -1, 1)).w, 0);

    const Vector3 ndc(0.25f, -0.5f, 0.3f);
    // MultiplyPoint divides by w, so going through the inverse and back returns the starting point
    // even though the projection is not affine.
    EXPECT_TRUE(VecNear(proj.MultiplyPoint(proj.inverse().MultiplyPoint(ndc)), ndc));
}

TEST(Matrix4x4Projection, OrthoMapsTheBoxToGlClipSpace) {
    // The arguments are left, right, bottom, top, near and far. The last check below uses the
    // middle of the box, ((-4 + 6) / 2, (-1 + 3) / 2, (1 + 11) / 2) = {1, 1, 6}, which must land
    // on the origin.
    const Matrix4x4 proj = Matrix4x4::Ortho(-4, 6, -1, 3, 1, 11);
    EXPECT_TRUE(VecNear(proj.MultiplyPoint({-4, -1, 1}), {-1, -1, -1}));
    EXPECT_TRUE(VecNear(proj.MultiplyPoint({6, 3, 11}), {1, 1, 1}));
    EXPECT_TRUE(VecNear(proj.MultiplyPoint({1, 1, 6}), {0, 0, 0}));
}

}  // namespace
}  // namespace engine
