/*
 * Exercises what becomes of a body after a hit: the swap to a pooled ragdoll, the arrows left in
 * it, its blood, its weapon clips and the flicker of a muzzle flash. Ragdolls are checked first on
 * a local pool, then through a fighter, which takes one from the pool held by the level and gives
 * it back there. The cases act on a fighter or a bare object, let frames or seconds pass, and then
 * read the state left behind. Blood depends on a global phone setting, so the case that changes it
 * has to put it back.
 */
#include "CombatFixture.h"
#include "characters/effects/MuzzleFlashAnim.h"
#include "characters/ragdoll/RagdollControll.h"
#include "characters/ragdoll/RagdollPool.h"
#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/pools/Spawner.h"
#include "foundation/stores/GameDataStatics.h"
#include "levels/GameMgr.h"

namespace {

class RagdollAndArrowsTest : public CombatTest {};

TEST_F(RagdollAndArrowsTest, RagdollsAreMadePerTypeAndReusedOldestFirst) {
    RagdollPool pool;
    engine::GameObject* first = pool.SpawnRagdoll(EuCharacter::eu_prisoner1);
    engine::GameObject* second = pool.SpawnRagdoll(EuCharacter::eu_prisoner1);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    // The order of these two calls is the point: first goes in ahead of second, so the next spawn
    // must hand out first. A pool that gave back the latest one would return second here.
    pool.RecycleRagdoll(first, EuCharacter::eu_prisoner1);
    pool.RecycleRagdoll(second, EuCharacter::eu_prisoner1);
    EXPECT_FALSE(first->activeSelf());
    engine::GameObject* third = pool.SpawnRagdoll(EuCharacter::eu_prisoner1);
    EXPECT_EQ(third, first);
    EXPECT_TRUE(third->activeSelf());

    // The type passed to the recycle call picks the queue, whatever type the ragdoll was made as.
    // The prisoner ragdoll therefore comes out on the next request for a policeman.
    pool.RecycleRagdoll(third, EuCharacter::eu_police1);  // given back under another type
    EXPECT_EQ(pool.SpawnRagdoll(EuCharacter::eu_police1), first);
    pool.RecycleRagdoll(first, EuCharacter::eu_police1);
    // first is waiting in the police queue at this point, so a spawn without the clear would
    // return it again. Getting another object shows that the queue was emptied.
    pool.Clear();
    engine::GameObject* fresh = pool.SpawnRagdoll(EuCharacter::eu_police1);
    EXPECT_NE(fresh, first);
    EXPECT_NE(fresh, nullptr);

    engine::LogCapture log;
    EXPECT_EQ(pool.SpawnRagdoll(EuCharacter::eu_female_doctor), nullptr);
    // The text has to match the logged message letter for letter, spelling included.
    EXPECT_TRUE(log.Contains("famale doctor is not "));
    pool.RecycleRagdoll(nullptr, EuCharacter::eu_man);  // nothing to queue
}

TEST_F(RagdollAndArrowsTest, EveryRagdollModelHasAThrowableBodyOnEachLimb) {
    RagdollPool pool;
    for (EuCharacter kind : {EuCharacter::eu_police1, EuCharacter::eu_prisoner1, EuCharacter::eu_prisoner2,
                             EuCharacter::eu_prisoner3, EuCharacter::eu_man}) {
        SCOPED_TRACE(EnumToString(kind));
        engine::GameObject* ragdoll = pool.SpawnRagdoll(kind);
        ASSERT_NE(ragdoll, nullptr);
        RagdollControll* control = ragdoll->GetComponent<RagdollControll>();
        ASSERT_NE(control, nullptr);
        ASSERT_NE(control->_rigidbody.Get(), nullptr);
        // Each body must end up with exactly this velocity, not a share of it, so the limbs set
        // off together at (0, 2, 5).
        control->AddForceToRagdoll({0, 2, 5});
        std::vector<engine::Rigidbody*> bodies = ragdoll->GetComponentsInChildren<engine::Rigidbody>();
        EXPECT_GE(bodies.size(), 10u);
        for (engine::Rigidbody* body : bodies) EXPECT_EQ(body->velocity(), engine::Vector3(0, 2, 5));
    }
}

TEST_F(RagdollAndArrowsTest, TheBodySwapsForARagdollOnceAndGetsItBackAfterTenSeconds) {
    TargetDummy* npc = Fighter({1, 0, 2});
    Frame();
    // No EnableRagdoll call comes before this one: adding the force makes the swap by itself.
    npc->AddForceToRagdoll({0, 0, 3});
    engine::GameObject* ragdoll = npc->objRagdoll.Get();
    ASSERT_NE(ragdoll, nullptr);
    EXPECT_EQ(ragdoll->transform()->parent(), nullptr);
    EXPECT_EQ(ragdoll->transform()->position(), engine::Vector3(1, 0, 2));
    EXPECT_FALSE(npc->gameObject()->activeSelf());
    EXPECT_EQ(npc->EnableRagdoll(), ragdoll);  // a second swap keeps the same one
    npc->RecycleRagdoll();
    EXPECT_FALSE(npc->m_bDisplaceToRagdoll);
    EXPECT_FALSE(ragdoll->activeSelf());
    // An inactive ragdoll could merely be hidden. Getting the same object from the level's pool
    // under the prisoner type shows that it was queued for reuse.
    EXPECT_EQ(level->m_oRagdollPool->SpawnRagdoll(EuCharacter::eu_prisoner1), ragdoll);
}

TEST_F(RagdollAndArrowsTest, ArrowSlotsAreReusedFromTheStartAfterTheArrowsGoBack) {
    TargetDummy* npc = Fighter({0, 0, 0});
    Frame();
    // The bow's bolts come with the weapons; plain objects stand for them here.
    engine::GameObject* a = engine::GameObject::Create("arrow");
    engine::GameObject* b = engine::GameObject::Create("arrow");
    engine::GameObject* c = engine::GameObject::Create("arrow");
    // Only a hangs on the body; b has no parent, so RebackArrows handles an arrow of each sort in
    // one pass.
    a->transform()->SetParent(npc->transform());
    npc->SaveArrowsInBody(a);
    npc->SaveArrowsInBody(b);
    npc->RebackArrows();
    // The count goes back to 0 while the list keeps its two slots, now null. The count, not the
    // list size, says where the next arrow goes: c lands in slot 0 and the count becomes 1.
    EXPECT_EQ(npc->m_iArrowCount, 0);
    EXPECT_EQ(npc->m_listArrowInBody.size(), 2u);
    EXPECT_EQ(a->transform()->parent(), nullptr);  // pulled out of the body
    EXPECT_EQ(npc->m_listArrowInBody[1].Get(), nullptr);
    npc->SaveArrowsInBody(c);
    EXPECT_EQ(npc->m_listArrowInBody[0].Get(), c);
    EXPECT_EQ(npc->m_iArrowCount, 1);
}

TEST_F(RagdollAndArrowsTest, AnArrowHitShowsItsBloodEvenOnASmallPhoneWhereABulletShowsNone) {
    TargetDummy* npc = Fighter({0, 0, 0});
    Frame();
    const EuPhoneConfiguration was = GameDataStatics::g_euPhoneConfig;
    GameDataStatics::g_euPhoneConfig = EuPhoneConfiguration::eu_config_smallphone;
    npc->WasShoot(EuHitWay::eu_pistol, {0, 1, 3}, 5);
    EXPECT_EQ(level->m_oSpawner->GetPool(EuSpawnType::eu_blood_splatter), nullptr);
    npc->ArrowInjure({0, 1.2f, 0.2f}, {0, 0, -1}, 7);
    // Restored before the first ASSERT, which would leave the function on failure and let the
    // small-phone setting leak into later tests.
    GameDataStatics::g_euPhoneConfig = was;
    EXPECT_EQ(npc->hits, 2);
    EXPECT_EQ(npc->lastWay, EuHitWay::eu_arrow);
    // Both hits take their full damage: 100 - 5 - 7 = 88.
    EXPECT_FLOAT_EQ(npc->GetHP(), 88);
    ASSERT_NE(level->m_oSpawner->GetPool(EuSpawnType::eu_blood_splatter), nullptr);
    Seconds(0.55f);
    // One cached object means that the splatter has gone back to its pool within the 0.55 s.
    EXPECT_EQ(level->m_oSpawner->GetPool(EuSpawnType::eu_blood_splatter)->GetCacheCount(), 1);
}

TEST_F(RagdollAndArrowsTest, WeaponClipSetsLoadByKindAndUnknownKindsAreLogged) {
    TargetDummy* npc = Fighter({0, 0, 0});
    Frame();
    // The capture starts after the set-up frame, so the empty check below covers just the eu_null
    // call.
    engine::LogCapture log;
    npc->AddWeaponAnim(EuWeaponType::eu_null);
    EXPECT_TRUE(log.Lines().empty());
    npc->AddWeaponAnim(static_cast<EuWeaponType>(999));
    EXPECT_TRUE(log.Contains("not deal weapon type 999"));
    npc->AddWeaponAnim(EuWeaponType::eu_glassbottle);
    // The glass bottle has the baton's clips loaded, hence the baton name in a bottle case.
    EXPECT_NE(npc->GetAnimControl()->animation()->GetClip("baton_attack"), nullptr);
}

TEST_F(RagdollAndArrowsTest, AHiddenMuzzleFlashStopsFlickering) {
    engine::GameObject* flash = engine::GameObject::Create("MuzzleFlash");
    MuzzleFlashAnim* anim = flash->AddComponent<MuzzleFlashAnim>();
    Frame();
    const float scale = flash->transform()->localScale().x;
    EXPECT_GE(scale, 0.2f);
    EXPECT_LE(scale, 0.5f);
    anim->InactiveMuzzleFlash(0.1f);
    // 0.15 s outlasts the 0.1 s delay, so the flash is already off when its scale is read. An
    // exact match three frames later shows that nothing rescales it any more.
    Seconds(0.15f);
    EXPECT_FALSE(flash->activeSelf());
    const engine::Vector3 frozen = flash->transform()->localScale();
    Frames(3);
    EXPECT_EQ(flash->transform()->localScale(), frozen);
}

}  // namespace
