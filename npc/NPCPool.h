#pragma once
// Makes the NPC objects of a level (a shell with its controller and a character body) and reuses
// them per character kind, oldest returned first; also makes the player's model and the dialogue
// portraits' bodies.
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "characters/entity/EuCharacter.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine
class AIController;

class NPCPool {
  public:
    static constexpr const char* PLAYER_MODEL = "Model/man_01_new";
    static constexpr const char* NPC_SHELL = "Model/npc";
    static constexpr const char* NPC_PARENT = "npcParent";

    // Loads the templates and makes the parent of new NPCs.
    NPCPool();

    // A waiting NPC of the kind, renamed, shown again and reset; else a new one under the parent,
    // ready for AIController::CreateFSM. Null (logged) when the shell template is missing.
    AIController* Spawn(EuCharacter euCharacter, const std::string& name);
    // Queues an NPC the level still lists (it is taken off the list); one it no longer lists is
    // left out. The caller has already hidden it.
    void Recycle(AIController* npc);
    // A new body of the kind; any other kind logs "invalid params " and makes the third prisoner.
    // Templates come from the resource cache, so the conversation screen needs no pool.
    static engine::GameObject* CreateCharacterEntity(EuCharacter euCharacter);
    // Forgets every waiting NPC; the objects stay with the scene.
    void Clear();
    // NPCs of the kind waiting for reuse.
    size_t WaitingCount(EuCharacter euCharacter) const;

    // A new copy of the player's model, its template loaded at each call; null (logged) when missing.
    static engine::GameObject* CreatePlayerModel();

  private:
    static const char* BodyPath(EuCharacter euCharacter);

    std::shared_ptr<engine::Prefab> _shell;
    std::map<EuCharacter, std::shared_ptr<engine::Prefab>> _bodies;  // kept loaded for the level
    engine::Handle<engine::GameObject> _objParent;
    std::map<EuCharacter, std::deque<engine::Handle<AIController>>> m_dictCharacter;
};
