// What the player and the level ask about the NPCs around the player: the nearest unalarmed NPC in
// the camera's view, a target in reach ahead, whether an NPC may be taken unawares, an aim kept on the
// nearest attackable NPC, prisoners turning to watch a fight, and the face between the player and the
// spot he listens at.
#include <string>

#include "NpcFixture.h"
#include "characters/player/ThirdPersonControl.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "foundation/common/Layer.h"
#include "levels/GameMgr.h"

using FSM::EuStateID;

namespace {

// Puts the player at the origin and a camera behind and above him. Both look along +z, so an NPC
// with a positive z is ahead and one at z -3 is behind both. Tests place calm NPCs round that
// point, change one thing at a time and ask the level or the player again.
class NpcQueriesTest : public NpcTest {
  protected:
    void SetUp() override {
        NpcTest::SetUp();
        PlacePlayer({0, 0, 0});
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 2, -1});
        camera = cam->AddComponent<engine::Camera>();
    }
    // A registered NPC that does not go for the player by itself.
    AIController* Calm(const engine::Vector3& pos, const std::string& name) {
        // Yaw 180 turns the NPC to -z, so one standing straight ahead of the player faces him. The
        // camp keeps it from starting a pursuit on sight, which leaves its state to the test.
        AIController* npc = Npc(pos, 180, 1, EuCamp::eu_no_active_attack, EnemyRow(), name);
        level->AddNPCToDict(npc);
        return npc;
    }
    engine::Camera* camera = nullptr;
};

TEST_F(NpcQueriesTest, TheNearestUnalarmedNpcInTheCamerasViewIsFound) {
    AIController* ahead = Calm({0, 0, 8}, "ahead");
    // The camera stands at z -1, so this one is 2 m behind it, though only 3 m from the player
    // against 8 m for the one ahead.
    AIController* behind = Calm({0, 0, -3}, "behind");  // nearer, behind the camera
    AIController* alarmed = Calm({1, 0, 3}, "alarmed");
    // At (1, 0, 3) it is about 3.2 m off and in view, so its alarm is the reason it must be passed
    // over for the one at 8 m.
    alarmed->ShiftToAttackPlayerState();
    Frames(2);
    EXPECT_TRUE(GameMgr::IsVisibleFrom(ahead->ModelRenderer(), camera));
    EXPECT_FALSE(GameMgr::IsVisibleFrom(behind->ModelRenderer(), camera));
    EXPECT_FALSE(GameMgr::IsVisibleFrom(nullptr, camera));
    EXPECT_FALSE(GameMgr::IsVisibleFrom(ahead->ModelRenderer(), nullptr));
    camera->SetCullingMask(0);
    EXPECT_TRUE(GameMgr::IsVisibleFrom(ahead->ModelRenderer(), camera)) << "the view volume alone counts";
    EXPECT_EQ(level->FindNearestNPCInCameraForward(10), ahead);
    // With a reach of 6 m the one at 8 m drops out as well, and the answer is null rather than one
    // of the two ruled out before.
    EXPECT_EQ(level->FindNearestNPCInCameraForward(6), nullptr);
}

// The near NPC is about 1.24 m away and the far one 2.5 m, a gap of some 1.26 m. That is over the
// metre needed to move the lock, so in the first cases only the mark can hold it on the far one.
TEST_F(NpcQueriesTest, AViewFieldTargetKeepsAMarkedLockAndTakesOneMoreThanAMetreNearer) {
    AIController* far = Calm({0, 0, 2.5f}, "far");
    AIController* near = Calm({0.3f, 0, 1.2f}, "near");
    Frames(2);
    player->FindAIInViewField(3);
    EXPECT_EQ(player->m_oLastAttackControl.Get(), near);
    struct Case {
        bool marked;
        AIController* kept;
    } cases[] = {{true, far}, {false, near}};
    for (const Case& c : cases) {
        // The lock is put back on the far NPC in each pass, because a search may have moved it to
        // the near one.
        player->m_oLastAttackControl = far;
        far->SelectedFlag(c.marked);
        player->FindAIInViewField(3);
        EXPECT_EQ(player->m_oLastAttackControl.Get(), c.kept) << c.marked;
    }
    // Within a metre of each other the target stays; a dead one is let go.
    near->transform()->SetPosition({0.3f, 0, 1.8f});
    Frame();
    // The near NPC is now about 1.82 m away, a gap of roughly 0.68 m. With the mark off, that
    // small gap alone keeps the lock where it is.
    player->m_oLastAttackControl = far;
    far->SelectedFlag(false);
    player->FindAIInViewField(3);
    EXPECT_EQ(player->m_oLastAttackControl.Get(), far);
    // Health is set to zero directly, with no hit and no frame in between, so the search itself
    // has to notice that its target is dead.
    far->m_fHp = 0;
    player->FindAIInViewField(3);
    EXPECT_EQ(player->m_oLastAttackControl.Get(), near);
}

