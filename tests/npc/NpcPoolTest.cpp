// The NPC body pool: reuse per character kind under a new name, the level registry as the gate for
// taking a body back, the fallback body, and dead bodies without a group going back by themselves.
#include "NpcFixture.h"
#include "characters/animation/AnimControl.h"
#include "engine/core/Log.h"
#include "levels/GameMgr.h"
#include "npc/NPCPool.h"

namespace {

class NpcPoolTest : public NpcTest {
  protected:
    // A spawned NPC set up and registered as the level registers it, then hidden.
    AIController* Registered(NPCPool& pool, EuCharacter kind, const std::string& name) {
        AIController* npc = pool.Spawn(kind, name);
        EXPECT_NE(npc, nullptr);
        level->AddNPCToDict(npc);
        return npc;
    }
};

TEST_F(NpcPoolTest, ARecycledBodyComesBackUnderItsNewNameReset) {
    NPCPool& pool = *level->m_oNPCPool;
    AIController* a = Registered(pool, EuCharacter::eu_police1, "police_1");
    AIController* b = Registered(pool, EuCharacter::eu_police1, "police_2");
    ASSERT_NE(a, b);
    a->m_fFullHP = 50;
    a->m_fHp = 0;
    a->gameObject()->SetActive(false);
    pool.Recycle(a);
    EXPECT_EQ(pool.WaitingCount(EuCharacter::eu_police1), 1u);
    EXPECT_EQ(level->m_dictNPC.count("police_1"), 0u);
    // Another kind makes a new body; the same kind takes the waiting one.
    AIController* prisoner = pool.Spawn(EuCharacter::eu_prisoner2, "prisoner_1");
    EXPECT_NE(prisoner, a);
    AIController* c = pool.Spawn(EuCharacter::eu_police1, "police_3");
    EXPECT_EQ(c, a);
    EXPECT_EQ(c->gameObject()->name(), "police_3");
    EXPECT_TRUE(c->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(c->m_fHp, 50);  // reset to full health
    EXPECT_EQ(pool.WaitingCount(EuCharacter::eu_police1), 0u);
    EXPECT_EQ(c->m_euCharacterType, EuCharacter::eu_police1);
    (void)b;
}

TEST_F(NpcPoolTest, ABodyTheLevelNoLongerListsIsLeftOut) {
    NPCPool& pool = *level->m_oNPCPool;
    AIController* a = Registered(pool, EuCharacter::eu_prisoner1, "p1");
    a->gameObject()->SetActive(false);
    pool.Recycle(a);
    pool.Recycle(a);  // no longer registered the second time
    EXPECT_EQ(pool.WaitingCount(EuCharacter::eu_prisoner1), 1u);
    pool.Recycle(Registered(pool, EuCharacter::eu_prisoner2, "p3"));
    pool.Clear();
    EXPECT_EQ(pool.WaitingCount(EuCharacter::eu_prisoner1), 0u);
    EXPECT_EQ(pool.WaitingCount(EuCharacter::eu_prisoner2), 0u);
    // Taken again (not registered this time), it is not pooled.
    AIController* unlisted = pool.Spawn(EuCharacter::eu_prisoner1, "p2");
    EXPECT_NE(unlisted, a) << "a cleared pool makes a new body";
    pool.Recycle(unlisted);
    EXPECT_EQ(pool.WaitingCount(EuCharacter::eu_prisoner1), 0u);
}

TEST_F(NpcPoolTest, EachKindGetsItsBodyAndAnUnknownKindTheThirdPrisoner) {
    NPCPool& pool = *level->m_oNPCPool;
    struct Case {
        EuCharacter kind;
        const char* body;
    };
    const Case cases[] = {
        {EuCharacter::eu_police1, "Police_1"},           {EuCharacter::eu_prisoner1, "Prisoner_1"},
        {EuCharacter::eu_prisoner2, "Prisoner_2"},       {EuCharacter::eu_prisoner3, "Prisoner_3"},
        {EuCharacter::eu_female_doctor, "FemaleDoctor"}, {EuCharacter::eu_man, "Prisoner_3"}};
    for (const Case& k : cases) {
        engine::LogCapture log;
        engine::GameObject* body = pool.CreateCharacterEntity(k.kind);
        ASSERT_NE(body, nullptr) << k.body;
        EXPECT_EQ(body->name().rfind(k.body, 0), 0u) << body->name();
        EXPECT_EQ(log.Contains("invalid params eu_man"), k.kind == EuCharacter::eu_man);
        AIController* npc = pool.Spawn(k.kind, std::string("npc_") + k.body);
        ASSERT_NE(npc, nullptr);
        EXPECT_NE(npc->m_oAnimControl.Get(), nullptr);
        EXPECT_EQ(npc->transform()->parent()->gameObject()->name(), NPCPool::NPC_PARENT);
        EXPECT_EQ(npc->gameObject()->layer(), 10) << "a character for sight rays and lures";
    }
}

TEST_F(NpcPoolTest, ADeadNpcWithoutAGroupGoesBackOnceItsEndHasRun) {
    Floor();
    AIController* police =
        Npc({0, 0, 0}, 0, 100, EuCamp::eu_active_attack, EnemyRow(), "police_x", false, true);
    level->AddNPCToDict(police);
    police->GetHit(EuHitWay::eu_pistol, 100000);
    EXPECT_EQ(level->m_oNPCPool->WaitingCount(EuCharacter::eu_police1), 0u);
    Seconds(4.5f);  // the drop after 1 s, the end 3 s later
    EXPECT_FALSE(police->gameObject()->activeSelf());
    EXPECT_EQ(level->m_oNPCPool->WaitingCount(EuCharacter::eu_police1), 1u);
    EXPECT_EQ(level->m_dictNPC.count("police_x"), 0u);
}

TEST_F(NpcPoolTest, ABodySwappedForARagdollWaitsForTheNextSpawnOfItsKind) {
    NPCPool& pool = *level->m_oNPCPool;
    AIController* npc = Registered(pool, EuCharacter::eu_police1, "police_r");
    Frame();
    engine::GameObject* ragdoll = npc->EnableRagdoll();
    ASSERT_NE(ragdoll, nullptr);
    EXPECT_FALSE(npc->gameObject()->activeSelf());
    EXPECT_EQ(pool.WaitingCount(EuCharacter::eu_police1), 1u);
    EXPECT_EQ(level->m_dictNPC.count("police_r"), 0u);
    Seconds(10.1f);
    EXPECT_FALSE(ragdoll->activeSelf()) << "the ragdoll back in its own pool";
    EXPECT_EQ(pool.Spawn(EuCharacter::eu_police1, "police_s"), npc);
}

}  // namespace
