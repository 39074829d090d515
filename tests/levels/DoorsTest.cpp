// The doors: swinging single and double doors blend their angles and sound only on opening, the
// single door swings away from whoever comes through, the cell door slides and turns back midway,
// and the automatic door follows the characters in and out of its zone.
#include <cmath>

#include "WorldFixture.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/stores/GameDataStatics.h"
#include "levels/GameMgr.h"
#include "levels/world/DormitorySlideDoor.h"
#include "levels/world/OpenCloseDoor.h"
#include "levels/world/OpenCloseTwoDoor.h"
#include "levels/world/SliderDoor.h"
#include "support/GameFixture.h"

namespace {

// Each test builds its doors from bare objects and sets their public fields by hand, then plays
// time forward and reads the leaves' local pose, the open flag and the sounds that `ear` has
// heard.
class DoorsTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::GameObject::Create("GameManager")->AddComponent<GameMgr>();
        ear = engine::GameObject::Create("Ear")->AddComponent<WorldEar>();
        // One frame runs with the game manager and the ear in place before a test builds its first
        // door.
        Frame();
    }
    // `at` is in the parent's space: the child is attached without keeping its world place, then
    // given its local position.
    static engine::GameObject* Child(engine::GameObject* parent, const std::string& name,
                                     const engine::Vector3& at = {}) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        go->transform()->SetLocalPosition(at);
        return go;
    }
    // Folds an angle of 0 to 360 into -180 to 180, so a leaf at 265 reads -95 and one resting a
    // hair below zero reads near 0 instead of near 360, which the tolerance checks need.
    static float Yaw(engine::Transform* t) {
        float y = t->localEulerAngles().y;
        return y > 180 ? y - 360 : y;
    }
};

TEST_F(DoorsTest, ASingleDoorSwingsOpenInAboutASecondSoundingOnceAndClosesSilently) {
    auto* door = Child(engine::GameObject::Create("Door"), "Hinge")->AddComponent<OpenCloseDoor>();
    door->OpenDoor(true);
    door->OpenDoor(true);  // already opening: nothing
    EXPECT_EQ(ear->Count(EuAudioType::eu_door1), 1);
    // Half a second is about 0.6 of the 0.83 s swing: the leaf has clearly moved, but a door still
    // on its way does not count as open.
    Seconds(0.5f);
    EXPECT_FALSE(door->IsAlreadyOpenDoor());
    EXPECT_GT(Yaw(door->transform()), 20);
    Seconds(0.4f);  // 1 / 1.2 s in all
    EXPECT_TRUE(door->IsAlreadyOpenDoor());
    EXPECT_NEAR(Yaw(door->transform()), 90, 0.01f);

    door->CloseDoor(true);
    door->CloseDoor(true);
    Seconds(1.0f);
    EXPECT_FALSE(door->IsAlreadyOpenDoor());
    EXPECT_NEAR(Yaw(door->transform()), 0, 0.01f);
    // Both closes asked for sound, so the one entry left is the opening's.
    EXPECT_EQ(ear->heard.size(), 1u) << "closing sounded";
}

TEST_F(DoorsTest, ASingleDoorSwingsAwayFromTheSideItIsOpenedFrom) {
    struct Case {
        engine::Vector3 from;
        float yaw;
    };
    // The side is told by the sign of z: 1 gives 90 and -1 gives -90. In the last case x is much
    // larger than z, yet the small positive z still decides for 90.
    for (const Case& c : {Case{{0, 0, 1}, 90}, Case{{0, 0, -1}, -90}, Case{{1, 0, 0.2f}, 90}}) {
        auto* door = Child(engine::GameObject::Create("Door"), "Hinge")->AddComponent<OpenCloseDoor>();
        door->SetOpenDoorData(c.from);
        door->OpenDoor(false);
        Seconds(1.0f);
        EXPECT_NEAR(Yaw(door->transform()), c.yaw, 0.01f);
    }
    EXPECT_TRUE(ear->heard.empty()) << "a door opened without sound sounded";
}

