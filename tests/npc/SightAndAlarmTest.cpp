// An active enemy's sight: the cone ahead, the half-distance sides and back, the height limit, the
// line of sight through fences but not walls; the group alarm; what each camp does.
#include <cmath>
#include <string>
#include <vector>

#include "NpcFixture.h"
#include "engine/core/Probes.h"
#include "foundation/common/Layer.h"
#include "levels/GameMgr.h"
#include "npc/group/AIGroup.h"

using FSM::EuStateID;

namespace {

// A point on a circle round the origin, with the angle measured from +z towards +x. At(2.5, 120)
// is about (2.17, 0, -1.25), to the right and behind a guard who faces +z.
engine::Vector3 At(float distance, float degrees, float height = 0) {
    const float r = degrees * 3.14159265f / 180.0f;
    return {distance * std::sin(r), height, distance * std::cos(r)};
}

engine::GameObject* Wall(const engine::Vector3& pos, int layer) {
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->SetLayer(layer);
    // The position given is the wall's foot: half of its 3 m height is added, so it stands on the
    // floor. It is 4 m wide along x and thin along z, which bars the way to a guard looking along
    // +z.
    wall->transform()->SetPosition(pos + engine::Vector3(0, 1.5f, 0));
    wall->AddComponent<engine::BoxCollider>()->SetSize({4, 3, 0.2f});
    return wall;
}

class SightTest : public NpcTest {
  protected:
    // Whether an NPC at the origin facing +z starts a pursuit within a few frames.
    bool Sees(const engine::Vector3& playerPos, EuCamp camp = EuCamp::eu_active_attack) {
        // The player is placed before the guard exists, so the guard's first look already finds
        // him there.
        PlacePlayer(playerPos);
        AIController* npc = Npc({0, 0, 0}, 0, 1, camp);
        Frames(3);
        const bool seen = npc->CurrentStateID() == EuStateID::eu_persuit;
        // The state was read before this, as the guard must not be touched once destroyed. The
        // frame that follows lets the scene run on without him, so guards do not pile up from case
        // to case.
        engine::Destroy(npc->gameObject());
        Frame();
        return seen;
    }
};

// Cases come in pairs on either side of a limit: 5 m is seen ahead and 6 m is not, while at 45
// degrees 2.5 m is seen and 3 m is not. At 120 degrees the stance alone decides, with the distance
// unchanged.
TEST_F(SightTest, ConeDistanceAndHeight) {
    struct Case {
        const char* what;
        engine::Vector3 pos;
        bool squat;
        bool seen;
    };
    const std::vector<Case> cases = {
        {"5 m straight ahead", At(5, 0), false, true},
        {"6 m straight ahead", At(6, 0), false, false},
        {"3 m at 45 degrees", At(3, 45), false, false},
        {"2.5 m at 45 degrees", At(2.5f, 45), false, true},
        {"2.5 m at 120 degrees upright", At(2.5f, 120), false, true},
        {"2.5 m at 120 degrees squatting", At(2.5f, 120), true, false},
        {"2 m at 160 degrees", At(2, 160), false, false},
        {"1.2 m above, ahead", At(3, 0, 1.2f), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // ChangeMoveType switches between the two stances, so it is called only when the present
        // one is wrong. The check after it stops the test if the switch did not take.
        if (c.squat != player->IsSquatMove()) player->ChangeMoveType();
        ASSERT_EQ(player->IsSquatMove(), c.squat);
        if (c.pos.y > 0) {
            // A ledge for the player to stand on above the NPC.
            engine::GameObject* ledge = engine::GameObject::Create("Ledge");
            // The cube is 1 m high and centred half a metre below the point, so for a height of
            // 1.2 its top is at 1.2. The player is set 0.05 above it, clear of its surface, and at
            // 3 m straight ahead only the height can hide him.
            ledge->transform()->SetPosition(c.pos - engine::Vector3(0, 0.5f, 0));
            ledge->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
            EXPECT_EQ(Sees(c.pos + engine::Vector3(0, 0.05f, 0)), c.seen);
            engine::Destroy(ledge);
            continue;
        }
        EXPECT_EQ(Sees(c.pos), c.seen);
    }
}

// Guard at z 0, player at z 4, and everything between them in a row: trigger at 1.5, fence at 2,
// wall at 3. Taking the fence away leaves the wall as the first solid thing on the line.
TEST_F(SightTest, WallsBlockAndFencesAndTriggersDoNot) {
    engine::GameObject* trigger = Wall({0, 0, 1.5f}, 0);
    trigger->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    engine::GameObject* fence = Wall({0, 0, 2}, Layer::TRANSPARENT_FENCE);
    EXPECT_TRUE(Sees(At(4, 0)));
    engine::GameObject* wall = Wall({0, 0, 3}, Layer::NO_TRANSPARENT_COLLIDER);
    // The fence is the nearest hit: the wall behind it does not count.
    EXPECT_TRUE(Sees(At(4, 0)));
    engine::Destroy(fence);
    Frame();
    PlacePlayer(At(4, 0));
    // This guard is made by hand instead of through Sees because he has to outlive the wall: the
    // same guard must first stay idle and then start after the player once it is gone.
    AIController* npc = Npc({0, 0, 0}, 0, 1);
    Frames(3);
    EXPECT_EQ(npc->CurrentStateID(), EuStateID::eu_stand_idle);
    EXPECT_TRUE(npc->IsSightBlocked());
    engine::Destroy(wall);
    Frames(2);
    EXPECT_EQ(npc->CurrentStateID(), EuStateID::eu_persuit);
}

// The player stands 3 m ahead, well inside the cone, so a guard who stays idle does so because of
// the hold. Each hold is lifted just before the next is set, with no frame between, so every wait
// tests one hold alone.
TEST_F(SightTest, NoOneLooksWhileTheLevelHolds) {
    PlacePlayer(At(3, 0));
    AIController* npc = Npc({0, 0, 0}, 0, 1);
    level->m_euGameState = EuGameState::eu_pause;
    Frames(3);
    EXPECT_EQ(npc->CurrentStateID(), EuStateID::eu_stand_idle);
    level->m_euGameState = EuGameState::eu_running;
    level->SetExecuteSmallGame(true);
    Frames(3);
    EXPECT_EQ(npc->CurrentStateID(), EuStateID::eu_stand_idle);
    level->SetExecuteSmallGame(false);
    player->m_bSneakKilling = true;
    Frames(3);
    EXPECT_EQ(npc->CurrentStateID(), EuStateID::eu_stand_idle);
    player->m_bSneakKilling = false;
    Frames(2);
    // The same guard now sets off, which shows that the idle checks above did not pass for some
    // other reason, such as a blocked view.
    EXPECT_EQ(npc->CurrentStateID(), EuStateID::eu_persuit);
}

// Sight and being hittable are separate traits: two camps do not look but can be hurt, one does
// both and one neither. At 4 m ahead the player is in plain view in each case.
TEST_F(SightTest, EachCampLooksOrWaits) {
    struct Case {
        EuCamp camp;
        bool sees;
        bool hittable;
    };
    for (const Case& c : std::vector<Case>{{EuCamp::eu_no_active_attack, false, true},
                                           {EuCamp::eu_evil_value_to_active_attack, false, true},
                                           {EuCamp::eu_active_attack, true, true},
                                           {EuCamp::eu_no_hitted, false, false}}) {
        SCOPED_TRACE(EnumToString(c.camp));
        PlacePlayer(At(4, 0));
        AIController* npc = Npc({0, 0, 0}, 0, 1, c.camp);
        Frames(3);
        EXPECT_EQ(npc->CurrentStateID() == EuStateID::eu_persuit, c.sees);
        // Health is read just before the blow and compared with itself, so the check does not
        // depend on the row's full health or on the damage dealt.
        const float hp = npc->GetHP();
        npc->GetHit(EuHitWay::eu_barehand, 5);
        EXPECT_EQ(npc->GetHP() < hp, c.hittable);
        // A hit sends a fighter after the player; the unhittable one does not notice.
        Frame();
        EXPECT_EQ(npc->IsInNoAttackState(), !c.hittable);
        engine::Destroy(npc->gameObject());
        Frame();
    }
    // The enemy camp makes a neutral hittable with the enemy blip, yet it looks only once told to.
    PlacePlayer(At(4, 0));
    AIController* npc = Npc({0, 0, 0}, 0, 1, EuCamp::eu_no_hitted);
    // Changing the camp makes him hittable but leaves him idle for three frames with the player in
    // view. Only SetToActiveAttack below starts him looking.
    npc->SetToAttackCamp();
    Frames(3);
    EXPECT_TRUE(npc->GetIsHitted());
    EXPECT_EQ(npc->CurrentStateID(), EuStateID::eu_stand_idle);
    npc->SetToActiveAttack();
    Frames(2);
    EXPECT_EQ(npc->CurrentStateID(), EuStateID::eu_persuit);
}

// Only the seer looks for the player. The other members are of a camp that does not attack on
// sight, so whatever they do comes from the group's alarm.
TEST_F(SightTest, OneMemberSeesAndTheGroupComes) {
    PlacePlayer(At(4, 0));
    AIController* seer = Npc({0, 0, 0}, 0, 1, EuCamp::eu_active_attack, EnemyRow(), "A_1_0");
    // The other two face away, one near, one farther than the fists reach.
    AIController* near = Npc({1, 0, 3}, 180, 1, EuCamp::eu_no_active_attack, EnemyRow(), "A_1_1");
    AIController* far = Npc({-6, 0, -6}, 180, 1, EuCamp::eu_no_active_attack, EnemyRow(), "A_1_2");
    // Mirrors the far member's place and shares his camp, yaw and distance from the player, but
    // belongs to no group. If he stays idle, the alarm did not spread by distance.
    AIController* stranger = Npc({6, 0, -6}, 180, 1, EuCamp::eu_no_active_attack, EnemyRow(), "B_2_0");
    engine::GameObject* go = engine::GameObject::Create("A_1");
    AIGroup* group = go->AddComponent<AIGroup>();
    group->InitGroupNPC(Group(), {seer, near, far});
    // The link is needed both ways: the group was handed its members above, and here each member
    // is given his group.
    for (AIController* npc : {seer, near, far}) npc->m_oGroup = group;
    EXPECT_EQ(engine::Probes::Read("alarm").value_or(""), "0");
    Frames(3);
    EXPECT_TRUE(group->IsAttackPlay());
    EXPECT_EQ(seer->CurrentStateID(), EuStateID::eu_persuit);
    // From (1, 0, 3) to the player at (0, 0, 4) is about 1.41 m, so he strikes without a chase.
    // The far member, about 11.7 m away, has to pursue first.
    EXPECT_EQ(near->CurrentStateID(), EuStateID::eu_attack);  // within 2.2 of the player
    EXPECT_EQ(far->CurrentStateID(), EuStateID::eu_persuit);
    EXPECT_EQ(stranger->CurrentStateID(), EuStateID::eu_stand_idle);
    EXPECT_EQ(engine::Probes::Read("alarm").value_or(""), "1");
    EXPECT_EQ(engine::Probes::Read("npcs").value_or(""), "4");
    EXPECT_EQ(engine::Probes::Read("npc.A_1_1.state").value_or(""), "eu_attack");
    EXPECT_EQ(engine::Probes::Read("npc.B_2_0.state").value_or(""), "eu_stand_idle");
}

}  // namespace
