#pragma once
// The shipped player in a running level with NPC bodies around it, the loadout chosen before the
// player is made again.
#include <array>

#include "CombatFixture.h"
#include "PlayerFixture.h"
#include "characters/weapons/BaseConsumption.h"
#include "engine/core/World.h"
#include "foundation/tables/EquipInfoTable.h"

class GameDataMgr;

class PlayerFightTest : public PlayerTest {
  protected:
    void SetUp() override;
    static GameDataMgr* Store();
    static int Row(int id);
    // Owns and equips the melee weapon, gun and bullets (0 for none), then makes the player again.
    void Equip(int melee, int gun, int bullets, int bulletCount = 30);
    void Respawn() {
        engine::World::Get().DestroyImmediate(player->gameObject());
        Spawn();
    }
    void Spawn() {
        engine::GameObject* go = engine::Instantiate("Model/Player");
        go->transform()->SetPosition({0, 0.05f, 0});
        player = go->GetComponent<PlayerMgr>();
        motor = go->GetComponent<ThirdPersonControl>();
        Frames(3);
    }
    // An NPC body standing at pos facing yaw degrees.
    TargetDummy* Npc(const engine::Vector3& pos, float yaw = 0) {
        engine::GameObject* go = engine::GameObject::Create("npc");
        go->transform()->SetPosition(pos);
        go->transform()->SetEulerAngles({0, yaw, 0});
        auto* npc = go->AddComponent<TargetDummy>();
        npc->m_fFullHP = 100;
        npc->m_euCharacterType = EuCharacter::eu_prisoner1;
        engine::GameObject* body = engine::Instantiate("Model/Prisoner_1", go->transform());
        npc->m_oAnimControl = body ? body->GetComponent<AnimControl>() : nullptr;
        return npc;
    }
    int Remaining() const { return player->m_oRangedConsumption->GetRemainBulletCount(); }
};
