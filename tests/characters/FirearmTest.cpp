/*
 * Checks how pistols, shotguns, rifles and bows deliver a shot: at once to a close target or by a
 * bullet, with or without the kill-cam, the muzzle flash, the ejected cases and the camera shake.
 * Arm builds a shooter and a weapon through PlayerAttackState, the tests call Attack on the
 * weapon, and the outcome is read from the target's hit count, the spawner's pools and the camera
 * rig. Tests that loop over weapons or distances destroy the weapon and the bodies after each
 * pass.
 */
#include <memory>

#include "WeaponFixture.h"
#include "characters/animation/AnimControl.h"
#include "characters/states/PlayerAttackState.h"
#include "characters/weapons/Arrow.h"
#include "characters/weapons/BaseWeapon.h"
#include "characters/weapons/GunWeapon.h"
#include "characters/weapons/Pistol.h"
#include "foundation/stores/GameDataStatics.h"
#include "levels/GameMgr.h"

using INTERACTIONSTATE::PlayerAttackState;
using V = engine::Vector3;
using W = EuWeaponType;

class FirearmTest : public WeaponTest {
  protected:
    // A shooter at the origin facing +z with a weapon of that kind; the player's unless npc.
    std::unique_ptr<BaseWeapon> Arm(W type, bool player = true) {
        shooter = Body<ShooterDummy>(V::zero(), player ? EuCharacter::eu_man : EuCharacter::eu_police1);
        shooter->_trsRightHand = engine::GameObject::Create("RightHand")->transform();
        shooter->_trsRightHand->SetParent(shooter->transform(), false);
        shooter->_trsRightHand->SetLocalPosition({0.2f, 1.3f, 0.3f});
        shooter->m_oRangedConsumption = std::make_shared<::Arrow>(-1);
        Frame();
        shooter->m_bPlayer = player;  // after its start, which takes every AI fighter for an NPC
        return PlayerAttackState::CreateWeapon(shooter, type);
    }
    // Tells whether anything of this kind has been spawned in the test so far, 1 or 0. It is no
    // count of what is flying now and does not go back to 0 when a bullet lands.
    int InFlight(EuSpawnType kind) const {
        const CachePool* pool = level->m_oSpawner->GetPool(kind);
        return pool ? 1 : 0;  // a pool is made by the first spawn of its kind
    }
    ShooterDummy* shooter = nullptr;
};

TEST_F(FirearmTest, AClosePistolTargetIsHitAtOnceAndAFartherOneByABullet) {
    struct Case {
        float distance;
        bool direct;
    };
    // The direct case has to come first: once the other one has made the bullet pool, InFlight
    // would report 1 for the direct case too.
    for (const Case& c : {Case{3.9f, true}, Case{4.1f, false}}) {
        SCOPED_TRACE(c.distance);
        auto pistol = Arm(W::eu_pistol_1);
        // The distance is counted from a point 0.78 ahead of the shooter and a little to the
        // right, not from his feet, so the targets stand at z = 4.68 and 4.88.
        TargetDummy* target = Body({0.067f, 0, 0.78f + c.distance}, EuCharacter::eu_police1);
        Frame();
        pistol->EnterAttack();
        pistol->Attack(target, 10);
        // Read without a frame in between, so only a direct hit can have counted yet. Half a
        // second later both targets have exactly one hit.
        EXPECT_EQ(target->hits, c.direct ? 1 : 0);
        EXPECT_EQ(InFlight(EuSpawnType::eu_bullet), c.direct ? 0 : 1);
        Seconds(0.5f);
        EXPECT_EQ(target->hits, 1);
        pistol->DestroyWeapon();
        engine::Destroy(target->gameObject());
        engine::Destroy(shooter->gameObject());
        Frame();
    }
}

TEST_F(FirearmTest, ATargetOffTheAimConeIsNeverHitDirectly) {
    auto pistol = Arm(W::eu_pistol_1);
    // 15 degrees to the right, 3 m away.
    TargetDummy* target = Body({0.78f, 0, 2.9f}, EuCharacter::eu_police1);
    Frame();
    // The target is near enough for a direct hit, so only the angle can rule it out.
    pistol->Attack(target, 10);
    EXPECT_EQ(target->hits, 0);
    Seconds(1);
    EXPECT_EQ(target->hits, 0);  // the bullet flew straight ahead
}

