#pragma once
// The in-level manager, one in each level scene: it places the player, builds the current step's
// groups from the level object, holds the game state, runs the level each frame, pauses, resumes and
// ends it, brings police reinforcements, rolls drops and revives the player.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/entity/EuCharacter.h"
#include "characters/entity/EuHitWay.h"
#include "engine/core/Handle.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "foundation/common/EuAudioType.h"
#include "foundation/common/MonoBaseSingleton.h"
#include "foundation/flow/EuScene.h"
#include "foundation/flow/LoadedScene.h"
#include "foundation/pools/Spawner.h"
#include "levels/EuGameState.h"

namespace engine {
class Camera;
class GameObject;
class Renderer;
class Shader;
class Transform;
}  // namespace engine
class AIController;
class BaseEntity;
class AIGroup;
class AttackEffectMgr;
class BaseLevel;
class Dog;
class GameDataMgr;
class PathGuide;
class NPCPool;
class RagdollPool;
class StartUpScene;
class TaskSceneAudio;

class GameMgr : public MonoBaseSingleton<GameMgr>, public LoadedScene {
  public:
    static constexpr const char* PLAYER_TEMPLATE = "Model/Player";
    static constexpr const char* TARGET_FLAG_TEMPLATE = "Model/PosFlag";
    static constexpr const char* BATTLE_FLAG_TEMPLATE = "Partical/Effect_zhanDouBiaoJi";

    // g_euCurScene, the scene that is loaded or being loaded, is LoadedScene's.

    std::map<int, engine::Handle<AIGroup>> m_dictAIGroup;
    // Every registered NPC by object name, walked in the order they were registered: the groups'
    // and the reinforcement police.
    engine::OrderedMap<std::string, engine::Handle<AIController>> m_dictNPC;
    // NPC names of the level's groups and reborn NPCs; the reinforcement police are not in it.
    std::vector<std::string> m_listNPC;
    float m_fLastCreatePersuitPoliceTime = 0;  // real time
    std::unique_ptr<Spawner> m_oSpawner;
    std::shared_ptr<NPCPool> m_oNPCPool;
    std::shared_ptr<AttackEffectMgr> m_oAttackEffectMgr;
    std::shared_ptr<RagdollPool> m_oRagdollPool;
    EuGameState m_euGameState = EuGameState::eu_default;
    float m_fRunningTime = 0;  // game seconds the level has run, pauses left out
    bool m_isHappenFight = false;
    std::vector<engine::Handle<engine::Transform>> m_listNPCSpawnSet;
    engine::Handle<StartUpScene> m_oStartUpScene;
    engine::Handle<engine::GameObject> _objDestinationFlag;
    engine::Handle<engine::GameObject> _objBattlePoint;
    GameDataMgr* m_oGameData = nullptr;  // read again at each use: tests drop the store
    BaseLevel* m_oBaseModeLevel = nullptr;
    engine::Handle<TaskSceneAudio> _oAudio;

    void Init();
    // Area damage of blasts and fires: NPCs only, never the player. An NPC within bombRadius and 2 m
    // of height takes full damage up to sqrt(0.4) of the radius, 40 % at the edge. The fire-counting
    // flag is cleared once any NPC was reached.
    void DamageNPCByField(EuHitWay hitWay, const engine::Vector3& bombPoint, float maxDamage,
                          float bombRadius, bool& bAddInFireCounter);
    // A fire went out: the NPCs within bombRadius count one fire fewer around them.
    void FireCrushOut(const engine::Vector3& bombPoint, float bombRadius);
    // A melee hit blast at pos; none on a small phone.
    void ActiveBlood(const engine::Vector3& pos);
    // The sneak-kill victim is drawn with the sneak shader while the kill runs; its own shader is
    // kept here and put back when the kill ends.
    static const engine::Shader* GetNpcSneakShader();
    void SaveNpcShader(const engine::Shader* shader) { m_oNpcShader = shader; }
    void ResetNpcShader(AIController* npc);
    // The guide arrows on the ground from `from` towards `to`; the arrows are made once and reused.
    void DrawLine(const engine::Vector3& from, const engine::Vector3& to);
    void SetPauseState();
    void SetRunResume();
    void GameEnd();
    void PlayAudio(EuAudioType type);
    void StopAudio(EuAudioType type);
    void PauseAudio();
    int GameRemainingTime() const;

