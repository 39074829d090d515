/*
 * Checks how a fighter is measured, hurt, killed and turned: distance to the player, the health
 * cap, floor kind, floating numbers, death cry, fall direction, blood and facing. Tests stand
 * fighters up with the fixture's Fighter, run frames where components have to start, then call one
 * entry point directly and read the state, clip, label or pooled object it leaves. The level
 * manager made by the fixture is shared by the blood tests, which go through its spawner and its
 * blast manager.
 */
#include "CombatFixture.h"
#include "characters/effects/AttackEffectMgr.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UILabel.h"
#include "foundation/audio/TaskSceneAudio.h"
#include "foundation/pools/CachePool.h"
#include "foundation/pools/HPWidget.h"
#include "foundation/pools/ShowDamageValue.h"
#include "foundation/pools/Spawner.h"
#include "levels/GameMgr.h"

namespace {

using A = EuCharacterAnim;

class CombatEntityTest : public CombatTest {};

TEST_F(CombatEntityTest, DistanceToPlayerCountsAnotherFloorAsAHundredFurther) {
    PlayerMgr* player = Fighter<PlayerMgr>({0, 0, 0}, 0, "Model/man_01_new", EuCharacter::eu_man);
    TargetDummy* above = Fighter({2, 0.6f, 0});
    TargetDummy* level = Fighter({0, 0.5f, 2});
    this->level->m_euGameState = EuGameState::eu_running;  // NPCs look only while the level runs
    Frames(2);
    // The dummy is 2 away over the ground and 0.6 up, which counts as another floor: 2 + 100 =
    // 102. The other one is 0.5 up and still on the same floor, and its height does not enter the
    // distance, which stays exactly 2. The limit therefore lies between these two heights.
    EXPECT_FLOAT_EQ(above->GetDistanceToPlayer(), 102);
    EXPECT_FLOAT_EQ(level->GetDistanceToPlayer(), 2);
    EXPECT_FLOAT_EQ(level->GetToPlayer().y, 0);
    EXPECT_FLOAT_EQ(player->GetDistanceToPlayer(), 0);
}

TEST_F(CombatEntityTest, HealthIsCappedOnceFullHealthIsKnownAndTheLastHitTakesAllThatIsLeft) {
    TargetDummy* npc = Fighter({0, 0, 0});
    // A full health of 0 means it is not known yet, so SetHP has nothing to cap against and 150
    // stays. Once it is 100, the same call ends at 100.
    npc->m_fFullHP = 0;
    npc->SetHP(150);
    EXPECT_FLOAT_EQ(npc->GetHP(), 150);
    npc->m_fFullHP = 100;
    npc->SetHP(150);
    EXPECT_FLOAT_EQ(npc->GetHP(), 100);
    // A hit equal to the health left already counts as the last one; 99.9 against 100 leaves the
    // fighter alive.
    EXPECT_TRUE(npc->IsLastHit(100));
    EXPECT_FALSE(npc->IsLastHit(99.9f));
}

TEST_F(CombatEntityTest, TheFloorKindFollowsTheColliderNamesAndUnknownNamesKeepIt) {
    TargetDummy* npc = Fighter({0, 0, 0});
    struct Case {
        const char* collider;
        EuFootBottomType after;
    };
    // The order matters, since one NPC goes through all rows. Each unknown name follows a known
    // one, so the expected kind is the one left by the row before: "Floor2" keeps the stair slope
    // and "stare1_horizonaldown" keeps the second floor.
    const Case cases[] = {
        {"stair_slope", EuFootBottomType::eu_stair_slope},
        {"Floor2", EuFootBottomType::eu_stair_slope},
        {"rightFloor2", EuFootBottomType::eu_second_floor},
        {"stare1_horizonaldown", EuFootBottomType::eu_second_floor},
        {"leftFloor1", EuFootBottomType::eu_first_floor},
    };
    for (const Case& c : cases) {
        engine::GameObject* collider = engine::GameObject::Create(c.collider);
        npc->RefreshFootBottomType(collider);
        EXPECT_EQ(npc->GetFootBottomType(), c.after) << c.collider;
    }
}

TEST_F(CombatEntityTest, FloatingNumbersShowMissesLossesAndHealsInTheirColours) {
    HPWidget* widget = MakeUIRoot()->AddComponent<HPWidget>();
    TargetDummy* npc = Fighter({0, 0, 0});
    PlayerMgr* player = Fighter<PlayerMgr>({2, 0, 0}, 0, "Model/man_01_new", EuCharacter::eu_man);
    Frame();
    struct Case {
        BaseEntity* who;
        float value;
        bool heal;
        const char* text;
        engine::Color colour;
    };
    // Fractions are cut off, so 12.7 shows as 12, and a loss below one, negative ones included,
    // shows as a miss. The colour of a loss or miss depends on who is hurt, yellow for the NPC and
    // red for the player; the heal is green.
    const Case cases[] = {
        {npc, 0.9f, false, "miss!", engine::Color::yellow()},
        {npc, 12.7f, false, "-12", engine::Color::yellow()},
        {player, 12.7f, false, "-12", engine::Color::red()},
        {player, 30, true, "+30", engine::Color::green()},
        {player, -3, false, "miss!", engine::Color::red()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        c.who->DecreaseHP(c.value, c.heal);
        ShowDamageValue* shown = nullptr;
        for (ShowDamageValue* label : engine::FindObjectsOfType<ShowDamageValue>()) shown = label;
        ASSERT_NE(shown, nullptr);
        engine::UILabel* label = shown->_objLab.Get()->GetComponent<engine::UILabel>();
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(label->color(), c.colour);
        // Given back before the next row, so that the search above does not pick up this row's
        // label again.
        widget->RebackInjureShowObject(shown);
    }
    EXPECT_FLOAT_EQ(npc->GetHP(), 100);  // the number alone changes no health
}

TEST_F(CombatEntityTest, TheDeathCryPlaysOncePerLifeByCharacterKind) {
    level->gameObject()->AddComponent<TaskSceneAudio>();
    Frame();
    // Counts the entries of one audio type in the shared list of playing sources; each comparison
    // adds 0 or 1.
    auto cries = [](EuAudioType type) {
        int n = 0;
        for (const auto& source : BaseAudio::GetInstance()->_listAudioObj) n += source._euAudioType == type;
        return n;
    };
    struct Case {
        EuCharacter kind;
        EuAudioType cry;
    };
    const Case cases[] = {{EuCharacter::eu_police1, EuAudioType::eu_dead_3},
                          {EuCharacter::eu_prisoner1, EuAudioType::eu_dead_2},
                          {EuCharacter::eu_prisoner3, EuAudioType::eu_dead_1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.kind));
        TargetDummy* npc = Fighter({0, 0, 0}, 0, "Model/Prisoner_1", c.kind);
        Frame();
        // 200 is more than the 100 health a fighter gets, so this hit kills and plays the cry by
        // itself.
        npc->GetHit(EuHitWay::eu_pistol, 200);  // death
        npc->PlayDeathAudio();                  // and a sneak routine's death moment
        // The second request falls into the same life, where m_bPlayDeathAudio is already set, so
        // the count stays at 1.
        EXPECT_EQ(cries(c.cry), 1);
        npc->m_bPlayDeathAudio = false;  // the pool hands the NPC out again
        npc->PlayDeathAudio();
        EXPECT_EQ(cries(c.cry), 2);
        BaseAudio::GetInstance()->Stop(c.cry);
    }
}

TEST_F(CombatEntityTest, AKillingShotFallsTheWayTheShotTravels) {
    struct Case {
        engine::Vector3 velocity;
        A clip;
    };
    // The victim faces +z, its right is +x.
    const Case cases[] = {{{30, 0, 5}, A::eu_die_shot_right},
                          {{-30, 0, 5}, A::eu_die_shot_left},
                          {{2, 0, 30}, A::eu_die_shot_front},
                          {{0, 0, -30}, A::eu_die_shot_back}};
    // The larger ground component of the velocity picks the clip: {30, 0, 5} is mostly sideways
    // and gives the right fall, {2, 0, 30} mostly forward and gives the front one. The smaller
    // component in the first three rows must not change the choice.
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.clip));
        TargetDummy* npc = Fighter({0, 0, 0});
        Frame();
        npc->PlayShotDieAnim(c.velocity);
        EXPECT_EQ(npc->GetAnimControl()->m_euPlayingAnim, c.clip);
        // Removed with a frame to take effect, so the next victim does not share the origin with
        // this one.
        engine::Destroy(npc->gameObject());
        Frame();
    }
}

