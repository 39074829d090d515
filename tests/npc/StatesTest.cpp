// The NPC states outside the fight, one table per family: standing, lures, wander and group walk,
// flee, scare and fire, and the states no NPC is given.
#include <string>
#include <vector>

#include "NpcFixture.h"
#include "characters/animation/AnimControl.h"
#include "characters/lures/Cigarette.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "levels/GameMgr.h"
#include "levels/world/Books.h"
#include "npc/states/IdleWanderState.h"
#include "npc/states/PoliceGuideState.h"
#include "npc/states/RunAfraidState.h"

using FSM::EuStateID;
using FSM::EuTransition;

namespace {

// Starts each test with a floor and the player about 42 m from the origin, where the NPCs mostly
// stand. Tests that need him near move him themselves.
class StatesTest : public NpcTest {
  protected:
    void SetUp() override {
        NpcTest::SetUp();
        Floor();
        PlacePlayer({30, 0, 30});
    }
    static bool Playing(AIController* npc, EuCharacterAnim anim) {
        return npc->m_oAnimControl.Get()->IsPlayingAnim(anim);
    }
    static engine::Rigidbody* Body(AIController* npc) { return npc->GetComponent<engine::Rigidbody>(); }
    // The position is the middle of the box, so a face lies half the size away from it: at z 2.2
    // with depth 0.4 the near face is at 2.0.
    static engine::GameObject* Wall(const engine::Vector3& at, const engine::Vector3& size) {
        engine::GameObject* wall = engine::GameObject::Create("Wall");
        wall->SetLayer(8);
        wall->transform()->SetPosition(at);
        wall->AddComponent<engine::BoxCollider>()->SetSize(size);
        return wall;
    }
};

TEST_F(StatesTest, StandingStatesHoldTheirPoseFrozenAndGiveTheBodyBack) {
    // The reserve number given to Npc selects the standing behaviour: 10 and 5 both lead to
    // eu_stand_idle but with different poses, so the state alone does not fix the clip.
    struct Case {
        int reserve;
        EuStateID state;
        EuCharacterAnim pose;
        int constraints;
    };
    const Case cases[] = {
        {10, EuStateID::eu_stand_idle, EuCharacterAnim::eu_talk_threw_hand, 126},
        {5, EuStateID::eu_stand_idle, EuCharacterAnim::eu_sneak_lookaround, 126},
        {7, EuStateID::eu_sit_idle, EuCharacterAnim::eu_prisoner_bow_sit, 126},
        {13, EuStateID::eu_lay_nomove, EuCharacterAnim::eu_prisoner_lay_ground, 126},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.reserve);
        AIController* npc = Npc({0, 0, 0}, 0, k.reserve, EuCamp::eu_active_attack, EnemyRow(),
                                "n" + std::to_string(k.reserve));
        // The NPC has already entered its state once when it was made. Clearing the constraints
        // first means the 126 read below must come from the entry that follows.
        Body(npc)->SetConstraints(0);
        npc->EnterState(k.state);  // entered again over a free body
        EXPECT_EQ(npc->CurrentStateID(), k.state);
        EXPECT_TRUE(Playing(npc, k.pose));
        EXPECT_EQ(Body(npc)->constraints(), k.constraints);
        // The player walks up in front: the active enemy leaves for the pursuit, its body freed.
        PlacePlayer({0, 0, 3});
        Frames(2);
        EXPECT_EQ(npc->CurrentStateID(), EuStateID::eu_persuit);
        EXPECT_EQ(Body(npc)->constraints(), 116) << "the pose's freeze given back, the pursuit's own set";
        npc->ExecuteTransition(EuStateID::eu_back_to_init_pos_and_state);
        engine::Destroy(npc->gameObject());
        // The player goes back to his far place before the next NPC is made; otherwise it would
        // start with him 3 m in front and could leave its pose early.
        PlacePlayer({30, 0, 30});
        Frame();
    }
}

