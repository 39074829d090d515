#include <memory>

#include "WeaponFixture.h"
#include "characters/weapons/Arrow.h"
#include "characters/weapons/BaseWeapon.h"
#include "characters/weapons/NPCWeapon.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"

class NPCWeaponTest : public WeaponTest {
  protected:
    void SetUp() override {
        WeaponTest::SetUp();
        npc = Body<ShooterDummy>({0, 0, 0}, EuCharacter::eu_police1);
        npc->m_oRangedConsumption = std::make_shared<::Arrow>(0);
        victim = Body({0, 0, 3}, EuCharacter::eu_prisoner1);
        Frame();
    }
    // Calls the holder once a frame for the given real seconds.
    void Fight(NPCWeapon& holder, float seconds, BaseEntity* target, float damage = 10) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
            holder.Attack(nullptr, target, damage);
            Frame();
        }
    }
    ShooterDummy* npc = nullptr;
    TargetDummy* victim = nullptr;
};

TEST_F(NPCWeaponTest, AttacksArePacedOnGameTime) {
    NPCWeapon holder(npc, EuWeaponType::eu_pistol_1);
    holder.UpdateAttackData(0.5f, 100, 100);
    Fight(holder, 1.02f, victim);  // at once, then every half second
    EXPECT_EQ(holder.GetRangedWeaponFireCounter(), 3);

    // The kill-cam's slow motion slows the NPCs' attacks too.
    engine::Time::SetTimeScale(0.1f);
    Fight(holder, 1, victim);
    EXPECT_EQ(holder.GetRangedWeaponFireCounter(), 3);
    engine::Time::SetTimeScale(1);

    // Putting the weapon away lets the next fight attack at once.
    holder.QuitFight();
    Fight(holder, 1.0f / 60, victim);
    EXPECT_EQ(holder.GetRangedWeaponFireCounter(), 4);
}

TEST_F(NPCWeaponTest, RollsDecideWhetherAnAttackHappensAndWhetherItHits) {
    engine::Random::InitState(7);
    NPCWeapon never(npc, EuWeaponType::eu_pistol_1);
    never.UpdateAttackData(0, 0, 100);
    Fight(never, 1, victim);
    EXPECT_EQ(npc->attackSteps, 0);
    EXPECT_GT(never.GetRangedWeaponFireCounter(), 0);  // failed rolls still count

    NPCWeapon always(npc, EuWeaponType::eu_bare_handed);
    always.UpdateAttackData(0, 100, 100);
    victim->m_fFullHP = victim->m_fHp = 1e6f;
    Fight(always, 0.5f, victim, 0);  // damage 0 so that every step of the combo is a plain swing
    const int steps = npc->attackSteps;
    EXPECT_GT(steps, 20);
    EXPECT_EQ(always.GetRangedWeaponFireCounter(), 0);  // melee attempts are not counted

    // A hit rate of 0 still hits when the draw is 0; with a fixed seed that happens in a few hundred.
    NPCWeapon rarely(npc, EuWeaponType::eu_pistol_1);
    rarely.UpdateAttackData(0, 100, 0);
    int hits = 0, misses = 0;
    for (int i = 0; i < 400; ++i) {
        const float before = victim->GetHP();
        rarely.Attack(nullptr, victim, 1);
        if (victim->GetHP() < before)
            ++hits;
        else
            ++misses;
    }
    EXPECT_GT(hits, 0);
    EXPECT_GT(misses, hits * 20);
}

TEST_F(NPCWeaponTest, NoAttemptWhileHitOrWhenThePlayerIsDead) {
    NPCWeapon holder(npc, EuWeaponType::eu_pistol_1);
    holder.UpdateAttackData(0.2f, 100, 100);
    npc->GetAnimControl()->PlayAnim(EuCharacterAnim::eu_gethit_left);
    ASSERT_TRUE(npc->GetAnimControl()->IsPlayGetHit());
    holder.Attack(nullptr, victim, 10);
    EXPECT_EQ(holder.GetRangedWeaponFireCounter(), 0);
    Seconds(2);

    TargetDummy* player = Body({0, 0, 3}, EuCharacter::eu_man);
    Frame();
    player->m_bPlayer = true;
    player->m_fHp = 0;
    Fight(holder, 1, player);
    EXPECT_EQ(holder.GetRangedWeaponFireCounter(), 0);
    // A dead NPC target does not stop the attempts.
    victim->m_fHp = 0;
    Fight(holder, 0.25f, victim);
    EXPECT_GT(holder.GetRangedWeaponFireCounter(), 0);
}

TEST_F(NPCWeaponTest, AHolderWithoutAWeaponSaysSoAndOnlyStandsReady) {
    engine::LogCapture log;
    NPCWeapon holder(npc, EuWeaponType::eu_null);
    EXPECT_TRUE(log.Contains("weapon is null ..........eu_null"));
    EXPECT_EQ(holder.GetWeapon(), nullptr);
    EXPECT_TRUE(holder.IsCompleteAttack());
    holder.UpdateAttackData(0.1f, 100, 100);
    Fight(holder, 1, victim);
    EXPECT_EQ(npc->attackSteps, 0);
    EXPECT_EQ(holder.GetRangedWeaponFireCounter(), 0);  // 211 is no firearm
    holder.DestroyWeapon();
}
