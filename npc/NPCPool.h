#pragma once
// Makes the character bodies of a level. Here: a new NPC object per spawn (the shell with its
// controller and a body of the asked kind), and the player's model, made for the player and for the
// conversation screen's stage.
#include <string>

#include "characters/entity/EuCharacter.h"

namespace engine {
class GameObject;
}
class AIController;

class NPCPool {
  public:
    static constexpr const char* PLAYER_MODEL = "Model/man_01_new";
    static constexpr const char* NPC_SHELL = "Model/npc";

    // A new NPC object named `name` with its body and controller, ready for AIController::CreateFSM;
    // null (logged) when the shell template is missing.
    static AIController* Spawn(EuCharacter euCharacter, const std::string& name);
    // A new body of the kind; any other kind logs and makes the third prisoner.
    static engine::GameObject* CreateCharacterEntity(EuCharacter euCharacter);
    // A new copy of the player's model, its template loaded at each call; null (logged) when missing.
    static engine::GameObject* CreatePlayerModel();
};