TEST_F(StatesTest, LuresStandTheNpcThenSendItBackToItsInitialState) {
    struct Case {
        const char* what;
        EuTransition lure;
        EuStateID state;
        // Puts the NPC into the pursuit before the lure, so that its initial state and the state
        // it was lured from differ. Only then can the final check tell which of the two it returns
        // to.
        bool pursuingFirst;
    };
    const Case cases[] = {
        {"magazine", EuTransition::eu_pornographic_magazine, EuStateID::eu_be_attracted_by_magazine, false},
        {"cigarette", EuTransition::eu_meet_poison_cigarette, EuStateID::eu_lost_move_capacity, false},
        {"cigarette on a pursuer", EuTransition::eu_meet_poison_cigarette, EuStateID::eu_lost_move_capacity,
         true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        AIController* npc = Npc({0, 0, 0}, 0, 1, EuCamp::eu_no_active_attack, EnemyRow(), k.what);
        if (k.pursuingFirst) npc->ExecuteTransition(EuStateID::eu_persuit);
        npc->ExecuteTransition(k.lure);
        EXPECT_EQ(npc->CurrentStateID(), k.state);
        EXPECT_TRUE(Playing(npc, EuCharacterAnim::eu_prisoner_stand_standard));
        // Game time: a frozen time scale holds the lure.
        engine::Time::SetTimeScale(0);
        Seconds(6);
        EXPECT_EQ(npc->CurrentStateID(), k.state);
        engine::Time::SetTimeScale(1);
        Seconds(4.9f);
        EXPECT_EQ(npc->CurrentStateID(), k.state);
        Seconds(0.2f);
        EXPECT_EQ(npc->CurrentStateID(), EuStateID::eu_stand_idle)
            << "back to the initial state, not the pursuit";
        engine::Destroy(npc->gameObject());
        Frame();
    }
    // A reinforcement officer's initial state is the pursuit: it goes back to it.
    AIController* police =
        Npc({0, 0, 0}, 0, 100, EuCamp::eu_active_attack, EnemyRow(), "police", false, true);
    // The pursuit is current before the lure as well, but for this NPC it is also the initial
    // state, so 5.2 s later it is pursuing again.
    police->ExecuteTransition(EuTransition::eu_pornographic_magazine);
    Seconds(5.2f);
    EXPECT_EQ(police->CurrentStateID(), EuStateID::eu_persuit);
}

TEST_F(StatesTest, TheCigaretteStopsNpcsOnlyAndDoesNotRestartTheLure) {
    engine::GameObject* cig = engine::Instantiate("Prop/Cigarette");
    cig->transform()->SetPosition({0, 0, 2});
    auto* lure = cig->GetComponent<Cigarette>();
    // A walking NPC: the pursuit carries it into the cigarette on the way to the player.
    AIController* npc = Npc({0, 0, 0}, 0, 1, EuCamp::eu_no_active_attack);
    Frame();
    EXPECT_EQ(npc->CurrentStateID(), EuStateID::eu_stand_idle);
    // Each pass sets the NPC 0.05 further along z, reaching the cigarette's z of 2 at i = 40 and
    // at most 2.95. The loop ends as soon as the trigger changes the state, and the pass limit
    // keeps a missed trigger from looping for ever.
    for (int i = 0; i < 60 && npc->CurrentStateID() != EuStateID::eu_lost_move_capacity; ++i) {
        npc->transform()->SetPosition({0, 0, i * 0.05f});
        Frame();
    }
    EXPECT_EQ(npc->CurrentStateID(), EuStateID::eu_lost_move_capacity);
    FSM::FSMState* state = npc->CurrentState();
    // This is a keep time, not a clock reading. A restarted lure would begin again near 0 after
    // the second touch, so a value more than 0.9 above this one shows that the first lure is still
    // running.
    const float entered = state->GetStateKeepTime();
    Seconds(1);
    // Touching it again keeps the running lure.
    lure->OnTriggerEnter(npc->GetComponent<engine::Collider>());
    EXPECT_GT(state->GetStateKeepTime(), entered + 0.9f);
    // The player and a character-layer object without a controller are left alone.
    engine::GameObject* prop = engine::GameObject::Create("Weapon");
    // Layer 10 with no AIController: the trigger has to cope with finding no controller on an
    // object of that layer.
    prop->SetLayer(10);
    auto* box = prop->AddComponent<engine::BoxCollider>();
    lure->OnTriggerEnter(box);
    lure->OnTriggerEnter(player->gameObject()->AddComponent<engine::BoxCollider>());
    // The NPC is still in the lure it was in before, so touches by the other two objects did not
    // disturb it either.
    EXPECT_EQ(npc->CurrentStateID(), EuStateID::eu_lost_move_capacity);
}

// Calls the trigger by hand at chosen times, so only the clock and the NPC's state decide the
// outcome. The steps depend on the time added up so far; changing one wait shifts the later ones.
TEST_F(StatesTest, TheMagazineLuresAnNpcOnceInTwentySecondsAndNeverOneThatAttacks) {
    engine::GameObject* magazine = engine::Instantiate("Prop/Magazine");
    magazine->transform()->SetPosition({0, 0, 2});
    auto* lure = magazine->GetComponent<Books>();
    ASSERT_NE(lure, nullptr);
    AIController* npc = Npc({0, 0, 0}, 0, 1, EuCamp::eu_no_active_attack);
    Frame();
    auto* collider = npc->GetComponent<engine::Collider>();
    // Game time starts at the last lure's stamp of 0: the first 20 s lure nobody.
    lure->OnTriggerEnter(collider);
    EXPECT_EQ(npc->CurrentStateID(), EuStateID::eu_stand_idle);
    // Takes game time past the 20 s gap counted from the stamp of 0, so the same touch that failed
    // above now works.
    Seconds(20.5f);
    lure->OnTriggerEnter(collider);
    EXPECT_EQ(npc->CurrentStateID(), EuStateID::eu_be_attracted_by_magazine);
    // The lure stamps the NPC with the current game time, and the next gap is counted from here.
    EXPECT_NEAR(npc->m_fLastBeAttractedTime, engine::Time::time(), 1e-3f);
    Seconds(5.2f);
    EXPECT_EQ(npc->CurrentStateID(), EuStateID::eu_stand_idle);
    // Only 5.2 s have gone by since the stamp, so the touch is refused although the NPC is back in
    // its initial state.
    lure->OnTriggerEnter(collider);
    EXPECT_EQ(npc->CurrentStateID(), EuStateID::eu_stand_idle) << "lured again within 20 s";
    // Brings the time since the last lure to 20.2 s. The gap is over, so the attack state alone
    // can be what refuses the next touch.
    Seconds(15);
    npc->ExecuteTransition(EuStateID::eu_attack);
    ASSERT_EQ(npc->CurrentStateID(), EuStateID::eu_attack);
    lure->OnTriggerEnter(collider);
    EXPECT_EQ(npc->CurrentStateID(), EuStateID::eu_attack);
    // The player and a character-layer object without a controller are left alone.
    engine::GameObject* prop = engine::GameObject::Create("Weapon");
    prop->SetLayer(10);
    lure->OnTriggerEnter(prop->AddComponent<engine::BoxCollider>());
    lure->OnTriggerEnter(player->gameObject()->AddComponent<engine::BoxCollider>());
}

// Checks the path points, the rest, the slow-motion stop and the walk speed on one wanderer,
// writing to the state's fields to skip the waiting.
TEST_F(StatesTest, TheWandererLaysItsPointsShortOfWallsAndRestsBetweenThem) {
    Wall({0, 1, 2.2f}, {4, 2, 0.4f});  // its near face 2 m ahead
    AIController* npc = Npc({0, 0, 0}, 0, 3, EuCamp::eu_no_active_attack);
    auto* wander = dynamic_cast<FSM::IdleWanderState*>(npc->CurrentState());
    ASSERT_NE(wander, nullptr);
    EXPECT_NEAR(wander->m_arrWanderPath[1].z, 1.6f, 0.02f) << "the hit at 2 m less 0.4";
    // With nothing in the way a point lies the full 5 m out. Index 1 is ahead on z, 2 behind, 3
    // along positive x, and 0 is the start, raised by 0.2.
    EXPECT_NEAR(wander->m_arrWanderPath[2].z, -5, 1e-3f);
    EXPECT_NEAR(wander->m_arrWanderPath[3].x, 5, 1e-3f);
    EXPECT_NEAR(wander->m_arrWanderPath[0].y, 0.2f, 1e-3f);
    AnimControl* anim = npc->m_oAnimControl.Get();
    EXPECT_FLOAT_EQ(anim->GetAnimSpeed(EuCharacterAnim::eu_walk), 0.6f);
    // At its start it rests 3 to 5.1 s, then heads for a free point (or the start when blocked).
    Frame();
    // The end of the rest is a real-time stamp, so it is compared with realtimeSinceStartup and
    // not with game time. The lower bound of 2.9 leaves room for the frame that has already run.
    const float rest = wander->_fRestEndTime - engine::Time::realtimeSinceStartup();
    EXPECT_GE(rest, 2.9f);
    EXPECT_LE(rest, 5.1f);
    engine::Vector3 at = npc->transform()->position();
    // Shorter than the shortest rest of 3 s, so the NPC must still be on its spot whatever length
    // was drawn.
    Seconds(2.5f);
    EXPECT_NEAR(engine::Vector3::Distance(npc->transform()->position(), at), 0, 1e-4f);
    // Slow motion stands it still.
    wander->_fRestEndTime = 0;
    wander->m_iCurPointIndex = 2;
    // Half speed, not a full stop: the wanderer waits even though game time still runs. The same
    // 20 frames at scale 1 move it more than 0.1.
    engine::Time::SetTimeScale(0.5f);
    Frames(20);
    EXPECT_NEAR(engine::Vector3::Distance(npc->transform()->position(), at), 0, 1e-4f);
    engine::Time::SetTimeScale(1);
    Frames(20);
    EXPECT_GT(engine::Vector3::Distance(npc->transform()->position(), at), 0.1f);
    npc->ExecuteTransition(EuStateID::eu_persuit);
    EXPECT_FLOAT_EQ(anim->GetAnimSpeed(EuCharacterAnim::eu_walk), 1.0f) << "the walk speed back";
}

TEST_F(StatesTest, ABlockedWayToTheDrawnPointSendsTheWandererHome) {
    AIController* npc = Npc({0, 0, 0}, 0, 3, EuCamp::eu_no_active_attack);
    auto* wander = dynamic_cast<FSM::IdleWanderState*>(npc->CurrentState());
    ASSERT_NE(wander, nullptr);
    // Walls put up after the points were laid block every way out.
    Wall({0, 0.5f, 1}, {3, 1, 0.2f});
    Wall({0, 0.5f, -1}, {3, 1, 0.2f});
    Wall({1, 0.5f, 0}, {0.2f, 1, 3});
    Wall({-1, 0.5f, 0}, {0.2f, 1, 3});
    Frames(2);
    // The next point is drawn at random, so a single pass could succeed by luck. The extra Random
    // call moves the generator on, and the rest and position are reset so that each pass draws
    // again from the start.
    for (int i = 0; i < 6; ++i) {
        engine::Random::Range(0, 1);
        wander->_fRestEndTime = 0;
        npc->transform()->SetPosition({0, 0, 0});
        Frame();
        EXPECT_EQ(wander->m_iCurPointIndex, 0);
    }
}

TEST_F(StatesTest, TheRunawayRunsBackToItsStartOnlyWhenThePlayerIsAwayFromIt) {
    engine::GameObject* a = engine::GameObject::Create("SpawnA");
    a->transform()->SetPosition({6, 0, 0});
    // With a single spawn point the random choice has one possible result, so the target can be
    // checked exactly.
    level->m_listNPCSpawnSet = {a->transform()};
    PlacePlayer({0, 0, 3});
    AIController* npc = Npc({0, 0, 0}, 0, 12, EuCamp::eu_no_active_attack);
    auto* run = dynamic_cast<FSM::RunAfraidState*>(npc->CurrentState());
    ASSERT_NE(run, nullptr);
    EXPECT_NEAR(run->_vtTargetPoint.x, 6, 1e-4f);
    struct Case {
        engine::Vector3 player;
        float nextX;
    };
    // The player 3 from the start: another spawn point (the only one); farther: the start.
    for (Case k : {Case{{0, 0, 3}, 6}, Case{{4, 0, 4}, 0}}) {
        PlacePlayer(k.player);
        npc->transform()->SetPosition(run->_vtTargetPoint);
        // Target and NPC are put on the same spot, so it counts as arrived and the next frame must
        // choose a new target.
        run->_vtTargetPoint = {6, 0, 0};
        npc->transform()->SetPosition({6, 0, 0});
        PlacePlayer(k.player);
        // The distance is measured from the start, not from the NPC. In the first row the player
        // is 3 from the start and about 6.7 from the NPC, yet it does not go home; in the second
        // he is about 5.7 from the start and 4.5 from the NPC, and it does.
        Frame();
        EXPECT_NEAR(run->_vtTargetPoint.x, k.nextX, 1e-4f) << k.player.x;
    }
    // A scene without spawn points sends it to the origin.
    level->m_listNPCSpawnSet.clear();
    PlacePlayer({0, 0, 1});
    // Starts at x 3, so a target at the origin cannot be mistaken for its own start.
    AIController* other = Npc({3, 0, 0}, 0, 12, EuCamp::eu_no_active_attack, EnemyRow(), "other");
    auto* runOther = dynamic_cast<FSM::RunAfraidState*>(other->CurrentState());
    ASSERT_NE(runOther, nullptr);
    EXPECT_NEAR(runOther->_vtTargetPoint.magnitude(), 0, 1e-4f);
}

TEST_F(StatesTest, TheScaredOnlyPlayItsAfraidClipsUntilAHitMovesIt) {
    AIController* npc = Npc({0, 0, 0}, 0, 11, EuCamp::eu_no_active_attack);
    EXPECT_EQ(npc->CurrentStateID(), EuStateID::eu_scare);
    EXPECT_TRUE(Playing(npc, EuCharacterAnim::eu_prisoner_stand_to_afraid));
    // While the NPC is scared, PlayAnim requests from outside are dropped. The same call after the
    // hit works, which shows that leaving the state lifts the block.
    npc->PlayAnim(EuCharacterAnim::eu_walk);
    EXPECT_FALSE(Playing(npc, EuCharacterAnim::eu_walk)) << "dropped while scared";
    const float length =
        npc->m_oAnimControl.Get()->GetAnimDurationTime(EuCharacterAnim::eu_prisoner_stand_to_afraid);
    // The wait is taken from the clip itself, so the test still holds if the animation's length
    // changes. The lasting afraid clip follows once the first has run out.
    Seconds(length + 0.1f);
    EXPECT_TRUE(Playing(npc, EuCharacterAnim::eu_prisoner_afraid));
    EXPECT_EQ(Body(npc)->constraints(), 126);
    npc->GetHit(EuHitWay::eu_barehand, 1);
    EXPECT_NE(npc->CurrentStateID(), EuStateID::eu_scare);
    npc->PlayAnim(EuCharacterAnim::eu_walk);
    EXPECT_TRUE(Playing(npc, EuCharacterAnim::eu_walk));
}

TEST_F(StatesTest, ABurningNpcFallsThenRolls) {
    AIController* npc = Npc({0, 0, 0}, 0, 1, EuCamp::eu_no_active_attack);
    Frame();  // the object's first start adds the scare and fire states
    // EnterState does nothing and logs nothing for a state that is not listed, so without the
    // frame above the NPC would just go on standing.
    npc->EnterState(EuStateID::eu_roll_in_fire);
    EXPECT_TRUE(Playing(npc, EuCharacterAnim::eu_stand_to_falldown));
    const float length =
        npc->m_oAnimControl.Get()->GetAnimDurationTime(EuCharacterAnim::eu_stand_to_falldown);
    Seconds(length + 0.1f);
    EXPECT_TRUE(Playing(npc, EuCharacterAnim::eu_roll_in_fire));
    // Sets the health and sends the event by hand, so the test covers the way from the fire state
    // to eu_dead and not the fire's damage.
    npc->m_fHp = 0;
    npc->ExecuteTransition(EuTransition::eu_no_health);
    EXPECT_EQ(npc->CurrentStateID(), EuStateID::eu_dead);
}

TEST_F(StatesTest, StatesNoNpcIsGivenAreNeverEntered) {
    AIController* npc = Npc({0, 0, 0}, 0, 1, EuCamp::eu_no_active_attack);
    // Switches through ExecuteTransition because it logs a missing id, where EnterState would stay
    // silent. The NPC must remain in its initial state after each one.
    for (EuStateID id : {EuStateID::eu_speak, EuStateID::eu_assign_task, EuStateID::eu_attack_escoter,
                         EuStateID::eu_police_guide, EuStateID::eu_police_stand,
                         EuStateID::eu_prisoner_face_to_wall, EuStateID::eu_patrol}) {
        engine::LogCapture log;
        npc->ExecuteTransition(id);
        EXPECT_EQ(npc->CurrentStateID(), EuStateID::eu_stand_idle);
        EXPECT_TRUE(log.Contains("NOT EXIST STATE " + EnumToString(id)));
    }
    // Given one, a guide officer leaves for the patrol no NPC has when a fight breaks out.
    npc->AddState(std::make_unique<FSM::PoliceGuideState>());
    npc->EnterState(EuStateID::eu_police_guide);
    level->m_isHappenFight = true;
    // Opened before the frame because the officer reacts to the fight during it. The target is not
    // listed, so the miss is logged and the officer stays in eu_police_guide.
    engine::LogCapture log;
    Frame();
    EXPECT_TRUE(log.Contains("NOT EXIST STATE eu_patrol"));
    EXPECT_EQ(npc->CurrentStateID(), EuStateID::eu_police_guide);
}

}  // namespace
