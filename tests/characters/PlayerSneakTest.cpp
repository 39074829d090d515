// The sneak-kill offer on the action button: squatting close behind an unalarmed NPC with room behind
// it, withdrawn as soon as one condition fails; each press checks again; a finished kill is counted.
#include <cmath>

#include "PlayerFightFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "foundation/common/Layer.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/stores/GameDataMgr.h"
#include "hud/display/ControlUI.h"
#include "levels/GameMgr.h"
#include "npc/mission/MissionState.h"

namespace {

class PlayerSneakTest : public PlayerFightTest {
  protected:
    void SetUp() override {
        PlayerFightTest::SetUp();
        Store()->m_iTutorialCompleteFlag = 1;
        MakeUIRoot();
        engine::GameObject::Create("UIMgr")->AddComponent<UIMgr>()->ActiveControlUI();
        Frame();
        hud = ControlUI::GetInstance();
        ASSERT_NE(hud, nullptr);
    }
    // The NPC at the origin facing +z; the player at distance d behind it, angle degrees off its back.
    TargetDummy* Behind(float d, float angle) {
        TargetDummy* npc = Npc({0, 0, 0});
        const float r = angle * 3.14159265f / 180;
        player->transform()->SetPosition({d * std::sin(r), 0.05f, -d * std::cos(r)});
        return npc;
    }
    bool Offered() const {
        return hud->IsActionOffered() && hud->GetOfferedAction() == EuActionType::eu_act_sneak;
    }
    ControlUI* hud = nullptr;
};

TEST_F(PlayerSneakTest, ASquattingPlayerCloseBehindAnUnalarmedNpcIsOffered) {
    struct Case {
        float d, angle;
        bool squat, offered;
    } cases[] = {
        {3.9f, 84, true, true}, {3.9f, 0, false, false},  // standing
        {4.0f, 0, true, false}, {2, 85.5f, true, false}, {2, 120, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d << " " << c.angle);
        TargetDummy* npc = Behind(c.d, c.angle);
        if (c.squat) player->ChangeMoveType();
        Frames(3);
        EXPECT_EQ(Offered(), c.offered);
        EXPECT_EQ(player->IsSneakOffered(), c.offered);
        if (c.squat) {
            player->ChangeMoveType();  // standing up withdraws the offer
            Frames(2);
            EXPECT_FALSE(Offered());
        }
        engine::World::Get().DestroyImmediate(npc->gameObject());
        Frame();
    }
}

// The sneak icon stands over the victim's position raised by the player's height offset, 1.9 m; the
// nearest-NPC marker one unit over the NPC's position.
TEST_F(PlayerSneakTest, TheMarkersStandAtTheirHeightsOverTheNpc) {
    TargetDummy* npc = Behind(2, 0);
    player->ChangeMoveType();
    Frames(30);  // the camera settles behind the squatting player
    ASSERT_TRUE(Offered());
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    struct Case {
        const char* name;
        float height;
    };
    for (const Case& c : {Case{"SpriteInteractionOfNPC", 1.9f}, Case{"SpriteTmpSelectedNPCFlag", 1}}) {
        SCOPED_TRACE(c.name);
        engine::Transform* marker = hud->transform()->FindDeep(c.name);
        ASSERT_NE(marker, nullptr);
        EXPECT_TRUE(marker->gameObject()->activeSelf());
        const engine::Vector3 want = hud->ScreenPos_to_UIPos(
            cam->WorldToScreenPoint(npc->transform()->position() + engine::Vector3(0, c.height, 0)));
        EXPECT_NEAR(marker->localPosition().x, want.x, 1);
        EXPECT_NEAR(marker->localPosition().y, want.y, 1);
    }
}

TEST_F(PlayerSneakTest, AWallBehindTheNpcOffersNothingButKeepsAnOffer) {
    // A narrow wall right behind the NPC, clear of the line between the two.
    TargetDummy* npc = Behind(2, 60);
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->SetLayer(Layer::NO_TRANSPARENT_COLLIDER);
    wall->transform()->SetPosition({0, 1, -0.6f});
    wall->AddComponent<engine::BoxCollider>()->SetSize({1, 2, 0.2f});
    player->ChangeMoveType();
    Frames(3);
    EXPECT_FALSE(Offered()) << "no room for the kill behind the NPC";
    wall->transform()->SetPosition({0, 1, -20});
    Frames(3);
    ASSERT_TRUE(Offered());
    wall->transform()->SetPosition({0, 1, -0.6f});
    Frames(3);
    EXPECT_TRUE(Offered()) << "a wall coming up behind leaves the offer as it was";
    (void)npc;
}

TEST_F(PlayerSneakTest, APressChecksAgainAndAKillRunsUntilItsEnd) {
    TargetDummy* npc = Behind(2, 0);
    player->ChangeMoveType();
    Frames(3);
    ASSERT_TRUE(Offered());
    // The NPC turns round before the press: the kill does not start and the state is free again.
    npc->transform()->SetEulerAngles({0, 180, 0});
    player->SneakBareHand();
    Frame();
    EXPECT_FALSE(player->IsInSneaking());
    EXPECT_TRUE(player->m_oAttackState->IsPermitQuitCurState());
    EXPECT_FALSE(player->IsSuspendMove());
    ASSERT_NE(player->m_oMissionState, nullptr);
    npc->transform()->SetEulerAngles({0, 0, 0});
    player->ChangeMoveType();
    Frames(3);
    ASSERT_TRUE(Offered());
    hud->ClickActionBtn();
    Frame();
    EXPECT_TRUE(player->IsInSneaking());
    EXPECT_TRUE(player->IsSuspendMove());
    const float hp = player->GetHP();
    player->GetHit(EuHitWay::eu_barehand, 10);
    EXPECT_FLOAT_EQ(player->GetHP(), hp) << "no hits during a kill";
    EXPECT_EQ(player->m_oMissionState->m_sSneakNPCCount, 0) << "a kill counts when it is over";
    Seconds(3.2f);
    EXPECT_FALSE(player->IsInSneaking());
    EXPECT_FALSE(npc->IsAlive());
    EXPECT_FALSE(player->IsSuspendMove());
    EXPECT_EQ(player->m_oMissionState->m_sSneakNPCCount, 1);
    EXPECT_TRUE(player->m_oMissionState->IsFinishedSneakAttack());
}

TEST_F(PlayerSneakTest, TheKnifeAndBatonBlowsTakeTheOfferedNpcWhileHeLives) {
    struct Case {
        int melee;  // 101 knife, 102 baton
        bool alive;
        bool starts;
    };
    for (Case c : {Case{101, true, true}, Case{102, true, true}, Case{101, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.melee << " " << c.alive);
        Equip(c.melee, 0, 0);
        TargetDummy* npc = Behind(2, 0);
        player->ChangeMoveType();
        Frames(3);
        ASSERT_TRUE(Offered());
        // He turns round and steps away before the press; only a dead one is refused.
        npc->transform()->SetEulerAngles({0, 180, 0});
        npc->transform()->SetPosition({0, 0, 5});
        if (!c.alive) npc->m_fHp = 0;
        const float d = c.melee == 101 ? player->KnifeSneak() : player->BatonSneak();
        EXPECT_EQ(d > 0, c.starts);
        Seconds(4);
        EXPECT_FALSE(player->IsInSneaking());
        engine::World::Get().DestroyImmediate(npc->gameObject());
        Frame();
    }
}

TEST_F(PlayerSneakTest, TheVictimWearsTheSneakShaderOnlyWhileTheKillRuns) {
    TargetDummy* npc = Behind(2, 0);
    TargetDummy* other = Npc({6, 0, 6});
    engine::Renderer* body = npc->ModelRenderer();
    engine::Renderer* otherBody = other->ModelRenderer();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(otherBody, nullptr);
    const engine::Shader* own = body->material()->shader();
    const engine::Shader* otherOwn =
        otherBody->sharedMaterial() ? otherBody->sharedMaterial()->shader() : nullptr;
    ASSERT_NE(own, GameMgr::GetNpcSneakShader());
    player->ChangeMoveType();
    Frames(3);
    ASSERT_TRUE(Offered());
    hud->ClickActionBtn();
    Frame();
    ASSERT_TRUE(player->IsInSneaking());
    EXPECT_EQ(body->material()->shader()->name(), "NpcSneakAndMobileDiffuse");
    // The swap is the victim's own: a body sharing its model's material keeps its shader.
    if (otherOwn) {
        EXPECT_EQ(otherBody->sharedMaterial()->shader(), otherOwn);
    }
    Seconds(3.2f);
    EXPECT_FALSE(player->IsInSneaking());
    EXPECT_EQ(body->material()->shader(), own) << "its own shader is back when the kill ends";
}

TEST_F(PlayerSneakTest, AKillThatCannotStartLeavesTheShaderAlone) {
    TargetDummy* npc = Behind(2, 0);
    engine::Renderer* body = npc->ModelRenderer();
    ASSERT_NE(body, nullptr);
    const engine::Shader* own = body->material()->shader();
    player->ChangeMoveType();
    Frames(3);
    ASSERT_TRUE(Offered());
    npc->transform()->SetEulerAngles({0, 180, 0});
    player->SneakBareHand();
    Frames(2);
    EXPECT_EQ(body->material()->shader(), own);
}

}  // namespace
