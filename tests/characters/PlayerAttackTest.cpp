// The attack button on the player: which NPC it picks, the lock kept within reach, the cool-downs it
// returns, the turn before a shot, and the weapon switch with the weapons of the loadout.
#include "PlayerFightFixture.h"
#include "characters/states/PlayerAttackState.h"
#include "characters/weapons/BaseWeapon.h"
#include "engine/core/Probes.h"
#include "foundation/stores/GameDataMgr.h"
#include "npc/ai/AIController.h"

namespace {

using W = EuWeaponType;

TEST_F(PlayerFightTest, TheAttackPicksTheLockedOrTheNearestNpcCloseOrInFront) {
    struct Case {
        engine::Vector3 at;
        bool picked;
    } cases[] = {
        {{0, 0, 3}, true},      // ahead and close
        {{0, 0, -3}, true},     // close, even behind
        {{1, 0, 8}, true},      // far but in front
        {{7, 0, -3}, false},    // far and off to the side behind
        {{0, 0, 10.5f}, false}  // beyond the nearest-NPC reach
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.z);
        TargetDummy* npc = Npc(c.at);
        Frames(2);
        const float cd = player->Attack();
        EXPECT_FLOAT_EQ(cd, player->m_oPlayerData->MeleeAttackInterval()) << "the swing happens either way";
        EXPECT_EQ(player->m_oLastAttackControl.Get() == npc, c.picked);
        EXPECT_EQ(npc->SelectedFlag(), c.picked);
        player->EndSmoothAim();
        engine::World::Get().DestroyImmediate(npc->gameObject());
        Seconds(1);
    }
}

TEST_F(PlayerFightTest, AMeleeLockIsDroppedBeyondReachForTheFallback) {
    TargetDummy* locked = Npc({0, 0, 2});
    Frames(2);
    player->Attack();
    ASSERT_EQ(player->m_oLastAttackControl.Get(), locked);
    Seconds(1);
    TargetDummy* other = Npc({0.5f, 0, 2.25f});
    locked->transform()->SetPosition({0, 0, 2.1f});
    Frames(2);
    player->Attack();
    EXPECT_EQ(player->m_oLastAttackControl.Get(), locked) << "within 2.2 the lock holds";
    Seconds(1);
    locked->transform()->SetPosition({-3, 0, 3.5f});
    Frames(2);
    player->Attack();
    EXPECT_EQ(player->m_oLastAttackControl.Get(), other) << "at 2.3 and more the nearest takes over";
}

TEST_F(PlayerFightTest, ABlowHurtsUnlessTheNpcCannotBeHit) {
    for (EuCamp camp : {EuCamp::eu_active_attack, EuCamp::eu_no_hitted}) {
        TargetDummy* npc = Npc({0, 0, 1.2f});
        npc->m_euCamp = camp;
        Frames(2);
        player->Attack();
        Seconds(1.5f);
        EXPECT_GE(npc->hits, camp == EuCamp::eu_no_hitted ? 0 : 1);
        if (npc->hits) {
            EXPECT_EQ(npc->lastValue > 0, camp != EuCamp::eu_no_hitted);
        }
        engine::World::Get().DestroyImmediate(npc->gameObject());
        Frame();
    }
}

TEST_F(PlayerFightTest, OperationsRefusedByTheStateReturnNoCoolDown) {
    EXPECT_FLOAT_EQ(player->ShiftWeapon(), 0) << "no gun equipped";
    player->RollFront();
    EXPECT_EQ(State(), K::eu_rolling);
    EXPECT_FLOAT_EQ(player->Attack(), 0);
    EXPECT_FLOAT_EQ(player->UseProp(0), 0);
    EXPECT_EQ(Store()->GetPropCount(EuProp::eu_grenade), 3) << "nothing was taken";
}

TEST_F(PlayerFightTest, TheSwitchTogglesTheModeEvenWhenTheStateCannotFollow) {
    Equip(101, 201, 301);
    ASSERT_NE(player->m_oAttackState->GetMeleeWeapon(), nullptr);
    EXPECT_EQ(player->m_oAttackState->GetMeleeWeapon()->WeaponType(), W::eu_knife);
    EXPECT_EQ(player->m_oAttackState->GetRangedWeapon()->WeaponType(), W::eu_pistol_1);
    EXPECT_EQ(engine::Probes::Read("player_weapon"), "eu_knife");
    EXPECT_FLOAT_EQ(player->ShiftWeapon(), 0.5f);
    EXPECT_EQ(State(), K::eu_ranged_attack);
    EXPECT_EQ(engine::Probes::Read("player_weapon"), "eu_pistol_1");
    player->RollFront();
    EXPECT_FLOAT_EQ(player->ShiftWeapon(), 0.5f);
    EXPECT_EQ(player->m_euAttackType, EuAttackType::eu_melee_attack);
    EXPECT_EQ(State(), K::eu_rolling) << "the roll goes on";
}

