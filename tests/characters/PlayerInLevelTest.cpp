// The player in the dormitory of story level 1 under the display's buttons and the stick: he walks
// out of his cell, punches a guard in the walk and locks on it, rolls, and sneaks up behind a
// second guard to take it down from the action button.
#include "characters/Character.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/Input.h"
#include "engine/core/Prefs.h"
#include "engine/core/Probes.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "foundation/common/EuLevelMode.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "hud/display/ControlUI.h"
#include "levels/GameMgr.h"
#include "levels/NormalModeLevel.h"
#include "npc/NPCPool.h"
#include "npc/ai/AIController.h"
#include "support/GameFixture.h"

namespace {

class PlayerInLevelTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(UseSavedProgress());
        TeachEveryControl();
        GuideProgressMgr::GetInstance()->m_iShiftAttackTypeGuide = 1;
        GameDataMgr::m_euLevelMode = EuLevelMode::eu_normal_level;
        GameDataMgr::GetInstance()->m_oNormalModeLevel = std::make_unique<NormalModeLevel>(0);
        LoadScene("DormitoryScene", 30);
        player = PlayerMgr::GetInstance();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(ControlUI::GetInstance(), nullptr);
    }
    // An unalarmed guard at pos facing yaw degrees.
    static AIController* Guard(const std::string& name, const engine::Vector3& pos, float yaw) {
        AIController* npc = GameMgr::GetInstance()->m_oNPCPool->Spawn(EuCharacter::eu_police1, name);
        npc->transform()->SetPosition(pos);
        npc->transform()->SetEulerAngles({0, yaw, 0});
        Character post;
        post._Pos = pos;
        post.m_reserveData = 1;
        const auto* row = GameDataMgr::GetInstance()->m_oEnemyDataTable->GetEnemyDataByID(101);
        npc->CreateFSM(*row, post, static_cast<int>(EuCamp::eu_no_active_attack), false, false);
        return npc;
    }
    void Place(const engine::Vector3& at, float yaw) {
        player->transform()->SetPosition(at);
        player->transform()->SetEulerAngles({0, yaw, 0});
        engine::Physics::SyncTransforms();
        Frames(2);
    }
    static std::string Probe(const std::string& name) { return engine::Probes::Read(name).value_or(""); }
    static std::string Hud(const std::string& child) { return "UIRoot/ControlUI(Clone)/" + child; }

    PlayerMgr* player = nullptr;
};

TEST_F(PlayerInLevelTest, ThePlayerWalksPunchesRollsAndSneakKillsThroughTheDisplay) {
    // Out of the cell by the stick, as keys and scripts lean it.
    const engine::Vector3 start = player->transform()->position();
    engine::Input::SetVirtualStick({0, -1});
    Seconds(0.5f);
    engine::Input::SetVirtualStick({});
    Frames(2);
    EXPECT_GT((player->transform()->position() - start).magnitude(), 1.0f);

    AIController* guard = Guard("guard", {-6, 0, 0}, 90);
    Place({-7.2f, 0.05f, 0}, 90);
    // The level's groups draw their places from the one random source: the blow's own rolls are
    // pinned here.
    engine::Random::InitState(3);
    Tap(Hud("BtnAttack"));
    Seconds(1);
    EXPECT_EQ(Probe("player_target"), "guard");
    EXPECT_LT(guard->GetHP(), guard->m_fFullHP) << "the punch landed";

    Tap(Hud("BtnACC"));
    EXPECT_EQ(Probe("player_state"), "eu_rolling");
    Seconds(1);
    EXPECT_EQ(Probe("player_state"), "eu_melee_attack");

    // A second guard looks down the walk; the player squats two metres behind it.
    AIController* back = Guard("sentry", {4, 0, 0}, 90);
    player->EndSmoothAim();
    Place({2, 0.05f, 0}, 90);
    Tap(Hud("SpriteMoveType"));
    EXPECT_EQ(Probe("player_state"), "eu_squat");
    Frames(3);
    ASSERT_EQ(Probe("hud_action"), "eu_act_sneak");
    Tap(Hud("BtnAction"));
    EXPECT_TRUE(player->IsInSneaking());
    Seconds(4);
    EXPECT_FALSE(back->IsAlive());
    EXPECT_FALSE(player->IsInSneaking());
    EXPECT_EQ(Probe("player"), "alive");
}

}  // namespace
