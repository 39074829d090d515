// Hits on an NPC: health and attack stages, the hit reaction, death once at health 0 with its
// counters, drop and hiding, manual kills, and a reborn NPC free of its previous life's calls.
#include <climits>
#include <string>
#include <vector>

#include "NpcFixture.h"
#include "characters/animation/AnimControl.h"
#include "characters/camera/CameraFollow.h"
#include "characters/camera/ThirdPersonFollow.h"
#include "characters/states/PlayerAttackState.h"
#include "characters/weapons/Arrow.h"
#include "characters/weapons/BaseWeapon.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Probes.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "foundation/common/EnumNames.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "levels/NormalModeLevel.h"
#include "levels/pickups/DropDollar.h"
#include "menus/rewards/DailyTaskProgressMgr.h"
#include "npc/group/AIGroup.h"

using FSM::EuStateID;
using W = EuWeaponType;

namespace {

// Hits NPCs in every way the game knows and follows what each hit sets off at once and later.
// GetHit lowers the health, moves the attack stage or starts the death; the drop, the hiding of
// the body and the late reaction come due some seconds afterwards. For that reason many tests
// check a state, let time run and check again. SureDropRow fixes the health and the drop so that
// the numbers are exact, and UnalarmedPair gives a victim with a mate on whom the alarm can be
// seen. The kill counters live in shared data, so they are set or compared with their earlier
// value.
class HitsTest : public NpcTest {
  protected:
    // A row of 100 health whose drop is always dollars, with its three stages.
    static Row SureDropRow() {
        Row row = EnemyRow(101);
        row.m_iHP = 100;
        row.m_arrDropConsumeItemID = {1};
        row.m_arrDropConsumeItemCount = {5};
        // A percent above 100 leaves nothing to the roll.
        row.m_arrDropPercent = {101};
        // The three stages must differ for the stage tests to see a change: the second gives the
        // melee-first attack type and the third the ranged one.
        row.m_strStage1 = "1";
        row.m_strStage2 = "2";
        row.m_strStage3 = "4";
        return row;
    }
    static int ActiveDrops() { return static_cast<int>(engine::FindObjectsOfType<DropDollar>().size()); }

