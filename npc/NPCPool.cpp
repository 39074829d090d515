#include "npc/NPCPool.h"

#include "engine/core/Template.h"

engine::GameObject* NPCPool::CreatePlayerModel() {
    return engine::Instantiate(PLAYER_MODEL);
}