// The second NPC stays calm through the table, so the first one's behaviour decides each case.
// Only afterwards is the second alarmed, to show that one chaser spoils the answer for an NPC that
// is otherwise suitable.
TEST_F(NpcQueriesTest, OnlyAnUnalarmedNpcOfNoKeptRoleIsSuitableWhileNobodyChasesThePlayer) {
    AIController* npc = Calm({4, 0, 4}, "npc");
    AIController* other = Calm({-4, 0, 4}, "other");
    Frame();
    struct Case {
        EuBehaviour behaviour;
        bool suitable;
    } cases[] = {{EuBehaviour::eu_only_wander, true},
                 {EuBehaviour::eu_null, false},
                 {EuBehaviour::eu_assign_mission, false},
                 {EuBehaviour::eu_escort_object, false},
                 {EuBehaviour::eu_patrol_police, true}};
    for (const Case& c : cases) {
        npc->m_euBehaviour = c.behaviour;
        EXPECT_EQ(player->IsSuitableNPC(npc), c.suitable) << EnumToString(c.behaviour);
    }
    // Restores a behaviour the table found suitable, so the refusal below comes from the chase and
    // not from the role.
    npc->m_euBehaviour = EuBehaviour::eu_only_wander;
    other->ShiftToAttackPlayerState();
    Frame();
    EXPECT_FALSE(player->IsSuitableNPC(npc)) << "someone chases the player";
    EXPECT_FALSE(player->IsSuitableNPC(other));
    EXPECT_FALSE(player->IsSuitableNPC(nullptr));
}

// Positions are multiples of a 3-4-5 triangle: an NPC at (3, 0, 4) is 5 m away, which gives the
// unit direction (0.6, 0, 0.8). The small tolerance leaves room for the player not standing
// exactly on the origin.
TEST_F(NpcQueriesTest, TheAimStaysOnTheNearestAttackableNpcWhileItLives) {
    AIController* npc = Calm({3, 0, 4}, "npc");
    Frames(3);
    // The aim needs a selected NPC, so the test stops here if the frames before have not picked
    // one.
    ASSERT_EQ(player->m_oTmpSelectedNPC.Get(), npc);
    ThirdPersonControl* motor = player->GetComponent<ThirdPersonControl>();
    player->StartCoroutine(player->AimAtTmpNPCAI());
    Frame();
    EXPECT_LT((motor->GetBattleDirection() - engine::Vector3(0.6f, 0, 0.8f)).magnitude(), 0.02f);
    npc->transform()->SetPosition({-3, 0, 4});
    Frames(2);
    EXPECT_LT((motor->GetBattleDirection() - engine::Vector3(-0.6f, 0, 0.8f)).magnitude(), 0.02f);
    npc->m_fHp = 0;
    // This frame runs between the death and the move, so the aim can take note of the death while
    // the body is still at its old place.
    Frame();
    npc->transform()->SetPosition({4, 0, 3});
    Frames(2);
    // Following the body to (4, 0, 3) would give (0.8, 0, 0.6). The old direction must remain,
    // which shows that a dead target is no longer tracked.
    EXPECT_LT((motor->GetBattleDirection() - engine::Vector3(-0.6f, 0, 0.8f)).magnitude(), 0.02f);
}

