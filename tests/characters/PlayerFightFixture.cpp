// The fight fixture's steps that reach the level manager and the store.
#include "characters/PlayerFightFixture.h"

#include "foundation/stores/GameDataMgr.h"
#include "levels/GameMgr.h"

void PlayerFightTest::SetUp() {
    PlayerTest::SetUp();
    GameMgr::GetInstance()->m_euGameState = EuGameState::eu_running;
}

GameDataMgr* PlayerFightTest::Store() {
    return GameDataMgr::GetInstance();
}

int PlayerFightTest::Row(int id) {
    return Store()->m_oEquipInfoDataTable->FindEquipmentIndex(id);
}

void PlayerFightTest::Equip(int melee, int gun, int bullets, int bulletCount) {
    // The old player leaves first: its own magazine goes back to the store as it leaves.
    engine::World::Get().DestroyImmediate(player->gameObject());
    for (int id : {melee, gun, bullets})
        if (id > 100) Store()->BuyOrUpgradeEquip(id, 1);
    auto index = [](int id) { return id > 100 ? Row(id) : -1; };
    Store()->SaveSelectedWeapon({index(melee), index(gun), index(bullets)}, {-1, -1, -1},
                                {Row(501), Row(521), -1});
    if (bullets) Store()->SetBulletsCount(static_cast<EuBullet>(bullets), bulletCount);
    Spawn();
}