TEST_F(PlayerFightTest, AShotTurnsTowardTheTargetFirstAndFiresOnlyFromTheRangedState) {
    Equip(0, 201, 301, 12);
    player->ShiftWeapon();
    ASSERT_EQ(State(), K::eu_ranged_attack);
    // Straight ahead: the shot goes at once.
    TargetDummy* ahead = Npc({0, 0, 6});
    Frames(2);
    EXPECT_FLOAT_EQ(player->Attack(), player->m_oPlayerData->RangedAttackInterval());
    EXPECT_EQ(Remaining(), 11);
    player->EndSmoothAim();
    engine::World::Get().DestroyImmediate(ahead->gameObject());
    Seconds(1);
    // 30 degrees off: a standing player only turns.
    TargetDummy* aside = Npc({3, 0, 5.2f});
    Frames(2);
    EXPECT_GT(player->Attack(), 0);
    Frames(30);
    EXPECT_EQ(Remaining(), 11) << "standing still, the turn does not shoot";
    EXPECT_LT(engine::Vector3::Angle(player->transform()->forward(), aside->transform()->position()), 12);
    // Moving, the delayed shot fires once the player faces it, and only while the ranged state holds.
    player->EndSmoothAim();
    player->transform()->SetRotation(engine::Quaternion::identity());
    Seconds(1);
    player->Attack();
    player->Attack();  // a second press while turning shoots too
    Stick({0, 1}, 30, true);
    EXPECT_EQ(Remaining(), 9);
    player->EndMove();
    player->EndSmoothAim();
    player->transform()->SetRotation(engine::Quaternion::identity());
    Seconds(1);
    player->Attack();
    player->ShiftWeapon();  // back to melee before the turn is done
    Stick({0, 1}, 30, true);
    EXPECT_EQ(Remaining(), 9) << "the switch cancelled the delayed shot";
}

// The delayed shot is fired only by a living player still in the ranged state: one who dies while
// he turns, the stick still held, keeps his speed and his state; one who switched to his fists would
// strike a close target with the gun's damage.
TEST_F(PlayerFightTest, TheDelayedShotNeedsALivingPlayerStillInTheRangedState) {
    for (bool dies : {true, false}) {
        SCOPED_TRACE(dies ? "dies" : "switches to melee");
        Equip(0, 201, 301, 12);
        if (State() != K::eu_ranged_attack) player->ShiftWeapon();  // a new player keeps the last mode
        ASSERT_EQ(State(), K::eu_ranged_attack);
        TargetDummy* aside = Npc({0.8f, 0, 0.9f});
        Frames(2);
        player->Attack();
        Stick({0, 1}, 2, true);
        ASSERT_EQ(Remaining(), 12) << "still turning";
        if (dies) {
            player->GetHit(EuHitWay::eu_barehand, 1e6f);
            ASSERT_FALSE(player->IsAlive());
            ASSERT_TRUE(player->IsMoving());
            player->transform()->SetRotation(
                engine::Quaternion::LookRotation(aside->transform()->position() - Pos()));
            Frames(3);
        } else {
            player->ShiftWeapon();
            ASSERT_EQ(State(), K::eu_melee_attack);
            Stick({0, 1}, 30, true);
        }
        EXPECT_EQ(Remaining(), 12);
        Seconds(1);
        EXPECT_EQ(aside->hits, 0);
        player->EndMove();
        engine::World::Get().DestroyImmediate(aside->gameObject());
    }
}

// The melee twin of the delayed shot, started by hand: the player turns toward the locked NPC and
// strikes it once he faces it, standing still.
TEST_F(PlayerFightTest, TheMeleeTurnThenStrikeHitsTheLockedNpcOnceThePlayerFacesIt) {
    TargetDummy* npc = Npc({1.1f, 0, 0.5f});
    Frames(2);
    player->BeginSmoothAim(npc);
    player->StartCoroutine(player->MeleeAimRoutine());
    Frames(2);
    EXPECT_EQ(npc->hits, 0);
    EXPECT_GT(engine::Vector3::Angle(player->transform()->forward(), npc->transform()->position()), 10)
        << "still turning";
    Seconds(1.5f);
    EXPECT_LT(engine::Vector3::Angle(player->transform()->forward(), npc->transform()->position()), 12);
    EXPECT_EQ(npc->hits, 1);
    EXPECT_GT(npc->lastValue, 0);
}

TEST_F(PlayerFightTest, TheBatonIsInHandAfterARollWithOrWithoutAnAttackInItsLastPart) {
    Equip(102, 0, 0);
    for (bool attack : {false, true}) {
        SCOPED_TRACE(attack);
        ASSERT_EQ(State(), K::eu_melee_attack);
        ASSERT_TRUE(player->RollFront());
        bool attacked = false;
        for (int i = 0; i < 120 && player->IsFrontRolling(); ++i) {
            if (attack && !attacked) attacked = player->Attack() > 0;
            Frame();
        }
        ASSERT_FALSE(player->IsFrontRolling());
        EXPECT_EQ(attacked, attack) << "the attack was refused all through the roll";
        Seconds(1);
        EXPECT_EQ(State(), K::eu_melee_attack);
        engine::GameObject* baton = player->m_oAttackState->GetMeleeWeapon()->GetWeaponObject();
        ASSERT_NE(baton, nullptr);
        EXPECT_TRUE(baton->activeSelf());
    }
}

TEST_F(PlayerFightTest, ANewMeleeWeaponReachesEverySneakStateAndNoneFallsBackToBareHands) {
    Equip(101, 0, 0);
    INTERACTIONSTATE::PlayerAttackState* machine = player->m_oAttackState.get();
    player->ShiftMeleeWeapon(102, 0);
    BaseWeapon* baton = machine->GetMeleeWeapon();
    ASSERT_NE(baton, nullptr);
    EXPECT_EQ(baton->WeaponType(), W::eu_baton);
    for (K key : {K::eu_melee_attack, K::eu_sneak_barehand_attack, K::eu_sneak_knife_attack,
                  K::eu_sneak_baton_attack}) {
        auto* state = dynamic_cast<INTERACTIONSTATE::WeaponState*>(machine->GetState(key));
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->m_oWeapon.get(), baton) << EnumName(key);
    }
    machine->ChangeMeleeWeapon(W::eu_null);
    ASSERT_NE(machine->GetMeleeWeapon(), nullptr);
    EXPECT_EQ(machine->GetMeleeWeapon()->WeaponType(), W::eu_bare_handed);
}

}  // namespace