// A door's sensing zone between the player and an NPC is no cover; a wall there is.
TEST_F(NpcQueriesTest, OnlyASolidColliderHidesTheAttackableNpc) {
    AIController* npc = Calm({0, 0, 4}, "npc");
    engine::GameObject* between = engine::GameObject::Create("Between");
    between->transform()->SetPosition({0, 1, 2});
    auto* box = between->AddComponent<engine::BoxCollider>();
    // Centred at z 2 and 2 m deep, the box fills z 1 to 3, between the player at 0 and the NPC at
    // 4 without reaching either centre.
    box->SetSize({3, 2.5f, 2});
    // The same box serves both passes, so being a trigger is the only difference. The selection
    // kept by the running frames and the direct search must agree.
    for (const bool trigger : {true, false}) {
        box->SetIsTrigger(trigger);
        engine::Physics::SyncTransforms();
        Frames(2);
        EXPECT_EQ(player->m_oTmpSelectedNPC.Get(), trigger ? npc : nullptr) << "trigger " << trigger;
        EXPECT_EQ(level->FindAttackNPC(player->transform(), 10), trigger ? npc : nullptr)
            << "trigger " << trigger;
    }
}

// Each of the four differs from the watcher in one respect: being the fighter, not being a
// prisoner, or being dead.
TEST_F(NpcQueriesTest, LivingPrisonersButTheFighterTurnToWatchTheFight) {
    AIController* fighter = Calm({0, 0, 5}, "fighter");
    AIController* watcher = Calm({4, 0, 5}, "watcher");
    AIController* guard = Calm({-4, 0, 5}, "guard");
    guard->m_bPrisoner = false;
    AIController* dead = Calm({0, 0, 9}, "dead");
    Frame();
    // No frame runs between this and the call, so the dead one still has its calm state and can be
    // compared with the others.
    dead->m_fHp = 0;
    // One state stands for all four, since they were set up alike and none has been disturbed.
    const EuStateID before = fighter->CurrentStateID();
    level->SetPrisonerPosToLookFight(fighter);
    EXPECT_EQ(watcher->CurrentStateID(), EuStateID::eu_happen_fight);
    EXPECT_EQ(fighter->CurrentStateID(), before);
    EXPECT_EQ(guard->CurrentStateID(), before);
    EXPECT_EQ(dead->CurrentStateID(), before);
}

// The fallback is the player's own facing, checked for no spot, a clear line and a wall out of
// range. Only a wall within range replaces it with the normal of the face that is hit.
TEST_F(NpcQueriesTest, TheEavesdropWayIsTheFaceInBetweenOrThePlayersFacing) {
    const engine::Vector3 facing = player->transform()->forward();
    EXPECT_EQ(level->GetEavesdropDirPlayerNormal(), facing) << "no spot set";
    engine::GameObject* spot = engine::GameObject::Create("EavesdropSpot");
    spot->transform()->SetPosition({0, 1, 8});
    level->_trsEavesdropObject = spot->transform();
    EXPECT_EQ(level->GetEavesdropDirPlayerNormal(), facing) << "nothing in between";
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->SetLayer(Layer::NO_TRANSPARENT_COLLIDER);
    wall->transform()->SetPosition({0, 1.5f, 4});
    wall->AddComponent<engine::BoxCollider>()->SetSize({4, 3, 0.2f});
    engine::Physics::SyncTransforms();
    // The wall is 0.2 m thick round z 4, so the ray from the player meets its face at z 3.9, whose
    // normal points back at him along -z.
    EXPECT_LT((level->GetEavesdropDirPlayerNormal() - engine::Vector3(0, 0, -1)).magnitude(), 1e-4f);
    wall->transform()->SetPosition({0, 1.5f, 12});  // beyond the ray's 10 m
    engine::Physics::SyncTransforms();
    // The spot moves out to z 14 so that the wall, its near face at 11.9, is still in between.
    // Distance is then the only reason it is not hit.
    spot->transform()->SetPosition({0, 1, 14});
    EXPECT_EQ(level->GetEavesdropDirPlayerNormal(), facing);
}

}  // namespace
