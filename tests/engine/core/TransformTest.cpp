// World poses kept between frames (affine, position, rotation): what moves shows at once, and
// setting the pose already there leaves the kept pose alone.
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "CoreFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

// The fixture is a chain of three transforms, hand under arm under root. With root unrotated,
// arm's quarter turn about y takes hand's offset {0, 0, 2} to {2, 0, 0}, so hand starts at {1, 2,
// 3} + {0, 1, 0} + {2, 0, 0} = {3, 3, 3} in the world.
class TransformTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        root = engine::GameObject::Create("Root")->transform();
        arm = engine::GameObject::Create("Arm")->transform();
        hand = engine::GameObject::Create("Hand")->transform();
        // Passing false keeps the child's local values when the parent changes; passing true, as
        // some cases below do, keeps its world pose instead.
        arm->SetParent(root, false);
        hand->SetParent(arm, false);
        root->SetLocalPosition({1, 2, 3});
        arm->SetLocalRotation(Quaternion::Euler(0, 90, 0));
        arm->SetLocalPosition({0, 1, 0});
        hand->SetLocalPosition({0, 0, 2});
    }

    // Where the world affine puts a point, against the parent-chain walk of TransformPoint and the
    // full matrices (which always read the scale, however poses skip a unit one).
    static void ExpectAffineMatchesChain(const Transform* t) {
        // Rows are x, y and z. The first three columns turn and scale the point, and the fourth
        // holds the translation.
        const engine::Affine& m = t->worldAffine();
        const Vector3 p{0.5f, -1, 2};
        const Vector3 viaChain = t->TransformPoint(p);
        const Vector3 viaMatrix = t->localToWorldMatrix().MultiplyPoint3x4(p);
        for (int r = 0; r < 3; ++r) {
            const float viaAffine = m.m[r][0] * p.x + m.m[r][1] * p.y + m.m[r][2] * p.z + m.m[r][3];
            // A tolerance is needed because the three routes multiply in different orders and so
            // round differently.
            EXPECT_NEAR(viaAffine, viaChain[r], 1e-4f) << "row " << r;
            EXPECT_NEAR(viaAffine, viaMatrix[r], 1e-4f) << "row " << r;
        }
    }

    Transform* root = nullptr;
    Transform* arm = nullptr;
    Transform* hand = nullptr;
};

TEST_F(TransformTest, KeptWorldPoseFollowsEveryChangeAboveOrAtTheTransform) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The cases run in this order on the same three transforms, so each starts from the state the
    // previous one left. Moving or removing one changes what the later ones test.
    const Case cases[] = {
        {"root moves",
         [this] {
             root->SetLocalPosition({-4, 0, 7});
         }},
        {"arm turns", [this] { arm->SetLocalRotation(Quaternion::Euler(30, 10, 0)); }},
        {"arm scales",
         [this] {
             arm->SetLocalScale({2, 1, 0.5f});
         }},
        {"arm back to unit scale", [this] { arm->SetLocalScale(Vector3::one()); }},
        {"hand moves in world",
         [this] {
             // This equals hand's starting world position, but root and arm have changed by now,
             // so it is still a real move.
             hand->SetPosition({3, 3, 3});
         }},
        {"hand changes parent", [this] { hand->SetParent(root, false); }},
        {"hand keeps its scaled world pose under another parent",
         [this] {
             // Hand goes back under arm, and arm is scaled unevenly, before the parent change that
             // keeps the world pose. That way there is a scale other than one to carry over.
             hand->SetParent(arm, false);
             arm->SetLocalScale({2, 1, 0.5f});
             hand->SetParent(root, true);
         }},
        {"hand keeps its unit world pose under another parent",
         [this] {
             arm->SetLocalScale(Vector3::one());
             hand->SetParent(arm, true);
         }},
        {"root turns in world", [this] { root->SetRotation(Quaternion::Euler(0, 0, 45)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const unsigned long long before = hand->worldStamp();
        // Reading both values here makes sure they have been worked out before the change, so a
        // kept value that failed to refresh would show up below as stale.
        hand->position();
        hand->rotation();
        c.change();
        EXPECT_NE(hand->worldStamp(), before);
        ExpectAffineMatchesChain(hand);
        // The kept world position and rotation are what walking the chain gives now.
        Quaternion chain = hand->localRotation();
        // Each parent is multiplied in from the left, giving root * (arm * hand). The grouping
        // matters because float products round differently when grouped another way, and the
        // result is compared byte for byte.
        for (const Transform* t = hand->parent(); t; t = t->parent()) chain = t->localRotation() * chain;
        const Vector3 position = hand->position();
        const Vector3 expected = hand->parent()->TransformPoint(hand->localPosition());
        const Quaternion rotation = hand->rotation();
        // Comparing bytes leaves no room for rounding and also tells -0 from +0, which == would
        // not.
        EXPECT_EQ(std::memcmp(&position, &expected, sizeof(Vector3)), 0);
        EXPECT_EQ(std::memcmp(&rotation, &chain, sizeof(Quaternion)), 0);
    }
}

TEST_F(TransformTest, SettingThePoseAlreadyThereKeepsTheWorldPose) {
    // The stamp is read from hand to catch a move anywhere above it, and the serial from arm to
    // catch a change to arm itself.
    const unsigned long long stamp = hand->worldStamp();
    const unsigned long long serial = arm->poseSerial();
    // The setter is given a separate object with equal values, so an unchanged pose has to be
    // recognised by value and not by address.
    arm->SetLocalPosition(Vector3(arm->localPosition()));
    arm->SetLocalRotation(Quaternion(arm->localRotation()));
    arm->SetLocalScale(Vector3(arm->localScale()));
    root->SetPosition(root->position());
    EXPECT_EQ(hand->worldStamp(), stamp);
    EXPECT_EQ(arm->poseSerial(), serial);

    // Minus zero is another value: it is stored and the pose counts as moved.
    root->SetLocalPosition({1, 2, 3});
    // Root was already at {1, 2, 3}, so this is the change that must renew the stamp. Since -0.0f
    // == 0.0f, a plain float comparison would take it for the same pose and drop the sign.
    hand->SetLocalPosition({-0.0f, 0, 2});
    EXPECT_TRUE(std::signbit(hand->localPosition().x));
    EXPECT_NE(hand->worldStamp(), stamp);
}

TEST_F(TransformTest, ANotANumberPoseAlwaysCountsAsMoved) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The first set puts the NaN in place before the stamps are read, so the second one below sets
    // an identical pose. NaN compares unequal to itself, so that still has to count as a move.
    arm->SetLocalPosition({nan, 0, 0});
    const unsigned long long serial = arm->poseSerial();
    const unsigned long long stamp = hand->worldStamp();
    arm->SetLocalPosition({nan, 0, 0});
    EXPECT_NE(arm->poseSerial(), serial) << "caches comparing values must see it again";
    EXPECT_NE(hand->worldStamp(), stamp);
}

}  // namespace