TEST_F(FirearmTest, OnlyAKillingPlayerShotWithinRangeOpensTheKillCam) {
    struct Case {
        const char* what;
        W type;
        bool player;
        float distance;
        float extra;  // -1: no kill-cam
    };
    const Case cases[] = {
        {"pistol at 9", W::eu_pistol_1, true, 9, 3},
        {"shotgun at 9", W::eu_shotgun, true, 9, 2},
        {"bow at 9", W::eu_bow, true, 9, 3},
        {"rifle at 9", W::eu_machinegun_2, true, 9, -1},
        {"NPC pistol at 9", W::eu_pistol_1, false, 9, -1},
        {"pistol at 25", W::eu_pistol_1, true, 25, -1},
        {"bow at 25", W::eu_bow, true, 25, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto weapon = Arm(c.type, c.player);
        TargetDummy* target = Body({0, 0, c.distance + 0.7f}, EuCharacter::eu_prisoner1);
        Frame();
        const float duration = weapon->Attack(target, 500);
        const float clip = shooter->GetAnimControl()->GetAnimDurationTime(weapon->GetAttackAnim());
        // The attack lasts as long as its clip, plus the extra seconds of the kill-cam when one
        // opens: clip + 3 for the pistol at 9, the bare clip for the rifle.
        EXPECT_FLOAT_EQ(duration, c.extra < 0 ? clip : clip + c.extra);
        EXPECT_EQ(rig->IsDoingLensFeature(), c.extra >= 0);
        Seconds(40);  // slow motion, then back to the pools
        EXPECT_FALSE(rig->IsDoingLensFeature());
        // The time scale is global, so it has to be back at 1 before the next weapon is timed.
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
        weapon->DestroyWeapon();
        engine::Destroy(target->gameObject());
        engine::Destroy(shooter->gameObject());
        Frame();
    }
}

TEST_F(FirearmTest, AnEmptyMagazineOnlyClicks) {
    // Called for the shooter it sets up; the weapon it returns is dropped. The one under test is
    // made below, after the empty magazine is in place.
    Arm(W::eu_pistol_1);
    shooter->m_oRangedConsumption = std::make_shared<Pistol>(0);
    auto pistol = PlayerAttackState::CreateWeapon(shooter, W::eu_pistol_1);
    // A refused shot reports a duration of 0, and neither a bullet nor a case leaves the gun.
    EXPECT_FLOAT_EQ(pistol->Attack(nullptr, 10), 0);
    EXPECT_EQ(InFlight(EuSpawnType::eu_bullet), 0);
    EXPECT_EQ(InFlight(EuSpawnType::eu_shells), 0);
}

TEST_F(FirearmTest, ASmallPhoneShowsNoMuzzleFlashButStillEjectsCases) {
    for (bool small : {false, true}) {
        SCOPED_TRACE(small);
        // Set before Arm, so the weapon is already made under this configuration.
        GameDataStatics::g_euPhoneConfig =
            small ? EuPhoneConfiguration::eu_config_smallphone : EuPhoneConfiguration::eu_config_normal;
        auto pistol = Arm(W::eu_pistol_1);
        // Arm hands out the base type, and the muzzle flash is reached through the gun type.
        auto* gun = dynamic_cast<GunWeapon*>(pistol.get());
        pistol->EnterAttack();
        pistol->Attack(nullptr, 10);
        EXPECT_EQ(gun->GetMuzzleFlash()->activeSelf(), !small);
        EXPECT_EQ(InFlight(EuSpawnType::eu_shells), 1);
        // Long enough for the flash of the normal phone to go out again.
        Seconds(0.2f);
        EXPECT_FALSE(gun->GetMuzzleFlash()->activeSelf());
        pistol->DestroyWeapon();
        engine::Destroy(shooter->gameObject());
        Frame();
    }
}

TEST_F(FirearmTest, AMissedShotPassesBesideItsTarget) {
    auto pistol = Arm(W::eu_pistol_1);
    TargetDummy* target = Body({0, 0, 12}, EuCharacter::eu_police1);
    Frame();
    Wall(16);
    // The value 0 makes this shot a miss, although the target stands straight ahead.
    pistol->Attack(target, 0);
    Seconds(0.5f);
    EXPECT_EQ(target->hits, 0);
    const CachePool* pool = level->m_oSpawner->GetPool(EuSpawnType::eu_bullet);
    // The pool shows that a bullet was fired, so the zero hits above do not come from a shot that
    // never left.
    ASSERT_NE(pool, nullptr);
}

TEST_F(FirearmTest, AnNPCsBowShakesThePlayersCamera) {
    ThirdPersonFollow* orbit = rig->GetThirdPersonFollow();
    auto bow = Arm(W::eu_bow, false);
    rig->StopShake();
    bow->Attack(nullptr, 10);
    // StopShake leaves the counter at -1, as the gun case below shows, so 1 can only come from the
    // bow's attack.
    EXPECT_EQ(orbit->GetShakeTimes(), 1);
    auto pistol = Arm(W::eu_pistol_1, false);
    rig->StopShake();
    pistol->Attack(nullptr, 10);
    EXPECT_EQ(orbit->GetShakeTimes(), -1);  // an NPC's gun does not
}
