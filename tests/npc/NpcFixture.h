#pragma once
// NPCs set up as the level sets them up: a running level manager, the player standing in the scene,
// and bodies from the shell template with their machine built from an enemy row and a placement.
#include <string>

#include "characters/Character.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "foundation/common/CommonData.h"
#include "foundation/tables/EnemyDataTable.h"
#include "npc/NPCPool.h"
#include "npc/ai/AIController.h"
#include "support/GameFixture.h"

class GameMgr;

class NpcTest : public GameTest {
  protected:
    using Row = QDX_DATA_TABLE::EnemyDataTable::EnemyData;

    void SetUp() override;

    // The player stands at pos (its controller carries it on from there).
    void PlacePlayer(const engine::Vector3& pos) {
        player->transform()->SetPosition(pos);
        engine::Physics::SyncTransforms();
    }

    // A flat floor so that bodies have ground and the navigation mesh has a surface.
    static engine::GameObject* Floor(float size = 80) {
        engine::GameObject* floor = engine::GameObject::Create("Floor");
        floor->SetLayer(8);
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->SetSize({size, 1, size});
        return floor;
    }

    static Row EnemyRow(int id = 101);

    // An NPC at pos facing yaw degrees, set up with the row, the reserve data and the camp.
    AIController* Npc(const engine::Vector3& pos, float yaw = 0, int reserve = 1,
                      EuCamp camp = EuCamp::eu_active_attack, const Row& row = EnemyRow(),
                      const std::string& name = "guard", bool patrol = false, bool permanent = false);

    GameMgr* level = nullptr;
    PlayerMgr* player = nullptr;
};
