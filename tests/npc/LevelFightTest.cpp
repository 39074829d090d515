// A guard in a level scene: it sees the player standing before it, closes in over the scene's
// navigation mesh and fights until the player is dead.
#include <algorithm>
#include <optional>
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

// The dormitory running as a story level's scene, and guards of enemy row 601 that attack on sight.
class LevelFightTest : public GameTest {
  protected:
    void EnterDormitory() {
        UseDataFolder();
        GameDataMgr::m_euLevelMode = EuLevelMode::eu_normal_level;
        GameDataMgr::GetInstance()->m_oNormalModeLevel = std::make_unique<NormalModeLevel>(0);
        LoadScene("DormitoryScene", 30);
        level = GameMgr::GetInstance();
        player = PlayerMgr::GetInstance();
        ASSERT_NE(level, nullptr);
        ASSERT_NE(player, nullptr);
        ASSERT_EQ(level->m_euGameState, EuGameState::eu_running);
    }
    // A guard standing at `at`, facing `toward`, at his post there.
    AIController* GuardAt(const engine::Vector3& at, const engine::Vector3& toward) {
        AIController* guard = level->m_oNPCPool->Spawn(EuCharacter::eu_police1, "guard");
        if (!guard) return nullptr;
        guard->transform()->SetPosition(at);
        guard->transform()->LookAt(engine::Vector3(toward.x, at.y, toward.z));
        Character post;
        post._Pos = at;
        post.m_reserveData = 1;
        const auto* row = GameDataMgr::GetInstance()->m_oEnemyDataTable->GetEnemyDataByID(601);
        if (!row) return nullptr;
        guard->CreateFSM(*row, post, static_cast<int>(EuCamp::eu_active_attack), false, false);
        return guard;
    }
    GameMgr* level = nullptr;
    PlayerMgr* player = nullptr;
};

TEST_F(LevelFightTest, AGuardInTheDormitorySeesPursuesAndKillsThePlayer) {
    ASSERT_NO_FATAL_FAILURE(EnterDormitory());
    ASSERT_TRUE(player->IsAlive());

    // The level's own groups stand in the scene too.
    const int others = std::stoi(engine::Probes::Read("npcs").value_or("0"));
    // In the player's cell, three metres behind it, facing it.
    engine::Transform* trs = player->transform();
    const engine::Vector3 at = trs->position() - trs->forward() * 3;
    AIController* guard = GuardAt(at, trs->position());
    ASSERT_NE(guard, nullptr);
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

// A guard who walks up to the player and stops to swing stands where he stopped: the chase's walk was
// the agent's, and a body that kept its pace after it slid on through the swings, shoving a player
// who stood his ground across the floor and into the wall behind him.
TEST_F(LevelFightTest, AGuardWhoStopsToSwingStandsAndLeavesThePlayerWhereHeStood) {
    ASSERT_NO_FATAL_FAILURE(EnterDormitory());

    // The player on the walk between the cells, the guard within sight east of him, facing him: the
    // walk runs on fourteen metres behind the player.
    engine::Transform* trs = player->transform();
    trs->SetPosition(engine::Vector3(0, trs->position().y, 0));
    Frames(2);
    const engine::Vector3 stood = trs->position();
    const engine::Vector3 at(3.5f, stood.y, 0);
    AIController* guard = GuardAt(at, stood);
    ASSERT_NE(guard, nullptr);

    auto flat = [](engine::Vector3 a, engine::Vector3 b) {
        a.y = b.y = 0;
        return engine::Vector3::Distance(a, b);
    };
    int attacking = 0;
    float slid = 0;
    std::optional<engine::Vector3> stopped;
    for (int frame = 0; frame < 60 * 20 && player->IsAlive() && attacking < 120; ++frame) {
        Frame();
        if (guard->CurrentStateID() != EuStateID::eu_attack) continue;
        if (!stopped) stopped = guard->transform()->position();
        slid = std::max(slid, flat(guard->transform()->position(), *stopped));
        ++attacking;
    }
    ASSERT_EQ(attacking, 120) << "the guard never stood two seconds swinging";
    EXPECT_LT(slid, 0.3f);
    EXPECT_LT(flat(trs->position(), stood), 0.5f);
}

}  // namespace
