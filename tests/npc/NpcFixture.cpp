// The NPC fixture's steps that reach the level manager and the store.
#include "npc/NpcFixture.h"

#include "foundation/stores/GameDataMgr.h"
#include "levels/GameMgr.h"

// The level manager is created and set running before the player's template is instantiated. The
// player starts 30 m out along z, and health is written after the first frame, so a test begins at
// 100 of 100 whatever that frame did to it.
void NpcTest::SetUp() {
    GameTest::SetUp();
    level = engine::GameObject::Create("GameManager")->AddComponent<GameMgr>();
    level->m_euGameState = EuGameState::eu_running;
    CommonData::Init();
    Floor();
    engine::GameObject* go = engine::Instantiate("Model/Player");
    ASSERT_NE(go, nullptr);
    go->SetName("Player");
    player = go->GetComponent<PlayerMgr>();
    ASSERT_NE(player, nullptr);
    PlacePlayer({0, 0, 30});
    Frame();
    player->m_fFullHP = player->m_fHp = 100;
}

NpcTest::Row NpcTest::EnemyRow(int id) {
    const Row* row = GameDataMgr::GetInstance()->m_oEnemyDataTable->GetEnemyDataByID(id);
    EXPECT_NE(row, nullptr) << id;
    // A missing id records a failure and yields a default row, since a fatal assertion cannot be
    // used in a function that returns a value.
    return row ? *row : Row();
}

AIController* NpcTest::Npc(const engine::Vector3& pos, float yaw, int reserve, EuCamp camp, const Row& row,
                           const std::string& name, bool patrol, bool permanent) {
    AIController* npc = level->m_oNPCPool->Spawn(EuCharacter::eu_police1, name);
    EXPECT_NE(npc, nullptr);
    if (!npc) return nullptr;
    // The body is moved before its machine is built, and the placement repeats the same position
    // and yaw, so body and post agree from the start.
    npc->transform()->SetPosition(pos);
    npc->transform()->SetEulerAngles({0, yaw, 0});
    Character placement;
    placement._Pos = pos;
    placement._Euler = {0, yaw, 0};
    placement._Character = EuCharacter::eu_police1;
    placement.m_reserveData = reserve;
    npc->CreateFSM(row, placement, static_cast<int>(camp), patrol, permanent);
    return npc;
}