TEST_F(CombatEntityTest, ABulletSplattersOnTheSideItCameFromAndTheBlastGoesBackToItsPool) {
    TargetDummy* npc = Fighter({0, 0, 0});
    Frame();
    struct Case {
        engine::Vector3 point;
        engine::Vector3 splatter;
    };
    // The height of the splatter comes from the hit point, while its distance from the body is
    // fixed per side: a point 3 ahead gives 0.3 in front, a point 4 to the left gives 0.5 to the
    // left.
    const Case cases[] = {{{0, 1.4f, 3}, {0, 1.4f, 0.3f}}, {{-4, 1.1f, 0}, {-0.5f, 1.1f, 0}}};
    for (const Case& c : cases) {
        npc->WasShoot(EuHitWay::eu_pistol, c.point, 5);
        const CachePool* pool = level->m_oSpawner->GetPool(EuSpawnType::eu_blood_splatter);
        ASSERT_NE(pool, nullptr);
        BloodSplatter* shown = nullptr;
        // Blasts that wait in the pool stay in the scene, so only one that is active in the
        // hierarchy is the blast on show.
        for (BloodSplatter* b : engine::FindObjectsOfType<BloodSplatter>()) {
            if (b->gameObject()->activeInHierarchy()) shown = b;
        }
        ASSERT_NE(shown, nullptr);
        EXPECT_NEAR((shown->transform()->position() - c.splatter).magnitude(), 0, 1e-4f);
        Seconds(0.85f);
        EXPECT_FALSE(shown->gameObject()->activeInHierarchy());
        // The count is 1 after the second shot as well, which shows that the first blast was used
        // again instead of a new one being made.
        EXPECT_EQ(pool->GetCacheCount(), 1);  // waiting for the next hit
    }
    // Two shots of 5 from a health of 100.
    EXPECT_FLOAT_EQ(npc->GetHP(), 90);
}