    // Two unalarmed guards of one group, 3 m apart and facing -z, the first of them to be hit.
    struct Pair {
        AIController* victim;
        AIController* mate;
        AIGroup* group;
    };
    Pair UnalarmedPair() {
        AIController* victim = Npc({0, 0, 0}, 180, 1, EuCamp::eu_no_active_attack, SureDropRow(), "A_1_0");
        AIController* mate = Npc({3, 0, 0}, 180, 1, EuCamp::eu_no_active_attack, SureDropRow(), "A_1_1");
        AIGroup* group = engine::GameObject::Create("A_1")->AddComponent<AIGroup>();
        // An empty record is enough: these tests need the group for its alarm and its list of
        // members, not for placement or patrol.
        group->InitGroupNPC(Group(), {victim, mate});
        // The members need the way back to the group too, since the alarm starts from the one who
        // is hit.
        victim->m_oGroup = mate->m_oGroup = group;
        return {victim, mate, group};
    }
};

TEST_F(HitsTest, StagesMoveAtEightyAndForty) {
    AIController* npc = Npc({0, 0, 0}, 0, 1, EuCamp::eu_no_active_attack, SureDropRow());
    // 100 health less 30 is 70, under the mark of 80 but above 40, so the second stage begins. The
    // next blow leaves 30, under 40, and brings the third.
    npc->GetHit(EuHitWay::eu_barehand, 30);
    EXPECT_EQ(npc->m_euAttackType, EuNPCAttackType::eu_priority_melee_attack);
    npc->GetHit(EuHitWay::eu_barehand, 40);
    EXPECT_EQ(npc->m_euAttackType, EuNPCAttackType::eu_ranged_attack);
    npc->GetHit(EuHitWay::eu_barehand, 0.4f);  // a miss still costs health
    EXPECT_FLOAT_EQ(npc->GetHP(), 29.6f);

    AIController* other = Npc({5, 0, 0}, 0, 1, EuCamp::eu_no_active_attack, SureDropRow(), "other");
    // From 100 straight to 30, past both marks. Taking only the first mark passed would leave the
    // second stage here.
    other->GetHit(EuHitWay::eu_barehand, 70);  // both marks in one blow: the third stage wins
    EXPECT_EQ(other->m_euAttackType, EuNPCAttackType::eu_ranged_attack);
}

TEST_F(HitsTest, DiesOnceAtZeroWithOneDropAndIsHiddenLater) {
    GameDataMgr* data = GameDataMgr::GetInstance();
    const int kills = data->GetKillNPCCount();
    AIController* npc = Npc({0, 0, 0}, 0, 1, EuCamp::eu_no_active_attack, SureDropRow());
    npc->GetHit(EuHitWay::eu_barehand, 99.995f);  // leaves less than the death mark
    // The 0.005 that was left is cleared to exactly 0, so no body keeps a trace of health.
    EXPECT_FLOAT_EQ(npc->GetHP(), 0);
    EXPECT_FALSE(npc->IsAlive());
    EXPECT_EQ(npc->CurrentStateID(), EuStateID::eu_dead);
    EXPECT_TRUE(npc->m_bPlayDeathAudio);
    // Both ways of taking damage must leave a dead NPC alone; otherwise the kill would be counted
    // again or a second drop would fall.
    npc->GetHit(EuHitWay::eu_barehand, 10);
    npc->SetArrowInjure(10);
    EXPECT_FLOAT_EQ(npc->GetHP(), 0);
    EXPECT_EQ(data->GetKillNPCCount(), kills + 1);
    // The drop comes with the death event about a second after the hit, so there is none yet. The
    // body stays visible then and is hidden later, within about four seconds of the hit.
    EXPECT_EQ(ActiveDrops(), 0);
    Seconds(1.1f);
    EXPECT_EQ(ActiveDrops(), 1);
    EXPECT_TRUE(npc->gameObject()->activeSelf());
    Seconds(3);
    EXPECT_FALSE(npc->gameObject()->activeSelf());
    // Hiding the body adds neither a drop nor a kill.
    EXPECT_EQ(ActiveDrops(), 1);
    EXPECT_EQ(data->GetKillNPCCount(), kills + 1);
    // A hidden NPC takes its probe away, so a reader gets no value and not a stale 0.
    EXPECT_EQ(engine::Probes::Read("npc.guard.hp"), std::nullopt);
}

TEST_F(HitsTest, KillCountersByHitWay) {
    // The order here must match the columns of the table below, since the two are compared by
    // index.
    auto all = [](GameDataMgr& d) {
        return std::vector<int>{d.GetKillNPCCount(),
                                d.GetKillNPCCountByMeleeAttack(),
                                d.GetKillNPCCountByPistol(),
                                d.GetKillNPCCountByRangedAttack(),
                                d.GetKillNPCCountByThrowItems(),
                                d.GetKillNPCCountByMolotov(),
                                d.GetKillNPCCountBySneaking()};
    };
    // Added: total, melee, pistol, ranged, thrown, Molotov, sneak.
    const std::vector<std::pair<EuHitWay, std::vector<int>>> cases = {
        {EuHitWay::eu_barehand, {1, 1, 0, 0, 0, 0, 0}},    {EuHitWay::eu_knife, {1, 1, 0, 0, 0, 0, 0}},
        {EuHitWay::eu_pistol, {1, 0, 1, 1, 0, 0, 0}},      {EuHitWay::eu_shotgun, {1, 0, 0, 1, 0, 0, 0}},
        {EuHitWay::eu_arrow, {1, 0, 0, 1, 0, 0, 0}},       {EuHitWay::eu_grenade, {1, 0, 0, 0, 1, 0, 0}},
        {EuHitWay::eu_molotov, {1, 0, 0, 0, 1, 1, 0}},     {EuHitWay::eu_sneak, {1, 0, 0, 0, 0, 0, 1}},
        {EuHitWay::eu_manual_kill, {0, 0, 0, 0, 0, 0, 0}},
    };
    // A kill may count in several columns. A pistol kill adds to pistol and ranged, a Molotov kill
    // to thrown and Molotov, while shotgun and arrow add to ranged alone. A manual kill adds to
    // none, not even to the total.
    for (const auto& [way, added] : cases) {
        SCOPED_TRACE(EnumToString(way));
        GameDataMgr& data = *GameDataMgr::GetInstance();
        DailyTaskProgressMgr& daily = *data.m_oDailyTaskMgr;
        // The counters run on from case to case, so each case looks at the difference and not at
        // the value.
        const std::vector<int> before = all(data);
        const int dailyBefore = daily.GetKillNPCCount();
        AIController* npc = Npc({0, 0, 0}, 0, 1, EuCamp::eu_no_active_attack, SureDropRow());
        npc->GetHit(way, 1000);
        const std::vector<int> after = all(data);
        for (size_t i = 0; i < added.size(); ++i) EXPECT_EQ(after[i] - before[i], added[i]) << i;
        // The daily task count moves with the total in the first column, so a manual kill does not
        // advance it either.
        EXPECT_EQ(daily.GetKillNPCCount() - dailyBefore, added[0]);
        EXPECT_FALSE(npc->IsAlive());
        engine::Destroy(npc->gameObject());
        Frame();
    }
}

// A long-played save's counters stop at their limit instead of wrapping to negative.
TEST_F(HitsTest, KillCountersAtTheirLimitStayThere) {
    GameDataMgr& data = *GameDataMgr::GetInstance();
    DailyTaskProgressMgr& daily = *data.m_oDailyTaskMgr;
    // The counters are set through pointers to their setters, so each one starts at the limit and
    // any further addition would overflow.
    for (auto set : {&GameDataMgr::SetKillNPCCount, &GameDataMgr::SetKillNPCCountByMeleeAttack,
                     &GameDataMgr::SetKillNPCCountByPistol, &GameDataMgr::SetKillNPCCountByRangedAttack,
                     &GameDataMgr::SetKillNPCCountByThrowItems, &GameDataMgr::SetKillNPCCountByMolotov,
                     &GameDataMgr::SetKillNPCCountBySneaking})
        (data.*set)(INT_MAX);
    daily.SetKillNPCCount(INT_MAX);
    // Four kills are enough to touch every counter: the knife the melee one, the pistol two, the
    // Molotov two and the sneak kill the last, each with the total and the daily count.
    for (EuHitWay way : {EuHitWay::eu_knife, EuHitWay::eu_pistol, EuHitWay::eu_molotov, EuHitWay::eu_sneak}) {
        AIController* npc = Npc({0, 0, 0}, 0, 1, EuCamp::eu_no_active_attack, SureDropRow());
        npc->GetHit(way, 1000);
        engine::Destroy(npc->gameObject());
        Frame();
    }
    for (int count :
         {data.GetKillNPCCount(), data.GetKillNPCCountByMeleeAttack(), data.GetKillNPCCountByPistol(),
          data.GetKillNPCCountByRangedAttack(), data.GetKillNPCCountByThrowItems(),
          data.GetKillNPCCountByMolotov(), data.GetKillNPCCountBySneaking(), daily.GetKillNPCCount()})
        EXPECT_EQ(count, INT_MAX);
    // The stored value is checked as well, since the limit must hold in the save and not only in
    // memory.
    EXPECT_EQ(engine::Prefs::GetInt("KillNpcCount"), INT_MAX);
}

TEST_F(HitsTest, ManualKillHidesAtOnceWithoutDrop) {
    AIController* npc = Npc({0, 0, 0}, 0, 1, EuCamp::eu_no_active_attack, SureDropRow());
    // The damage is 0: this hit way kills by itself, whatever health is left.
    npc->GetHit(EuHitWay::eu_manual_kill, 0);
    EXPECT_FALSE(npc->IsAlive());
    EXPECT_FALSE(npc->gameObject()->activeSelf());
    // Longer than the second or so after which an ordinary death drops its item.
    Seconds(2);
    EXPECT_EQ(ActiveDrops(), 0);
}

TEST_F(HitsTest, ALethalHitAlarmsTheGroupFirst) {
    PlacePlayer({0, 0, 8});
    auto [victim, mate, group] = UnalarmedPair();
    // The blow takes five times the victim's health. The alarm must still go out, though the
    // victim is dead by the end of the call.
    victim->GetHit(EuHitWay::eu_pistol, 500);
    EXPECT_EQ(victim->CurrentStateID(), EuStateID::eu_dead);
    EXPECT_EQ(mate->CurrentStateID(), EuStateID::eu_persuit);
    EXPECT_TRUE(group->IsAttackPlay());
}

// A kill-cam kill's reaction comes 2 s later, when the victim already lies dead: he switches to the
// chase (the player far off) or the fight (the player close by) for one frame and back to the dead
// state, and his group is alarmed then. His body shows nothing of it: it does not turn, move, stand
// up or take up a weapon.
TEST_F(HitsTest, AKillCamKillTakesTheVictimOutOfHisGroupAndAlarmsItTwoSecondsLater) {
    // The level's camera rig, whose lens follows a killing shot.
    engine::GameObject* cam = engine::GameObject::Create("CameraRig");
    cam->AddComponent<engine::Camera>();
    engine::GameObject::Create("Camera")->transform()->SetParent(cam->transform(), false);
    // The lens camera is looked up by name under the rig, so it must already be the rig's child
    // here.
    cam->transform()->Find("Camera")->gameObject()->AddComponent<engine::Camera>();
    cam->AddComponent<ThirdPersonFollow>();
    CameraFollow* rig = cam->AddComponent<CameraFollow>();
    player->m_oRangedConsumption = std::make_shared<::Arrow>(-1);  // shots without end
    struct Case {
        W gun;
        bool walksUp;  // the player comes within the victim's reach before the reaction
    };
    // The shotgun's pellets spread: only its kill-cam's start is looked at here.
    for (const Case& c : {Case{W::eu_pistol_1, false}, Case{W::eu_bow, true}, Case{W::eu_shotgun, false}}) {
        SCOPED_TRACE(EnumName(c.gun));
        // Behind the pair, out of their sight, nine metres from the victim.
        PlacePlayer({0, 0, 9});
        // The guards look along -z and the player stands at z 9 looking the same way, so he sees
        // their backs.
        player->transform()->SetEulerAngles({0, 180, 0});
        Frame();
        auto [victim, mate, group] = UnalarmedPair();
        // UnalarmedPair leaves the two outside the group object. They are attached here, keeping
        // their world places, so that the victim's leaving can be seen.
        for (AIController* npc : {victim, mate}) npc->transform()->SetParent(group->transform(), true);
        std::unique_ptr<BaseWeapon> gun = INTERACTIONSTATE::PlayerAttackState::CreateWeapon(player, c.gun);
        gun->EnterAttack();
        gun->Attack(victim, 500);
        ASSERT_TRUE(rig->IsDoingLensFeature());
        // The victim leaves the group as the shot starts, before it lands, so a walking group
        // cannot carry him away from the shot. His mate stays attached.
        EXPECT_NE(victim->transform()->parent(), group->transform()) << "still carried by his group";
        EXPECT_EQ(mate->transform()->parent(), group->transform());
        if (c.gun != W::eu_shotgun) {
            // -1 means not dead yet. The kill falls some time after Attack returns, since the
            // kill-cam follows the shot, so frames are run until it does, up to a limit.
            float diedAt = -1;
            for (int i = 0; i < 3000 && diedAt < 0; ++i) {
                Frame();
                if (!victim->IsAlive()) diedAt = engine::Time::time();
            }
            ASSERT_GE(diedAt, 0) << "the shot did not kill";
            // At 1.5 m the player is within reach when the reaction comes, which makes it the
            // fight; at 9 m it is the chase.
            if (c.walksUp) PlacePlayer({0, 0, 1.5f});
            while (engine::Time::time() < diedAt + 1.9f) Frame();
            // 1.9 s after the death, just short of the 2 s at which the reaction is due.
            EXPECT_FALSE(group->IsAttackPlay()) << "alarmed before the reaction was due";
            // How the body lies: what a look at it shows.
            engine::Transform* head = victim->transform()->FindDeep("Head");
            ASSERT_NE(head, nullptr);
            AIController* body = victim;  // a structured binding clang 14 will not let a lambda capture
            // The head's height shows standing up, the yaw shows turning and the two coordinates
            // show walking, which together cover what the body could visibly do.
            auto pose = [body, head] {
                return std::vector<float>{body->transform()->position().x,
                                          body->transform()->position().z,
                                          body->transform()->eulerAngles().y,
                                          head->position().x,
                                          head->position().y,
                                          head->position().z};
            };
            // A weapon taken in hand would add renderers to the body, so their number gives it
            // away.
            auto shown = [body] {
                return body->gameObject()->GetComponentsInChildren<engine::Renderer>().size();
            };
            // Everything is noted while the body lies still, just before the reaction, and
            // compared in each frame until shortly after it.
            const std::vector<float> lying = pose();
            const size_t parts = shown();
            const EuCharacterAnim fall = victim->GetAnimControl()->m_euPlayingAnim;
            ASSERT_EQ(victim->CurrentStateID(), EuStateID::eu_dead);
            std::vector<EuStateID> states;
            while (engine::Time::time() < diedAt + 2.3f) {
                Frame();
                // Only changes are kept, so the list shows the path through the states whatever
                // the number of frames.
                if (states.empty() || states.back() != victim->CurrentStateID())
                    states.push_back(victim->CurrentStateID());
                if (victim->CurrentStateID() != EuStateID::eu_dead) {
                    EXPECT_TRUE(group->IsAttackPlay()) << "the group is alarmed with the switch";
                }
                const std::vector<float> now = pose();
                for (size_t k = 0; k < now.size(); ++k)
                    EXPECT_NEAR(now[k], lying[k], 1e-3) << "pose value " << k;
                EXPECT_EQ(shown(), parts) << "something appeared on the body";
                EXPECT_EQ(victim->GetAnimControl()->m_euPlayingAnim, fall);
            }
            const EuStateID reaction = c.walksUp ? EuStateID::eu_attack : EuStateID::eu_persuit;
            // Dead, the reaction, dead again: the switch happens once and does not leave the body
            // in a living state.
            EXPECT_EQ(states, (std::vector<EuStateID>{EuStateID::eu_dead, reaction, EuStateID::eu_dead}));
            EXPECT_TRUE(group->IsAttackPlay());
            // The mate may already have come close enough to fight, so either state shows that he
            // was alarmed.
            EXPECT_TRUE(mate->CurrentStateID() == EuStateID::eu_persuit ||
                        mate->CurrentStateID() == EuStateID::eu_attack);
        }
        gun->DestroyWeapon();
        Seconds(40);  // the kill-cam's slow motion is over
        ASSERT_FALSE(rig->IsDoingLensFeature());
        // Removed at once and not at the end of a frame, so that the next case's pair does not
        // share the place with this one.
        for (AIController* npc : {victim, mate}) engine::World::Get().DestroyImmediate(npc->gameObject());
        engine::World::Get().DestroyImmediate(group->gameObject());
    }
}

TEST_F(HitsTest, TheFistsKickAScaredNpcAndPunchAnyOther) {
    PlacePlayer({0, 0, -1.2f});
    Frame();
    for (int reserve : {11, 1}) {  // 11: the scared prisoner's initial state
        SCOPED_TRACE(reserve);
        AIController* npc = Npc({0, 0, 0}, 180, reserve, EuCamp::eu_no_active_attack, SureDropRow(),
                                "npc" + std::to_string(reserve));
        // Checked both ways: the reserve value 11 must start scared and 1 must not, or the blows
        // below would prove nothing.
        ASSERT_EQ(npc->CurrentStateID() == EuStateID::eu_scare, reserve == 11);
        std::unique_ptr<BaseWeapon> fists =
            INTERACTIONSTATE::PlayerAttackState::CreateWeapon(player, W::eu_bare_handed);
        fists->EnterAttack();
        fists->Attack(npc, 10);
        AnimControl* anim = player->GetAnimControl();
        EXPECT_EQ(anim->IsPlayingAnim(EuCharacterAnim::eu_attack1_3), reserve == 11);
        // The kick leaves the tap count at 2, while a plain first punch leaves it at 0.
        EXPECT_EQ(anim->m_iAttackTapCount, reserve == 11 ? 2 : 0);
        fists->DestroyWeapon();
        engine::World::Get().DestroyImmediate(npc->gameObject());
        Seconds(2);  // the next blow starts the combo again
    }
}

TEST_F(HitsTest, ARebornNPCIsFreeOfItsPreviousLifesCalls) {
    AIController* npc = Npc({0, 0, 0}, 0, 1, EuCamp::eu_no_active_attack, SureDropRow());
    npc->GetHit(EuHitWay::eu_barehand, 500);
    Frame();
    // Reborn before the death event is due, as a survival group may be.
    npc->ResetData();
    // The data is reset first, so that the first state is entered by a living NPC with full
    // health.
    npc->EnterInitState(false);
    // Long enough for the drop and the hiding of the first life to have come due; either one would
    // hit the reborn NPC if it were still waiting.
    Seconds(5);
    EXPECT_TRUE(npc->gameObject()->activeSelf());
    EXPECT_TRUE(npc->IsAlive());
    EXPECT_EQ(ActiveDrops(), 0);
    EXPECT_EQ(npc->CurrentStateID(), EuStateID::eu_stand_idle);
    // The probe must report the new life's state and must not have been taken away by the old
    // death.
    EXPECT_EQ(engine::Probes::Read("npc.guard.state").value_or(""), "eu_stand_idle");
}

TEST_F(HitsTest, ASneakVictimsLateReactionStaysSilent) {
    PlacePlayer({0, 0, 8});
    auto [victim, mate, group] = UnalarmedPair();
    player->m_bSneakKilling = true;
    // A sneak hit kills with no damage given. The NPC stops being alive now, but the death event
    // waits for SneakToDeath, which the end of the kill calls.
    victim->GetHit(EuHitWay::eu_sneak, 0);
    EXPECT_FALSE(victim->IsAlive());
    EXPECT_FALSE(victim->IsDead());  // the kill's end brings the death event
    player->m_bSneakKilling = false;
    victim->SneakToDeath();
    EXPECT_TRUE(victim->IsDead());
    Seconds(6);  // the reaction falls due on a hidden body
    // In contrast to an open lethal hit, the mate learns nothing and goes on standing idle.
    EXPECT_FALSE(group->IsAttackPlay());
    EXPECT_EQ(mate->CurrentStateID(), EuStateID::eu_stand_idle);
}

TEST_F(HitsTest, TheSecondCameraTutorialOpensOnceInStoryLevelFour) {
    GameDataMgr::m_euLevelMode = EuLevelMode::eu_normal_level;
    // The constructor takes a place counted from 0, so 3 gives the level with the id 4, as the
    // next line makes sure.
    GameDataMgr::GetInstance()->m_oNormalModeLevel = std::make_unique<NormalModeLevel>(3);
    ASSERT_EQ(GameDataMgr::GetInstance()->m_oNormalModeLevel->m_iLevelId, 4);
    std::vector<AIController*> npcs;
    for (int i = 0; i < 3; ++i)
        npcs.push_back(Npc({i * 2.0f, 0, 0}, 0, 1, EuCamp::eu_no_active_attack, SureDropRow(),
                           "guard" + std::to_string(i)));
    engine::LogCapture log;
    for (AIController* npc : npcs) npc->GetHit(EuHitWay::eu_barehand, 500);  // all in one frame
    Seconds(1.1f);
    // Three deaths fall due together, and each could open the tutorial; only the first may.
    EXPECT_EQ(log.Count("monitor guide opens"), 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    // The open tutorial stops the game's time. The scale and the level mode are shared by all
    // tests, so both are set back, or the next test would stand still.
    engine::Time::SetTimeScale(1);
    GameDataMgr::m_euLevelMode = EuLevelMode::eu_survive_level;
}

}  // namespace