TEST_F(DoorsTest, ADoubleDoorMovesBothLeavesToTheirOwnAngles) {
    engine::GameObject* root = engine::GameObject::Create("Door");
    auto* door = root->AddComponent<OpenCloseTwoDoor>();
    door->_trsLeftDoor = Child(root, "Left")->transform();
    door->_trsRightDoor = Child(root, "Right")->transform();
    door->_vtLeftDoorOpenEuler = {0, -95, 0};
    door->_vtRightDoorOpenEuler = {0, 95, 0};
    door->m_euDoorAudio = BaseDoor::EuDoorAudio::eu_door2;
    door->OpenDoor(true);
    // The swing takes about 0.71 s, so 0.8 s covers it with a little to spare, here and for the
    // closing below.
    Seconds(0.8f);  // 1 / 1.4 s
    EXPECT_TRUE(door->IsAlreadyOpenDoor());
    EXPECT_NEAR(Yaw(door->_trsLeftDoor.Get()), -95, 0.01f);
    EXPECT_NEAR(Yaw(door->_trsRightDoor.Get()), 95, 0.01f);
    EXPECT_EQ(ear->Count(EuAudioType::eu_door2), 1);
    door->CloseDoor(false);
    Seconds(0.8f);
    EXPECT_NEAR(Yaw(door->_trsLeftDoor.Get()), 0, 0.01f);
    EXPECT_FALSE(door->IsAlreadyOpenDoor());
}

TEST_F(DoorsTest, ACellDoorSlidesToItsLeftAndTurnsBackFromWhereItIs) {
    engine::GameObject* root = engine::GameObject::Create("Cell");
    engine::GameObject* leaf = Child(root, "Leaf", {2, 0, 0});
    // The cell is inactive while it is put together, so the door already has its leaf when it
    // wakes; the leaf's place at that moment, x = 2, is the closed one it must come back to.
    root->SetActive(false);
    auto* door = root->AddComponent<DormitorySlideDoor>();
    door->m_trsDoor = leaf->transform();
    root->SetActive(true);
    EXPECT_TRUE(door->m_bIsSingleDirOpen);
    door->m_euDoorAudio = BaseDoor::EuDoorAudio::eu_door3;
    door->OpenDoor(true);
    EXPECT_EQ(ear->Count(EuAudioType::eu_door3), 1);
    Seconds(0.25f);
    // The full slide runs from x = 2 to x = 0.9, so a value strictly between them shows the leaf
    // caught midway.
    float mid = leaf->transform()->localPosition().x;
    EXPECT_LT(mid, 2.0f);
    EXPECT_GT(mid, 0.9f);
    door->CloseDoor(true);  // turns back: closed again after blend / 2 seconds
    // Read before another frame runs, so it is the blend at the turn. At two units a second a
    // blend of 0.5 is undone in 0.25 s, and 0.05 s is added as margin. A close that started over
    // from fully open would need 0.5 s and fail the check below.
    float blend = door->_fProcess;
    Seconds(blend / 2 + 0.05f);
    EXPECT_FALSE(door->IsAlreadyOpenDoor());
    EXPECT_NEAR(leaf->transform()->localPosition().x, 2.0f, 1e-4f);
    door->OpenDoor(false);
    Seconds(0.6f);
    EXPECT_TRUE(door->IsAlreadyOpenDoor());
    EXPECT_NEAR(leaf->transform()->localPosition().x, 0.9f, 1e-4f);
}

TEST_F(DoorsTest, OnASmallPhoneACellDoorDrawsNoGlazing) {
    for (bool small : {false, true}) {
        // Set before the cell is activated, because the glazing is checked right after activation
        // with no frame between.
        GameDataStatics::g_euPhoneConfig =
            small ? EuPhoneConfiguration::eu_config_smallphone : EuPhoneConfiguration::eu_config_normal;
        engine::GameObject* root = engine::GameObject::Create("Cell");
        engine::GameObject* leaf = Child(root, "Leaf");
        auto* glazing = Child(leaf, "Repeat_Metal_001_07")->AddComponent<engine::MeshRenderer>();
        root->SetActive(false);
        // The door is handed only the leaf, so it has to find the glazing beneath it by itself.
        root->AddComponent<DormitorySlideDoor>()->m_trsDoor = leaf->transform();
        root->SetActive(true);
        EXPECT_EQ(glazing->enabled(), !small);
    }
    // The setting is a global that outlives the test, so it is put back for the tests that follow.
    GameDataStatics::g_euPhoneConfig = EuPhoneConfiguration::eu_config_normal;
}

