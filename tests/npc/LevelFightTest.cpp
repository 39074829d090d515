// A guard in a level scene: it sees the player standing before it, closes in over the scene's
// navigation mesh and fights until the player is dead.
#include <set>
#include <string>

#include "characters/Character.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/Probes.h"
#include "engine/core/Transform.h"
#include "foundation/common/EuLevelMode.h"
#include "foundation/stores/GameDataMgr.h"
#include "levels/GameMgr.h"
#include "levels/NormalModeLevel.h"
#include "npc/NPCPool.h"
#include "npc/ai/AIController.h"
#include "support/GameFixture.h"

using FSM::EuStateID;

namespace {

TEST_F(GameTest, AGuardInTheDormitorySeesPursuesAndKillsThePlayer) {
    UseDataFolder();
    GameDataMgr::m_euLevelMode = EuLevelMode::eu_normal_level;
    GameDataMgr::GetInstance()->m_oNormalModeLevel = std::make_unique<NormalModeLevel>(0);
    LoadScene("DormitoryScene", 30);
    GameMgr* level = GameMgr::GetInstance();
    PlayerMgr* player = PlayerMgr::GetInstance();
    ASSERT_NE(level, nullptr);
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(level->m_euGameState, EuGameState::eu_running);
    ASSERT_TRUE(player->IsAlive());

    // The level's own groups stand in the scene too.
    const int others = std::stoi(engine::Probes::Read("npcs").value_or("0"));
    // In the player's cell, three metres behind it, facing it.
    engine::Transform* trs = player->transform();
    const engine::Vector3 at = trs->position() - trs->forward() * 3;
    AIController* guard = level->m_oNPCPool->Spawn(EuCharacter::eu_police1, "guard");
    ASSERT_NE(guard, nullptr);
    guard->transform()->SetPosition(at);
    guard->transform()->LookAt(engine::Vector3(trs->position().x, at.y, trs->position().z));
    Character post;
    post._Pos = at;
    post.m_reserveData = 1;
    const auto* row = GameDataMgr::GetInstance()->m_oEnemyDataTable->GetEnemyDataByID(601);
    ASSERT_NE(row, nullptr);
    guard->CreateFSM(*row, post, static_cast<int>(EuCamp::eu_active_attack), false, false);
    EXPECT_EQ(engine::Probes::Read("npc.guard.state").value_or(""), "eu_stand_idle");

    std::set<EuStateID> seen;
    for (int frame = 0; frame < 60 * 180 && player->IsAlive(); ++frame) {
        Frame();
        seen.insert(guard->CurrentStateID());
    }
    EXPECT_FALSE(player->IsAlive());
    EXPECT_TRUE(seen.count(EuStateID::eu_persuit));
    EXPECT_TRUE(seen.count(EuStateID::eu_attack));
    EXPECT_TRUE(guard->IsAlive());
    EXPECT_EQ(engine::Probes::Read("alarm").value_or(""), "1");
    EXPECT_EQ(engine::Probes::Read("npcs").value_or(""), std::to_string(others + 1));
}

}  // namespace
