#pragma once
// Makes the character bodies of a level and keeps the NPCs for reuse. Here: the player's model, made
// for the player and for the conversation screen's stage.
namespace engine {
class GameObject;
}

class NPCPool {
  public:
    static constexpr const char* PLAYER_MODEL = "Model/man_01_new";

    // A new copy of the player's model, its template loaded at each call; null (logged) when missing.
    static engine::GameObject* CreatePlayerModel();
};
