// The prop buttons and the gains: grenades thrown on an arc released at 0.55 of the clip, medkits that
// heal up to full health, bullets saved to the store only from the own stock, bullet boxes, and
// health carried into the next scene of a level.
#include <memory>

#include "PlayerFightFixture.h"
#include "characters/states/PlayerAttackState.h"
#include "foundation/services/Platform.h"
#include "foundation/stores/GameDataMgr.h"
#include "levels/GameMgr.h"
#include "levels/NormalModeLevel.h"

namespace {

TEST_F(PlayerFightTest, AThrowFliesOnItsArcAfterTheReleaseTime) {
    struct Case {
        engine::Vector3 target;  // none at the origin
        float flight, speed;
    } cases[] = {
        {{0, 0, 0}, 1.5f, 16},       // nothing near: 24 ahead from a hand above 0.5
        {{0, 0, 1.5f}, 0.5f, 4.4f},  // nearer than 2.2 counts as 2.2
        {{0, 0, 8}, 1.0f, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.z);
        TargetDummy* npc = c.target.z > 0 ? Npc(c.target) : nullptr;
        Frames(2);
        player->m_fLastThrowTime = 0;
        EXPECT_GT(player->UseProp(0), 0);
        EXPECT_EQ(State(), K::eu_throw_grenade);
        AnimControl* anim = Anim();
        Frame();
        EXPECT_FLOAT_EQ(player->m_fLastThrowTime, 0) << "still in the hand";
        while (anim->IsPlayingAnim(EuCharacterAnim::eu_grenade_attack) && player->m_fLastThrowTime == 0)
            Frame();
        EXPECT_GE(anim->GetAnimNormalizedTime(EuCharacterAnim::eu_grenade_attack), 0.55f);
        EXPECT_NEAR(player->m_fLastThrowTime, c.flight, 0.06f);
        engine::Vector3 flat = player->m_vtLastThrowVelocity;
        flat.y = 0;
        EXPECT_NEAR(flat.magnitude(), c.speed, 0.5f);
        Seconds(2);
        EXPECT_NE(State(), K::eu_throw_grenade) << "the throw gives the state back";
        player->EndSmoothAim();
        if (npc) engine::World::Get().DestroyImmediate(npc->gameObject());
        Frame();
    }
    EXPECT_EQ(Store()->GetPropCount(EuProp::eu_grenade), 0);
}

TEST_F(PlayerFightTest, AMedkitHealsUpToFullHealthAndIsKeptAtFullHealth) {
    const float full = player->m_fFullHP;
    EXPECT_FLOAT_EQ(player->UseProp(1), 0);
    EXPECT_EQ(Store()->GetPropCount(EuProp::eu_health_pack_1), 3) << "not used at full health";
    player->GetHit(EuHitWay::eu_barehand, 5);
    const float cd = player->UseProp(1);
    EXPECT_FLOAT_EQ(cd, player->m_oPlayerData->GetHealCDTime() * player->m_oPlayerData->GetPropCDTimeBuff());
    EXPECT_FLOAT_EQ(player->GetHP(), full) << "never above full health";
    EXPECT_EQ(Store()->GetPropCount(EuProp::eu_health_pack_1), 2);
    EXPECT_EQ(Store()->GetUseMedikitTimes(), 1);
}

TEST_F(PlayerFightTest, SaveBulletWritesOnlyTheOwnStock) {
    Equip(0, 201, 301, 12);
    player->ShiftWeapon();
    player->Attack();
    player->SaveBullet();
    EXPECT_EQ(Store()->GetBulletsCount(EuBullet::eu_pistol_1), 11) << "the own magazine";
    // A picked-up gun's magazine is temporary: the own stock stays as it was.
    const int box = Store()->m_oEquipInfoDataTable->FindEquipInfo(303)->m_iCountPerBuy;
    player->ShiftRangedWeapon(205, 0, 303, 1);
    EXPECT_EQ(player->GetRemainBulletCount(), box);
    player->Attack();
    player->SaveBullet();
    EXPECT_EQ(Store()->GetBulletsCount(EuBullet::eu_pistol_1), 11);
    EXPECT_EQ(Store()->GetBulletsCount(EuBullet::eu_submachinegun_1), 0);
    // The bow's arrows never reach the store.
    Equip(0, 210, 0);
    EXPECT_EQ(player->GetRemainBulletCount(), -1);
    player->SaveBullet();
    EXPECT_EQ(Store()->GetBulletsCount(EuBullet::eu_pistol_1), 11);
}

TEST_F(PlayerFightTest, InAStoryLevelAPickedGunStaysTemporaryInTheNextScene) {
    Equip(0, 201, 301, 12);
    GameDataMgr::m_euLevelMode = EuLevelMode::eu_normal_level;
    Store()->m_oNormalModeLevel = std::make_unique<NormalModeLevel>(0);
    NormalModeLevel* level = Store()->m_oNormalModeLevel.get();
    GameMgr::GetInstance()->m_oBaseModeLevel = level;
    player->ShiftRangedWeapon(205, 0, 303, 1);
    player->Attack();
    // The next scene makes the player again: the level's count comes back, the own stock is kept.
    const int left = Store()->m_oEquipInfoDataTable->FindEquipInfo(303)->m_iCountPerBuy - 1;
    Respawn();
    EXPECT_EQ(level->m_iBulletCount, left);
    EXPECT_EQ(player->GetRemainBulletCount(), left);
    EXPECT_TRUE(player->m_oRangedConsumption->IsTmpEquip());
    player->SaveBullet();
    engine::World::Get().DestroyImmediate(player->gameObject());
    EXPECT_EQ(Store()->GetBulletsCount(EuBullet::eu_pistol_1), 12);
    GameMgr::GetInstance()->m_oBaseModeLevel = nullptr;
    GameDataMgr::m_euLevelMode = EuLevelMode::eu_normal_level;
}

TEST_F(PlayerFightTest, HealthIsCarriedIntoTheNextSceneOfALevel) {
    GameDataMgr::m_euLevelMode = EuLevelMode::eu_normal_level;
    Store()->m_oNormalModeLevel = std::make_unique<NormalModeLevel>(0);
    NormalModeLevel* level = Store()->m_oNormalModeLevel.get();
    GameMgr::GetInstance()->m_oBaseModeLevel = level;
    Respawn();
    EXPECT_FLOAT_EQ(player->GetHP(), player->m_fFullHP) << "a level starts at full health";
    level->SaveCurPlayerHP(37);
    Respawn();
    EXPECT_FLOAT_EQ(player->GetHP(), 37);
    GameMgr::GetInstance()->m_oBaseModeLevel = nullptr;
}

// Boxes of another kind go to that kind's stock in the store, the same through either pick-up, in
// either mode.
TEST_F(PlayerFightTest, OtherKindsOfBulletBoxesGoToTheStoreInEitherMode) {
    const int perBox = Store()->m_oEquipInfoDataTable->FindEquipInfo(303)->m_iCountPerBuy;
    for (EuLevelMode mode : {EuLevelMode::eu_survive_level, EuLevelMode::eu_normal_level}) {
        SCOPED_TRACE(static_cast<int>(mode));
        GameDataMgr::m_euLevelMode = mode;
        Store()->m_oNormalModeLevel = std::make_unique<NormalModeLevel>(0);
        Equip(0, 201, 301, 10);
        const int other = Store()->GetBulletsCount(EuBullet::eu_submachinegun_1);
        player->PickProp(303, 1);
        EXPECT_EQ(Store()->GetBulletsCount(EuBullet::eu_submachinegun_1), other + perBox);
        player->PickUpBulletBox(303, 1);
        EXPECT_EQ(Store()->GetBulletsCount(EuBullet::eu_submachinegun_1), other + 2 * perBox);
        EXPECT_EQ(player->GetRemainBulletCount(), 10);
    }
}

// In a story level a box of his own kind goes to the store once he carries a found gun.
TEST_F(PlayerFightTest, APickedUpGunsBoxesGoToTheStoreAndItsMagazineIsNeverSavedOverIt) {
    const int perBox = Store()->m_oEquipInfoDataTable->FindEquipInfo(301)->m_iCountPerBuy;
    GameDataMgr::m_euLevelMode = EuLevelMode::eu_normal_level;
    Store()->m_oNormalModeLevel = std::make_unique<NormalModeLevel>(0);
    Equip(0, 201, 301, 500);
    player->ShiftRangedWeapon(201, 1, 301, 1);  // a gun found in the level, with its own magazine
    ASSERT_EQ(Store()->GetBulletsCount(EuBullet::eu_pistol_1), 500);
    player->PickUpBulletBox(301, 1);
    EXPECT_EQ(player->GetRemainBulletCount(), perBox) << "the found gun's magazine is not refilled";
    EXPECT_EQ(Store()->GetBulletsCount(EuBullet::eu_pistol_1), 500 + perBox);
    Respawn();  // the scene ends
    EXPECT_EQ(Store()->GetBulletsCount(EuBullet::eu_pistol_1), 500 + perBox);
}

TEST_F(PlayerFightTest, ALevelUpFromAKillRaisesFullHealthWithoutHealing) {
    player->GetHit(EuHitWay::eu_barehand, 10);
    const float hp = player->GetHP();
    const float full = player->m_fFullHP;
    const int level = Store()->GetPlayerLevel();
    // The level manager's kill reward, as a dead NPC hands it out.
    GameMgr::GetInstance()->ShowDropItemsAfterNPCDie(100000, 5, {}, {}, {}, {});
    ASSERT_GT(Store()->GetPlayerLevel(), level);
    EXPECT_GT(player->m_fFullHP, full);
    EXPECT_FLOAT_EQ(player->GetHP(), hp);
}

}  // namespace

// Losing the focus saves the player's own magazine through the platform, as a quit would.
TEST_F(PlayerFightTest, FocusLossSavesTheOwnMagazine) {
    Equip(0, 201, 301, 12);
    player->ShiftWeapon();
    player->Attack();
    Platform::GetInstance()->OnApplicationFocus(false);
    EXPECT_EQ(Store()->GetBulletsCount(EuBullet::eu_pistol_1), 11);
}