TEST_F(DoorsTest, TheAutomaticDoorOpensForCharactersAndClosesBehindTheLastOneOut) {
    engine::GameObject* root = engine::GameObject::Create("Glass");
    root->transform()->SetPosition({0, 0, 10});
    root->SetActive(false);
    auto* door = root->AddComponent<SliderDoor>();
    auto* zone = root->AddComponent<engine::BoxCollider>();
    // With the door at z = 10 the zone reaches from z = 8 to z = 12; the walks below start and end
    // by these bounds.
    zone->SetSize({3, 2, 4});
    zone->SetIsTrigger(true);
    door->_trsLeftDoor = Child(root, "Left", {-0.6f, 0, 0})->transform();
    door->_trsRightDoor = Child(root, "Right", {0.6f, 0, 0})->transform();
    // The right leaf faces the other way, so its own x axis is reversed; its position is still
    // checked in the door's space, where it must slide 2 m outward from 0.6 to 2.6.
    door->_trsRightDoor.Get()->SetLocalEulerAngles({0, 180, 0});
    root->SetActive(true);
    Frame();
    auto shut = [&] { return std::abs(door->_trsLeftDoor.Get()->localPosition().x + 0.6f) < 1e-4f; };

    // The crate stays in the doorway to the end of the test, so each later closing also shows that
    // it does not hold the door.
    engine::GameObject* crate = MakeBody("Crate", {0, 0, 10});
    crate->SetLayer(0);  // not a character: the door stays shut
    Frames(5);
    EXPECT_FALSE(door->m_bOpenState);
    EXPECT_EQ(ear->Count(EuAudioType::eu_door3), 0);

    // The guard starts outside the zone and the prisoner in the middle of it, so the prisoner is
    // the first to open the door.
    engine::GameObject* guard = MakeBody("Guard", {0, 0, 4});
    engine::GameObject* prisoner = MakeBody("Prisoner", {0, 0, 10});
    Frames(2);
    Walk(guard, {0, 0, 10.5f}, 70);  // more than a second of real time inside
    EXPECT_TRUE(door->m_bOpenState);
    EXPECT_NEAR(door->_trsLeftDoor.Get()->localPosition().x, -2.6f, 1e-4f);
    EXPECT_NEAR(door->_trsRightDoor.Get()->localPosition().x, 2.6f, 1e-4f);
    // Two characters come in, so the number of opening sounds is left open; it is kept as a base
    // from which the closing must add exactly one.
    int opened = ear->Count(EuAudioType::eu_door3);
    EXPECT_GE(opened, 1);

    Walk(guard, {0, 0, 20}, 40);  // the prisoner is still in the doorway
    EXPECT_NEAR(door->_trsLeftDoor.Get()->localPosition().x, -2.6f, 1e-4f) << "closed on the prisoner";
    // An NPC is on its own layer while the player walks: it still holds the door, and its leaving
    // while there closes it.
    prisoner->SetLayer(Layer::NPC);
    // 9.5 is still inside the zone: the prisoner moves on his new layer without leaving, and the
    // door must not take the change of layer for an exit.
    Walk(prisoner, {0, 0, 9.5f}, 10);
    EXPECT_FALSE(shut());
    Walk(prisoner, {0, 0, 20}, 40);
    EXPECT_TRUE(shut()) << "left open after the last one out";
    EXPECT_EQ(ear->Count(EuAudioType::eu_door3), opened + 1)
        << "closing more than a second after the entry sounds";

    // One coming on the NPC layer opens it too, and one whose body is taken away inside counts as
    // gone.
    guard->SetLayer(Layer::NPC);
    Walk(guard, {0, 0, 10}, 40);
    EXPECT_FALSE(shut()) << "no way through for an NPC while the player walks";
    // A body switched off never walks out across the zone's edge, so the door has to notice by
    // itself that its last occupant is gone; the 40 frames leave time for that and for the slide.
    guard->SetActive(false);
    Frames(40);
    EXPECT_TRUE(shut());
}

}  // namespace