TEST_F(CombatEntityTest, MeleeBlastsTakeTheFirstFreeOfFourAndAreBusyForHalfASecond) {
    AttackEffectMgr& blasts = *level->m_oAttackEffectMgr;
    level->ActiveBlood({0, 1, 0});
    Seconds(0.2f);
    // The first blast is only 0.2 s old and still busy, so this one has to take the next slot.
    level->ActiveBlood({0, 1, 1});
    EXPECT_TRUE(blasts.GetBlast(0)->m_bActive);
    EXPECT_TRUE(blasts.GetBlast(1)->m_bActive);
    // The first blast is now past its half second and free; the second is 0.4 s old and still
    // busy.
    Seconds(0.4f);  // 0.6 after the first
    EXPECT_FALSE(blasts.GetBlast(0)->m_bActive);
    level->ActiveBlood({0, 1, 2});
    EXPECT_NEAR(blasts.GetBlast(0)->transform()->position().z, 2, 1e-5f);
    // Slots 0 and 1 are busy, so the first two calls fill 2 and 3 and the third finds none free.
    for (int i = 0; i < 3; ++i) level->ActiveBlood({5, 1, 0});  // the fifth busy blast is not shown
    for (int i = 0; i < AttackEffectMgr::BLOOD_PARTICLE_COUNT; ++i)
        EXPECT_TRUE(blasts.GetBlast(i)->m_bActive);
    // Still at z = 2, not 0: the call that found no free slot did not take over a busy one.
    EXPECT_NEAR(blasts.GetBlast(0)->transform()->position().z, 2, 1e-5f);
}

// A fighter turns the rigid body of the transform it is given: another fighter's when given that one,
// and a body put on after the first was removed.
TEST_F(CombatEntityTest, LookTargetTurnsTheBodyOfTheGivenTransform) {
    TargetDummy* npc = Fighter({0, 0, 0});
    TargetDummy* other = Fighter({5, 0, 0});
    // Adds a body only where the fighter has none, so that each has one to turn.
    for (TargetDummy* f : {npc, other})
        if (!f->GetComponent<engine::Rigidbody>()) f->gameObject()->AddComponent<engine::Rigidbody>();
    // Lets a frame pass before reading the forward axis, so that a turn made through the rigid
    // body has reached the transform.
    auto facing = [](TargetDummy* f, engine::Vector3 want, const char* what) {
        Frames(1);
        const engine::Vector3 fwd = f->transform()->forward();
        EXPECT_NEAR(fwd.x, want.x, 1e-3f) << what;
        EXPECT_NEAR(fwd.z, want.z, 1e-3f) << what;
    };
    npc->LookTarget({0, 0, 5}, 0, npc->transform());
    facing(npc, {0, 0, 1}, "its own body");
    // The direction is measured from the given transform: from (5, 0, 0) the point (5, 0, -5) lies
    // straight along -z. Seen from npc at the origin it would be a diagonal, and the check on
    // other would fail.
    npc->LookTarget({5, 0, -5}, 0, other->transform());
    facing(other, {0, 0, -1}, "the other's body");
    facing(npc, {0, 0, 1}, "its own left alone");

    // The frame after the removal matters: the first body has to be gone before a new one is
    // added. A fighter that held on to its first body could not turn the new one.
    engine::Destroy(npc->GetComponent<engine::Rigidbody>());
    Frames(1);
    npc->gameObject()->AddComponent<engine::Rigidbody>();
    npc->LookTarget({-5, 0, 0}, 0, npc->transform());
    facing(npc, {-1, 0, 0}, "the new body");
}

}  // namespace