    // True while a mini-game screen is open; the NPCs stand still meanwhile.
    bool GetExecuteSmallGame() const { return m_bExecuteSmallGame; }
    void SetExecuteSmallGame(bool value) { m_bExecuteSmallGame = value; }
    // Set when an alarm has called the police.
    bool GetTriggerMonitor() const { return m_bTriggerMonitor; }
    void SetTriggerMonitor(bool value) { m_bTriggerMonitor = value; }
    // The survival evil value; 0 outside survival.
    int GetEvilValue() const;

    void ShowTargetPointFlag(float x, float y, float z);
    void HideTargetPointFlag();
    void ShowBattlePointFlag(float x, float y, float z);
    void HideBattlePoint();
    // New markers that the caller owns.
    engine::GameObject* CreateTargetPoint();
    engine::GameObject* CreateBattlePoint();

    // The nearest alive, hittable NPC that the player may attack: not of the camp that cannot be hit,
    // its model seen, nearer than dis, with nothing between 1.8 above trsPlayer and it.
    AIController* FindAttackNPC(engine::Transform* trsPlayer, float dis) const;
    // The nearest alive, hittable NPC nearer than disMin, less than 1 apart in height and within 60
    // degrees of the player's facing.
    AIController* GetHitAreaAI(float disMin) const;
    // Every NPC's scene object to the layer (19 while the player moves or rolls, 10 otherwise).
    void SetNPCLayer(int layer);

    // The registry: reborn NPCs join it, the NPC pool takes bodies out of it.
    void AddNPCToDict(AIController* ai);
    bool EraseAI(const std::string& name);
    AIController* GetNPCByName(const std::string& name) const;
    // The registered NPCs that still exist, in the order they first joined.
    std::vector<AIController*> RegisteredNPCs() const;
    // The nearest living NPC closer than field for which the predicate holds.
    AIController* FindNearestNPC(float field, const std::function<bool(AIController*)>& predicate) const;
    AIGroup* GetGroupNPC(int groupId) const;
    bool IsDeathOfGroupAI(int groupId) const;
    // No living NPC pursues or attacks the player.
    bool IsNoNPCInPersuitState() const;
    engine::Vector3 GetRandomRunAwayPoint() const;
    void SetGroupNPCToAttackPlayer(int groupId, float delayTime);

    // The dogs a poisoned donut can lure: each listed once.
    void AddDogToListenList(Dog* dog);
    void RemoveDogFromListenList(Dog* dog);
    // The listed dog nearest to the donut goes to eat it when it is closer than 8 m.
    void NotifyDogToEatPosionDonut(engine::GameObject* donut);
    std::vector<engine::Handle<Dog>> m_listDog;

    void GeneratePolice();
    int GetNPCOffLevelByEvilValue() const;
    void UpdateEvilValue(EuCharacter character);
    // Rolls the drop list and spawns the one drop; the player gains the experience and dollars in
    // every case. Returns the item id that won the roll, 0 for none.
    int ShowDropItemsAfterNPCDie(int exp, int dollar, const std::vector<int>& itemIds,
                                 const std::vector<int>& counts, const std::vector<int>& rates,
                                 const engine::Vector3& pos);
    void Revive();

    static int GetSceneIndex();
    static void GetPlayerPosAndEuler(const std::string& sceneName, engine::Vector3& position,
                                     engine::Vector3& euler);
    void ShowSystemSession();

    // ---- what the player and the camera see ----
    // The nearest living, unalarmed NPC closer than field whose model the main camera has in view.
    AIController* FindNearestNPCInCameraForward(float field) const;
    // Some of the renderer's bounds lie in the camera's view volume (masks and cull distances aside).
    static bool IsVisibleFrom(const engine::Renderer* renderer, const engine::Camera* camera);
    // Every living prisoner but npc turns to watch the fight.
    void SetPrisonerPosToLookFight(BaseEntity* npc);
    // The spot the player listens at, set on the manager's template.
    engine::Handle<engine::Transform> _trsEavesdropObject;
    // The face of what stands within 10 m between the player and the eavesdrop spot, else his facing.
    engine::Vector3 GetEavesdropDirPlayerNormal() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Register();

  private:
    static BaseLevel* CurLevel();
    void BuildGroups();
    engine::Routine GroupAttackAfter(int groupId, float delayTime);
    void PlacePlayer(engine::GameObject* player);
    void HideShiftSceneUI();
    engine::GameObject* Marker(engine::Handle<engine::GameObject>& slot, const char* path, float x, float y,
                               float z);

    bool m_bExecuteSmallGame = false;
    const engine::Shader* m_oNpcShader = nullptr;
    std::shared_ptr<PathGuide> m_oPathGuide;
    bool m_bTriggerMonitor = false;
    int m_iPoliceCounter = 0;  // numbers the reinforcement police of the scene
};
