#include <set>

#include "CombatFixture.h"
#include "characters/effects/AttackEffectMgr.h"
#include "levels/GameMgr.h"

namespace {

using A = EuCharacterAnim;

class BareHandFightTest : public CombatTest {};

// Two prisoners face to face; one throws the bare-hand combo, a tap whenever its last blow ended,
// until the other falls.
TEST_F(BareHandFightTest, AComboOfPunchesAndKicksBringsTheOtherFighterDown) {
    AIController* attacker = Fighter<AIController>({0, 0, 0}, 0);
    AIController* victim =
        Fighter<AIController>({0, 0, 1.2f}, 180, "Model/Prisoner_2", EuCharacter::eu_prisoner2);
    Frames(2);
    attacker->AddWeaponAnim(EuWeaponType::eu_bare_handed);
    AnimControl* anim = attacker->GetAnimControl();

    std::set<AnimControl::EuAttackArmLeg> limbs;
    std::set<float> healthSeen{victim->GetHP()};
    int frames = 0;
    while (victim->IsAlive() && frames < 60 * 30) {
        if (!anim->IsPlayingAnim(anim->m_euPlayingAnim)) {
            anim->PlayAttackAnim(false);
            limbs.insert(anim->m_euAttackArmLeg);
            attacker->PlayFistGoAudio();
            attacker->ExecuteBareHandAttack(victim, 15);
        }
        Frame();
        ++frames;
        healthSeen.insert(victim->GetHP());
    }
    ASSERT_FALSE(victim->IsAlive());
    EXPECT_EQ(limbs.size(), 3u);       // right punch, left punch and kick all landed in turn
    EXPECT_EQ(healthSeen.size(), 8u);  // 100 down to 10 in blows of 15, then the death at 0
    EXPECT_FLOAT_EQ(victim->GetHP(), 0);
    EXPECT_TRUE(victim->IsDead());
    EXPECT_TRUE(victim->m_bPlayDeathAudio);
    ASSERT_NE(level->m_oAttackEffectMgr->GetBlast(0), nullptr);  // blood at the blows

    Seconds(2);
    EXPECT_TRUE(victim->GetAnimControl()->IsPlayingDieAnim());
    const float dead = victim->GetHP();
    anim->PlayAttackAnim(false);
    attacker->ExecuteBareHandAttack(victim, 15);  // no blows at the dead
    Seconds(1);
    EXPECT_FLOAT_EQ(victim->GetHP(), dead);
    EXPECT_FLOAT_EQ(attacker->GetHP(), 100);
}

}  // namespace
