/*
 * Checks the static helpers that act on transforms and object hierarchies: setting layers,
 * changing a single local coordinate, and copying a pose from one hierarchy to another by object
 * name. Each test builds its own small hierarchy, calls the helper and reads the objects back.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "foundation/common/CommonFun.h"
#include "foundation/common/SceneObjectExtend.h"
#include "foundation/common/TransformExten.h"
#include "support/SceneFixture.h"

using engine::Vector3;

class ExtensionTest : public SceneTest {};

TEST_F(ExtensionTest, SetLayerRecursivelyPutsDirectChildrenOnTheCharacterLayer) {
    engine::GameObject* weapon = engine::GameObject::Create("Weapon");
    engine::GameObject* flash = Child(weapon, "Flash");
    engine::GameObject* spark = Child(flash, "Spark");
    spark->SetLayer(3);
    // The passed layer lands on the root only: the direct child gets 10 instead of 5, and the
    // grandchild keeps its 3. A null root, tried last, is accepted and does nothing visible.
    SceneObjectExtend::SetLayerRecursively(weapon, 5);
    EXPECT_EQ(weapon->layer(), 5);
    EXPECT_EQ(flash->layer(), 10);
    EXPECT_EQ(spark->layer(), 3);
    SceneObjectExtend::SetLayerRecursively(nullptr, 5);
}

TEST_F(ExtensionTest, SetOneLocalCoordinate) {
    engine::Transform* trs = engine::GameObject::Create("T")->transform();
    trs->SetLocalPosition({1, 2, 3});
    // Each call must leave the other two coordinates alone, so (1, 2, 3) becomes (7, 2, 3) and
    // finally (7, -1, 0.5).
    TransformExten::SetLocalPosX(trs, 7);
    EXPECT_EQ(trs->localPosition(), Vector3(7, 2, 3));
    TransformExten::SetLocalPosY(trs, -1);
    TransformExten::SetLocalPosZ(trs, 0.5f);
    EXPECT_EQ(trs->localPosition(), Vector3(7, -1, 0.5f));
}

TEST_F(ExtensionTest, CopyTransformsRecurseMatchesByNameFirstFoundFirst) {
    engine::GameObject* src = engine::GameObject::Create("Hips");
    src->transform()->SetLocalPosition({0, 1, 0});
    engine::GameObject* spine = Child(src, "Spine");
    spine->transform()->SetLocalPosition({0, 0.5f, 0});
    spine->transform()->SetLocalEulerAngles({0, 90, 0});
    Child(spine, "Hand")->transform()->SetLocalPosition({1, 0, 0});
    Child(src, "Hand")->transform()->SetLocalPosition({2, 0, 0});  // a later namesake is ignored

    engine::GameObject* des = engine::GameObject::Create("Hips");
    engine::GameObject* desSpine = Child(des, "Spine");
    engine::GameObject* desHand = Child(desSpine, "Hand");
    engine::GameObject* tail = Child(des, "Tail");
    tail->transform()->SetLocalPosition({9, 9, 9});

    engine::LogCapture log;
    CommonFun::CopyTransformsRecurse(src->transform(), des->transform());
    EXPECT_EQ(des->transform()->localPosition(), Vector3(0, 1, 0));
    EXPECT_TRUE(engine::Approximately(desSpine->transform()->localPosition(), Vector3(0, 0.5f, 0)));
    // The angle is compared with a tolerance because it may pass through a rotation and back.
    EXPECT_NEAR(desSpine->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    // The Hand below Spine is met first, so (1, 0, 0) is copied and not the (2, 0, 0) of the one
    // directly below Hips.
    EXPECT_EQ(desHand->transform()->localPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(tail->transform()->localPosition(), Vector3(9, 9, 9));
    // Tail has no namesake in the source, so it keeps its position and causes the only log line.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].second, "not find name : Tail");
}
