#include <gtest/gtest.h>

#include <cstring>

#include "engine/math/Affine.h"
#include "tests/engine/math/MathTestUtil.h"

namespace engine {
namespace {

// World poses take the short form for unit scale; it must give the full form's numbers exactly.
TEST(Affine, UnitScaleFormMatchesTheFullFormBitForBit) {
    const Quaternion rotations[] = {
        Quaternion::identity(),
        Quaternion::Euler(0, 90, 0),
        Quaternion::Euler(33, -71, 12.5f),
        Quaternion(-0.0f, 0.0f, -0.0f, 1.0f),
        {0.1f, -0.7f, 0.3f, 0.6f},  // not unit length
    };
    const Vector3 position{-0.0f, 2.5f, 1e-3f};
    for (const Quaternion& q : rotations) {
        SCOPED_TRACE(testing::PrintToString(q));
        const Affine full = Affine::TRS(position, q, Vector3::one());
        const Affine unit = Affine::TR(position, q);
        EXPECT_EQ(std::memcmp(&full, &unit, sizeof(Affine)), 0);
    }
}

}  // namespace
}  // namespace engine
