/*
 * Swings melee weapons made by PlayerAttackState::CreateWeapon and checks the reach, the hit way
 * and the returned length. Arm builds a new wielder and hands the test its weapon; the test calls
 * EnterAttack, then Attack, and lets time run until the blow has landed or missed.
 */
#include <memory>

#include "WeaponFixture.h"
#include "characters/states/PlayerAttackState.h"
#include "characters/weapons/BaseWeapon.h"
#include "engine/core/World.h"

using INTERACTIONSTATE::PlayerAttackState;
using W = EuWeaponType;

class MeleeWeaponTest : public WeaponTest {
  protected:
    std::unique_ptr<BaseWeapon> Arm(W type) {
        wielder = Body<ShooterDummy>(engine::Vector3::zero(), EuCharacter::eu_police1);
        // The right hand is in place before CreateWeapon receives the wielder, so keep this order.
        wielder->_trsRightHand = engine::GameObject::Create("RightHand")->transform();
        wielder->_trsRightHand->SetParent(wielder->transform(), false);
        return PlayerAttackState::CreateWeapon(wielder, type);
    }
    ShooterDummy* wielder = nullptr;
};

TEST_F(MeleeWeaponTest, ASwingLandsWithinReachWithItsWeaponsHitWay) {
    struct Case {
        const char* what;
        W type;
        float distance;
        bool alive;
        int hits;
        EuHitWay way;
    };
    // The baton's reach ends between 2.1 and 2.2. Hammer and pan report eu_barehand, not a way of
    // their own. In the rows with no hits the way is not compared.
    const Case cases[] = {
        {"baton at 2.1", W::eu_baton, 2.1f, true, 1, EuHitWay::eu_baton},
        {"baton at 2.2", W::eu_baton, 2.2f, true, 0, EuHitWay::eu_baton},
        {"axe", W::eu_axe, 1.5f, true, 1, EuHitWay::eu_axe},
        {"hammer", W::eu_hammer, 1.5f, true, 1, EuHitWay::eu_barehand},
        {"pan", W::eu_pan, 1.5f, true, 1, EuHitWay::eu_barehand},
        {"knife", W::eu_knife, 1.5f, true, 1, EuHitWay::eu_knife},
        {"knife on the dead", W::eu_knife, 1.5f, false, 0, EuHitWay::eu_knife},
        {"wrench", W::eu_wrench, 1.5f, true, 1, EuHitWay::eu_wrench},
        {"fists", W::eu_bare_handed, 1.2f, true, 1, EuHitWay::eu_barehand},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto weapon = Arm(c.type);
        TargetDummy* victim = Body({0, 0, c.distance}, EuCharacter::eu_prisoner1, 180);
        Frame();
        // Only the health is zeroed, so the body stays in reach; the knife still plays its swing
        // and returns a length, but no hit is counted.
        if (!c.alive) victim->m_fHp = 0;
        weapon->EnterAttack();
        const float length = weapon->Attack(victim, 10);
        EXPECT_EQ(wielder->attackSteps, 1);
        // Bare hands return a length of 0 even though their clip plays, so 0 does not mean that
        // the attack failed.
        if (c.type == W::eu_bare_handed)
            EXPECT_FLOAT_EQ(length, 0);
        else
            EXPECT_GT(length, 0);
        EXPECT_TRUE(wielder->GetAnimControl()->IsPlayingAnim(weapon->GetAttackAnim()));
        Seconds(1.5f);
        EXPECT_EQ(victim->hits, c.hits);
        if (c.hits > 0) {
            EXPECT_EQ(victim->lastWay, c.way);
        }
        // The weapon is taken down while its wielder still exists, and both bodies go before the
        // next case reuses the same spot.
        weapon->DestroyWeapon();
        engine::Destroy(victim->gameObject());
        engine::Destroy(wielder->gameObject());
        Frame();
    }
}

TEST_F(MeleeWeaponTest, ABareHandSwingAtNobodyStillPlaysTheCombo) {
    auto fists = Arm(W::eu_bare_handed);
    Frame();
    fists->EnterAttack();
    // A null victim is a valid argument for bare hands: the combo opens with eu_attack1_1 all the
    // same.
    EXPECT_FLOAT_EQ(fists->Attack(nullptr, 10), 0);
    EXPECT_TRUE(wielder->GetAnimControl()->IsPlayingAnim(EuCharacterAnim::eu_attack1_1));
}
