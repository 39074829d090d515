/*
 * Runs one level in a scene: Awake and Init build the pools, the player and the NPC groups from
 * the current level object, Start sets the game running, and Update then drives the level's clock
 * and the police. NPCs are held by name in m_dictNPC; m_listNPC names the same ones except the
 * police, who enter only the dictionary. Pausing, resuming and ending pass the game state on to
 * groups, NPCs and audio. The level object belongs to GameDataMgr and can be absent or replaced,
 * so it is fetched anew and tested for null.
 */
#include "levels/GameMgr.h"

#include <algorithm>
#include <cmath>

#include "characters/Character.h"
#include "characters/animation/AnimControl.h"
#include "characters/camera/CameraFollow.h"
#include "characters/effects/AttackEffectMgr.h"
#include "characters/player/PlayerMgr.h"
#include "characters/ragdoll/RagdollPool.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "foundation/audio/BaseAudio.h"
#include "foundation/audio/TaskSceneAudio.h"
#include "foundation/common/CommonData.h"
#include "foundation/common/EuLevelMode.h"
#include "foundation/flow/SceneInfo.h"
#include "foundation/flow/ShiftScene.h"
#include "foundation/flow/StartUpScene.h"
#include "foundation/pools/DropKind.h"
#include "foundation/screens/LoadingUI.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/services/AdsManager.h"
#include "foundation/stats/PlayerData.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/EnemyDataTable.h"
#include "hud/TutorialUI.h"
#include "hud/display/ControlUI.h"
#include "levels/NormalModeLevel.h"
#include "levels/SurviveModeLevel.h"
#include "levels/pickups/BaseDropItem.h"
#include "levels/pickups/DropEquip.h"
#include "levels/world/SceneEntryMgr.h"
#include "npc/NPCPool.h"
#include "npc/ai/AIController.h"
#include "npc/dog/Dog.h"
#include "npc/group/AIGroup.h"
#include "npc/group/Group.h"

namespace {
bool StoryMode() {
    return GameDataMgr::m_euLevelMode == EuLevelMode::eu_normal_level;
}

constexpr const char* POLICE_PREFIX = "searchPolice";
constexpr int STORY_POLICE_ROW = 650;
constexpr int SURVIVE_POLICE_ROW = 600;
// The two limits work together in GeneratePolice: with nobody living a wave is min(4 - 0, 3) = 3,
// with three living it is 1, and with four no wave comes.
constexpr int MOST_POLICE = 4;
constexpr int MOST_POLICE_A_WAVE = 3;
constexpr float POLICE_INTERVAL = 20;  // seconds of real time

// The one test of who is after the player, shared by IsNoNPCInPersuitState and Revive; a dead NPC
// does not count, whatever state its FSM was left in.
bool Pursues(const AIController* npc) {
    FSM::EuStateID state = npc->CurrentStateID();
    return npc->IsAlive() && (state == FSM::EuStateID::eu_persuit || state == FSM::EuStateID::eu_attack);
}

// `from`: the file that named the id, for the line a missing row logs.
const QDX_DATA_TABLE::EnemyDataTable::EnemyData* EnemyRow(int id, std::string_view from = {}) {
    // Null stands both for a table that is not loaded and for an id without a row, so callers need
    // a single check.
    const auto* table = GameDataMgr::GetInstance()->m_oEnemyDataTable.get();
    return table ? table->GetEnemyDataByID(id, from) : nullptr;
}

}  // namespace

// The instance is set before anything else, so that code run from the rest of Awake can already
// reach this manager. Init comes last, after the game data and spawn points are in place.
void GameMgr::Awake() {
    _instance = this;
    CommonData::Init();
    _oAudio = gameObject()->AddComponent<TaskSceneAudio>();
    m_oGameData = GameDataMgr::GetInstance();
    // A manager without a level object (a bare scene) shows no HUD.
    if (UIMgr* ui = UIMgr::GetInstance(); ui && CurLevel()) ui->ActiveControlUI();
    if (engine::GameObject* parent = engine::GameObject::Find(CommonData::SCENE_PARENT_NAME))
        if (StartUpScene* startUp = parent->GetComponent<StartUpScene>()) {
            // Only a scene whose parent object carries a StartUpScene fills the spawn set. With
            // the set empty, GeneratePolice sends nobody and GetRandomRunAwayPoint gives the
            // origin.
            m_oStartUpScene = startUp;
            m_listNPCSpawnSet = startUp->m_listNPCSpawnPoint;
        }
    Init();
}

// The spawner and pools are made before the check for a level, so a bare scene has them too. After
// it the order matters: the player is placed first, then the level data is set up, and the door
// and group lists are read only after that.
void GameMgr::Init() {
    m_bExecuteSmallGame = false;
    if (SceneEntryMgr* entries = SceneEntryMgr::GetInstance()) entries->DisableAllCabinet();
    m_dictAIGroup.clear();
    m_oBaseModeLevel = CurLevel();
    if (UIMgr* ui = UIMgr::GetInstance(); ui && m_oBaseModeLevel) ui->ActiveHPPanel();
    m_oSpawner = std::make_unique<Spawner>();
    m_oNPCPool = std::make_shared<NPCPool>();
    m_oAttackEffectMgr = std::make_shared<AttackEffectMgr>();
    m_oRagdollPool = std::make_shared<RagdollPool>();
    // Without a level object this is no level: the scene keeps whatever player it carries.
    if (!m_oBaseModeLevel) return;
    engine::GameObject* player = engine::Instantiate(PLAYER_TEMPLATE);
    if (player) {
        player->SetName("Player");
        PlacePlayer(player);
    }
    m_oBaseModeLevel->InitLevelData();
    // The step's door records name this scene's doors; a scene that is not the step's keeps its own.
    const char* stepScene = SceneInfo::GetSceneName(m_oBaseModeLevel->GetSceneType());
    // Door records go in only when the active scene's name is the one the level's scene type maps
    // to; a type without a name gives null and skips them.
    SceneEntryMgr* entries = SceneEntryMgr::GetInstance();
    if (entries && stepScene && engine::SceneManager::activeScene()->name() == stepScene)
        for (const SceneDoorData& door : m_oBaseModeLevel->GetDoorList()) entries->SetDoorData(&door);
    BuildGroups();
}

// Tries three sources in turn: the door the level names, the current step's born point, and the
// scene's default place. Born points are raised by 0.5, so one at height 1 puts him at 1.5; the
// default place is used as it stands.
void GameMgr::PlacePlayer(engine::GameObject* player) {
    BaseLevel* level = m_oBaseModeLevel;
    engine::Transform* trs = player->transform();
    const BaseLevel::StepData* step = level->GetCurStep();
    // -1 means no door is named. If there is no entry manager, the player stays where his template
    // put him. If the door is not found and the step has no born points either, control falls
    // through to the scene default below.
    if (level->m_iTargetDoorID != -1) {
        SceneEntryMgr* entries = SceneEntryMgr::GetInstance();
        // A door the scene lacks (its trigger named one) brings him in at the step's own born point.
        if (!entries || entries->SetPlayerTransform(level->m_iTargetDoorID, trs)) return;
        if (step && !step->m_listBornPos.empty()) {
            trs->SetPosition(step->m_listBornPos[0] + engine::Vector3(0, 0.5f, 0));
            trs->SetEulerAngles(step->m_listBornEuler[0]);
            return;
        }
    }
    if (!step || step->m_listBornPos.empty()) {
        // A step without born points stands the player at the scene's default place.
        engine::Vector3 pos, euler;
        GetPlayerPosAndEuler(engine::SceneManager::activeScene()->name(), pos, euler);
        trs->SetPosition(pos);
        trs->SetEulerAngles(euler);
        return;
    }
    trs->SetPosition(level->m_vtBornPos + engine::Vector3(0, 0.5f, 0));
    trs->SetEulerAngles(level->m_vtBornEuler);
}

// Works in two passes for each group: first its NPCs are spawned and registered, then their FSMs
// are created. By the second pass the group knows its members and can be found in m_dictAIGroup,
// so no FSM is set up in a half-built group.
void GameMgr::BuildGroups() {
    bool story = StoryMode();
    for (const std::unique_ptr<Group>& record : m_oBaseModeLevel->GetGroupList()) {
        // Only the story leaves out groups recorded as dead; in survival they are built again.
        if (story && record->IsDeath()) continue;
        // A group of type T with id 7 becomes T_7 and its first NPC T_7_0. These names are the
        // keys of m_dictNPC, so type and id together must be unique within a level.
        std::string name = record->m_strType + "_" + std::to_string(record->m_iId);
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(record->m_vtPosition);
        go->transform()->SetEulerAngles(record->m_vtEuler);
        AIGroup* group = go->AddComponent<AIGroup>();
        // A group without placements keeps its scene object but is not entered in m_dictAIGroup,
        // so GetGroupNPC returns null for it.
        if (record->m_listCharacter.empty()) continue;
        int ids = static_cast<int>(record->m_arrIdPerNPC.size());
        int placements = static_cast<int>(record->m_listCharacter.size());
        // A placement without an enemy id has no row to fight by: it is left out.
        for (int i = ids; i < placements; ++i)
            engine::Log::Info(name + "  null " + std::to_string(ids) + "   " + std::to_string(i) + "  " +
                              std::to_string(placements));
        std::vector<AIController*> members;
        // The placement index is kept beside the NPC because a failed spawn leaves a gap: if
        // placement 0 fails, placement 1 becomes members[0], yet it must still read enemy id 1 and
        // not id 0.
        std::vector<std::pair<AIController*, int>> built;  // NPC and its placement
        // The shorter list sets the count: with 2 ids and 3 placements, 0 and 1 are built and 2 is
        // only logged; with 3 ids and 2 placements the last id is unused.
        for (int i = 0; i < std::min(ids, placements); ++i) {
            const Character& placement = record->m_listCharacter[i];
            AIController* npc = m_oNPCPool->Spawn(placement._Character, name + "_" + std::to_string(i));
            if (!npc) continue;
            npc->transform()->SetParent(go->transform(), false);
            npc->transform()->SetPosition(placement._Pos);
            npc->transform()->SetEulerAngles(placement._Euler);
            npc->m_oGroup = group;
            AddNPCToDict(npc);
            members.push_back(npc);
            built.emplace_back(npc, i);
        }
        group->InitGroupNPC(*record, members);
        m_dictAIGroup[record->m_iId] = group;
        for (auto [npc, i] : built) {
            const auto* row = EnemyRow(record->m_arrIdPerNPC[i], m_oBaseModeLevel->GroupFile());
            if (!row) continue;  // the table has logged the missing id
            npc->CreateFSM(*row, record->m_listCharacter[i], record->m_iCampId, record->IsPatrolGroup(),
                           false);
        }
    }
}

// Keeps m_dictNPC and m_listNPC in step. The first NPC under a name wins; a second one with the
// same name is ignored, so the list holds no duplicates.
void GameMgr::AddNPCToDict(AIController* ai) {
    if (!ai) return;
    const std::string& name = ai->gameObject()->name();
    if (m_dictNPC.count(name)) return;
    m_dictNPC[name] = ai;
    m_listNPC.push_back(name);
}

// Returns false, with the list untouched, when the name is unknown. For police the list pass finds
// nothing, since they are entered only in the dictionary.
bool GameMgr::EraseAI(const std::string& name) {
    if (!m_dictNPC.erase(name)) return false;
    m_listNPC.erase(std::remove(m_listNPC.begin(), m_listNPC.end(), name), m_listNPC.end());
    return true;
}

// Null covers both an unknown name and an entry whose NPC is gone, because the dictionary holds
// handles and not owners.
AIController* GameMgr::GetNPCByName(const std::string& name) const {
    auto it = m_dictNPC.find(name);
    return it == m_dictNPC.end() ? nullptr : it->second.Get();
}

// Returns a separate list, so a caller can act on the NPCs while m_dictNPC gains or loses entries.
// Dead NPCs still registered are included, and so are the police; callers test IsAlive where it
// matters.
std::vector<AIController*> GameMgr::RegisteredNPCs() const {
    std::vector<AIController*> npcs;
    for (const auto& [name, handle] : m_dictNPC)
        if (AIController* npc = handle.Get()) npcs.push_back(npc);
    return npcs;
}

// Here field is an exclusive limit that shrinks with each better find. With a field of 10 and NPCs
// at 12, 8 and 8, the first is out of range, the second is taken and the third loses the tie. An
// empty predicate accepts each living NPC; without a player the result is null.
AIController* GameMgr::FindNearestNPC(float field,
                                      const std::function<bool(AIController*)>& predicate) const {
    PlayerMgr* player = PlayerMgr::GetInstance();
    if (!player) return nullptr;
    const engine::Vector3 from = player->transform()->position();
    AIController* best = nullptr;
    float bestDistance = field;
    for (AIController* npc : RegisteredNPCs()) {
        if (!npc->IsAlive() || (predicate && !predicate(npc))) continue;
        const float distance = (npc->transform()->position() - from).magnitude();
        if (distance >= bestDistance) continue;
        best = npc;
        bestDistance = distance;
    }
    return best;
}

void GameMgr::Start() {
    // A bare scene (no level object when it was made) is left to whoever set it up.
    if (!m_oBaseModeLevel) return;
    // The archives' two brake switches give way to the level's own brake boxes placed there.
    if (StoryMode() && engine::SceneManager::activeScene()->name() == "ArchivesScene")
        if (const NormalModeLevel* story = GameDataMgr::GetInstance()->m_oNormalModeLevel.get())
            if (engine::GameObject* model = engine::GameObject::Find("cj_Archives_170512(Clone)"))
                for (const char* name : {"Prop_Switch_001_close", "Prop_Switch_002_close"})
                    if (engine::Transform* sw = model->transform()->Find(name))
                        if (story->IsExistBrakeInCurPos(sw->position())) engine::Destroy(sw->gameObject());
    if (CameraFollow* camera = CameraFollow::GetInstance()) camera->ShiftToPlayerBack();
    // Within a second of the last scene's leave the cover comes back for the rest of that second.
    const float sinceLeave = engine::Time::time() - ShiftScene::m_fLastLeaveTime;
    // If the last scene was left 0.3 seconds ago, the cover is shown full and hidden again after
    // the remaining 0.7 seconds.
    if (sinceLeave < 1.0f) {
        if (UIMgr* ui = UIMgr::GetInstance())
            if (LoadingUI* loading = ui->ActiveLoadingUI()) loading->SetContent(1);
        // The call is made by name, so this string must stay the same as the one given in
        // Register.
        Invoke("HideShiftSceneUI", 1.0f - sinceLeave);
    }
    if (!StoryMode())
        if (ControlUI* hud = ControlUI::GetInstance()) hud->UpdateSurviveModeEvilValue(GetEvilValue());
    // Update skips the clock and the police until the state is eu_running, which this call sets.
    SetRunResume();
    PlayAudio(EuAudioType::eu_battle_bg);
    AdsManager::GetInstance()->HidePlayBanners();
}

void GameMgr::HideShiftSceneUI() {
    if (UIMgr* ui = UIMgr::GetInstance()) ui->InactiveLoadingUI();
}

// Each mode reads its own store, and a mode other than eu_normal_level counts as survival. The
// result is null when that mode's level object has not been made. The casts give both branches the
// common base type that the conditional needs.
BaseLevel* GameMgr::CurLevel() {
    GameDataMgr* data = GameDataMgr::GetInstance();
    return StoryMode() ? static_cast<BaseLevel*>(data->m_oNormalModeLevel.get())
                       : static_cast<BaseLevel*>(data->m_oSurviveModeLevel.get());
}

void GameMgr::Update() {
    // The store may have replaced the level object (a restart) since the last frame.
    m_oBaseModeLevel = CurLevel();
    if (m_euGameState != EuGameState::eu_running || !m_oBaseModeLevel) return;
    // The level starts for the player when its loading cover has gone: the clock and the police wait.
    if (LoadingUI::IsShown()) return;
    m_fRunningTime += engine::Time::deltaTime();
    TutorialUI* tutorial = TutorialUI::GetInstance();
    PlayerMgr* player = PlayerMgr::GetInstance();
    // The clock stands still during an active tutorial and while the player is dead. Full health
    // of 0 is not taken for death, so a player without health set does not stop it. Only the
    // level's clock is held: m_fRunningTime and the police go on.
    bool holdClock =
        (tutorial && tutorial->gameObject()->activeInHierarchy() && tutorial->IsActiveTutorial()) ||
        (player && player->m_fFullHP > 0 && !player->IsAlive());
    m_oBaseModeLevel->UpdateLevelData(!holdClock);
    GeneratePolice();
}

// SetRunResume undoes these steps one by one, so a step added here needs its opposite there. Both
// return at once when the state is already theirs, which keeps a repeated call from pausing or
// resuming twice.
void GameMgr::SetPauseState() {
    if (m_euGameState == EuGameState::eu_pause) return;
    if (PlayerMgr* player = PlayerMgr::GetInstance()) player->SuspendMoveOperate();
    if (StoryMode() && GameDataMgr::GetInstance()->m_oNormalModeLevel)
        GameDataMgr::GetInstance()->m_oNormalModeLevel->Pause();
    m_euGameState = EuGameState::eu_pause;
    for (auto& [id, group] : m_dictAIGroup)
        if (AIGroup* g = group.Get()) g->OnPause();
    // Goes through the dictionary and not m_listNPC, so the police stop as well.
    for (AIController* npc : RegisteredNPCs()) npc->Pause();
    if (BaseAudio* audio = BaseAudio::GetInstance()) audio->Pause();
}

void GameMgr::SetRunResume() {
    if (m_euGameState == EuGameState::eu_running) return;
    m_euGameState = EuGameState::eu_running;
    if (PlayerMgr* player = PlayerMgr::GetInstance()) player->ResumeMoveOperate();
    if (StoryMode() && GameDataMgr::GetInstance()->m_oNormalModeLevel)
        GameDataMgr::GetInstance()->m_oNormalModeLevel->Resume();
    for (auto& [id, group] : m_dictAIGroup)
        if (AIGroup* g = group.Get()) g->OnResume();
    for (AIController* npc : RegisteredNPCs()) npc->Resume();
    if (BaseAudio* audio = BaseAudio::GetInstance()) audio->Resume();
}

// Leaving eu_running is what stops Update, and with it the clock and new police. The player, the
// level object and the audio are not touched here.
void GameMgr::GameEnd() {
    m_euGameState = EuGameState::eu_end;
    for (auto& [id, group] : m_dictAIGroup)
        if (AIGroup* g = group.Get()) g->OnPause();
    // The level's own NPCs; the reinforcement police are not named in the list, and with the game
    // ended no NPC acts anyway.
    for (const std::string& name : m_listNPC)
        if (AIController* npc = GetNPCByName(name)) npc->Pause();
}

void GameMgr::PlayAudio(EuAudioType type) {
    if (type == EuAudioType::eu_null) return;
    if (BaseAudio* audio = BaseAudio::GetInstance()) audio->Play(type);
}

void GameMgr::StopAudio(EuAudioType type) {
    if (type == EuAudioType::eu_null) return;
    if (BaseAudio* audio = BaseAudio::GetInstance()) audio->Stop(type);
}

void GameMgr::PauseAudio() {
    if (BaseAudio* audio = BaseAudio::GetInstance()) audio->Pause();
}

// Without a level the answer is 1 and not 0, so it does not read as time run out.
int GameMgr::GameRemainingTime() const {
    const BaseLevel* level = CurLevel();
    return level ? level->GetRemainingTime() : 1;
}

// Outside survival the value is 0, so callers need not test the mode; in the story this leaves the
// police strength in GeneratePolice at a factor of 1.
int GameMgr::GetEvilValue() const {
    if (GameDataMgr::m_euLevelMode != EuLevelMode::eu_survive_level) return 0;
    GameDataMgr* data = GameDataMgr::GetInstance();
    return data->m_oSurviveModeLevel ? data->m_oSurviveModeLevel->GetEvilValue() : 0;
}

// Keeps one marker per slot: the first call makes it, later calls move the same object and show it
// again. The slot is a handle, so a marker that has been destroyed is simply made anew. It floats
// 0.2 above the given point.
engine::GameObject* GameMgr::Marker(engine::Handle<engine::GameObject>& slot, const char* path, float x,
                                    float y, float z) {
    engine::GameObject* marker = slot.Get();
    if (!marker) {
        marker = engine::Instantiate(path);
        slot = marker;
    }
    if (!marker) return nullptr;
    marker->transform()->SetPosition({x, y + 0.2f, z});
    marker->SetActive(true);
    return marker;
}

void GameMgr::ShowTargetPointFlag(float x, float y, float z) {
    Marker(_objDestinationFlag, TARGET_FLAG_TEMPLATE, x, y, z);
}
void GameMgr::HideTargetPointFlag() {
    if (engine::GameObject* marker = _objDestinationFlag.Get()) marker->SetActive(false);
}
void GameMgr::ShowBattlePointFlag(float x, float y, float z) {
    Marker(_objBattlePoint, BATTLE_FLAG_TEMPLATE, x, y, z);
}
void GameMgr::HideBattlePoint() {
    if (engine::GameObject* marker = _objBattlePoint.Get()) marker->SetActive(false);
}
// Unlike ShowTargetPointFlag, this makes a new flag on each call and keeps no handle to it, so
// HideTargetPointFlag does not affect it; the caller has to look after it. CreateBattlePoint works
// the same way.
engine::GameObject* GameMgr::CreateTargetPoint() {
    return engine::Instantiate(TARGET_FLAG_TEMPLATE);
}
engine::GameObject* GameMgr::CreateBattlePoint() {
    return engine::Instantiate(BATTLE_FLAG_TEMPLATE);
}

AIGroup* GameMgr::GetGroupNPC(int groupId) const {
    auto it = m_dictAIGroup.find(groupId);
    return it == m_dictAIGroup.end() ? nullptr : it->second.Get();
}

// A group that is not registered gives false, not true: an unknown id, a group without placements,
// or one left out by BuildGroups because its record was already dead.
bool GameMgr::IsDeathOfGroupAI(int groupId) const {
    AIGroup* group = GetGroupNPC(groupId);
    return group && group->IsAllNPCDeathInGroup();
}

bool GameMgr::IsNoNPCInPersuitState() const {
    for (AIController* npc : RegisteredNPCs())
        if (Pursues(npc)) return false;
    return true;
}

// An empty set and a spawn point that no longer exists both give the origin; only the first is
// logged.
engine::Vector3 GameMgr::GetRandomRunAwayPoint() const {
    if (m_listNPCSpawnSet.empty()) {
        engine::Log::Info("npc spawn set is null");
        return {};
    }
    // Relies on Range leaving out its upper bound: with 5 points the index has to stay within 0 to
    // 4.
    int index = engine::Random::Range(0, static_cast<int>(m_listNPCSpawnSet.size()));
    engine::Transform* point = m_listNPCSpawnSet[index].Get();
    return point ? point->position() : engine::Vector3();
}

void GameMgr::SetGroupNPCToAttackPlayer(int groupId, float delayTime) {
    StartCoroutine(GroupAttackAfter(groupId, delayTime));
}

// The group is looked up after the wait, not before, because it may be gone by then. The id and
// delay are passed by value, so they outlive the call that started the routine.
engine::Routine GameMgr::GroupAttackAfter(int groupId, float delayTime) {
    co_await engine::WaitForSeconds(delayTime);
    AIGroup* group = GetGroupNPC(groupId);
    if (!group) co_return;
    for (AIController* npc : group->Members()) npc->SetToAttackCamp();
    group->NotifyOtherGroupMemberToAttackPlayer(nullptr);
}

// A dog is listed at most once, which lets RemoveDogFromListenList stop at its first match.
void GameMgr::AddDogToListenList(Dog* dog) {
    if (!dog) return;
    for (const auto& listed : m_listDog)
        if (listed.Get() == dog) return;
    m_listDog.emplace_back(dog);
}

void GameMgr::RemoveDogFromListenList(Dog* dog) {
    for (auto it = m_listDog.begin(); it != m_listDog.end(); ++it)
        if (it->Get() == dog) {
            m_listDog.erase(it);
            return;
        }
}

// Sends one dog at most: the nearest, and only if it is closer than POSINUT_MIN_DIS_FROM_DOG.
// Handles of dogs that are gone stay in the list and are skipped here.
void GameMgr::NotifyDogToEatPosionDonut(engine::GameObject* donut) {
    if (!donut) return;
    Dog* nearest = nullptr;
    float best = 65535.0f;
    const engine::Vector3 at = donut->transform()->position();
    for (const auto& listed : m_listDog) {
        Dog* dog = listed.Get();
        if (!dog) continue;
        float d = engine::Vector3::Distance(dog->transform()->position(), at);
        if (d < best) {
            best = d;
            nearest = dog;
        }
    }
    if (nearest && best < CommonData::POSINUT_MIN_DIS_FROM_DOG) nearest->ToEatDonut(donut);
}

// Called from each running Update and from UpdateEvilValue, so the interval is what spaces the
// waves. The story needs the monitor alarm, survival an evil value of at least 100.
void GameMgr::GeneratePolice() {
    if (StoryMode() ? !m_bTriggerMonitor : GetEvilValue() < 100) return;
    float now = engine::Time::realtimeSinceStartup();
    if (now - m_fLastCreatePersuitPoliceTime < POLICE_INTERVAL) return;
    // The time is noted before the remaining checks, so an attempt that ends for lack of room, a
    // spawn point or a table row also uses up the 20 seconds instead of being repeated each frame.
    m_fLastCreatePersuitPoliceTime = now;
    // Police are told apart by name alone. Searching backwards from position 0 can match only at
    // the very start, so this is a test for the prefix.
    int living = 0;
    for (const auto& [name, handle] : m_dictNPC)
        if (AIController* npc = handle.Get(); npc && npc->IsAlive() && name.rfind(POLICE_PREFIX, 0) == 0)
            ++living;
    if (living > MOST_POLICE_A_WAVE) return;
    // They come from the spawn point farthest from the player.
    PlayerMgr* player = PlayerMgr::GetInstance();
    const engine::Vector3 from = player ? player->transform()->position() : engine::Vector3();
    engine::Transform* far = nullptr;
    // Starting at -1 lets a point exactly at the player's place, with distance 0, still be chosen
    // when it is the only one. Squared distances are enough for a comparison.
    float farthest = -1;
    for (const auto& handle : m_listNPCSpawnSet)
        if (engine::Transform* point = handle.Get()) {
            float d = (point->position() - from).sqrMagnitude();
            if (d > farthest) {
                farthest = d;
                far = point;
            }
        }
    if (!far) return;
    // One place for each officer of a wave, a unit apart so they do not stand inside each other.
    // The loop below indexes this array, so MOST_POLICE_A_WAVE must not grow past its three
    // entries.
    const engine::Vector3 places[] = {far->position(), far->position() + engine::Vector3(1, 0, 0),
                                      far->position() + engine::Vector3(0, 0, 1)};
    // The alarm has one fixed row; survival picks one of rows 601 to 650, since the level added to
    // 600 is held between 1 and 50.
    const auto* row =
        EnemyRow(m_bTriggerMonitor ? STORY_POLICE_ROW : SURVIVE_POLICE_ROW + GetNPCOffLevelByEvilValue());
    if (!row) return;
    // A copy, because the row belongs to the table: scaling it in place would make each wave
    // stronger than the last.
    QDX_DATA_TABLE::EnemyDataTable::EnemyData police = *row;
    const int evil = GetEvilValue();
    // The whole-number division raises strength in steps: an evil value of 199 gives 1, 250 gives
    // 2 and 300 gives 3.
    const float scale = evil >= 100 ? static_cast<float>(evil / 100) : 1.0f;
    police.m_iHP *= scale;
    police.m_fDefend *= scale;
    police.m_fMeleeAttackPower *= scale;
    police.m_fRangedAttackPower *= scale;
    const int count = std::min(MOST_POLICE - living, MOST_POLICE_A_WAVE);
    for (int i = 0; i < count; ++i) {
        // Numbered by the scene's own count, so a run's police are named alike whenever it is played.
        const std::string name = POLICE_PREFIX + std::to_string(++m_iPoliceCounter);
        AIController* npc = m_oNPCPool->Spawn(EuCharacter::eu_police1, name);
        if (!npc) {
            engine::Log::Info("spawn npc failed___");
            continue;
        }
        npc->transform()->SetPosition(places[i]);
        Character record;
        record._Character = EuCharacter::eu_police1;
        record._Pos = places[i];
        record.m_reserveData = 100;
        npc->CreateFSM(police, record, static_cast<int>(EuCamp::eu_active_attack), false, true);
        // Entered in the dictionary directly, without AddNPCToDict, so the name stays out of
        // m_listNPC. Pausing and the count of living police still find him; code that walks the
        // list does not.
        m_dictNPC[name] = npc;
    }
}

// At player level 10 and evil value 250 this is 10 + 2 - 5 = 7, which selects row 607. At level 1
// with 100 it would be -3 and is raised to 1.
int GameMgr::GetNPCOffLevelByEvilValue() const {
    int level = GameDataMgr::GetInstance()->GetPlayerLevel() + GetEvilValue() / 100 - 5;
    return level < 1 ? 1 : (level > 50 ? 50 : level);
}

// Does nothing outside survival. The groups turn only above 100, while GeneratePolice already
// accepts 100. Its call at the end is still bound by the interval, so a quick run of kills does
// not bring a wave each.
void GameMgr::UpdateEvilValue(EuCharacter character) {
    if (GameDataMgr::m_euLevelMode != EuLevelMode::eu_survive_level ||
        !GameDataMgr::GetInstance()->m_oSurviveModeLevel)
        return;
    GameDataMgr::GetInstance()->m_oSurviveModeLevel->UpdateEvilValue(character);
    const int evil = GetEvilValue();
    if (ControlUI* hud = ControlUI::GetInstance()) hud->UpdateSurviveModeEvilValue(evil);
    if (evil <= 100) return;
    // Past 100 the groups' waiting members turn on the player.
    for (AIController* npc : RegisteredNPCs())
        if (npc->Camp() == EuCamp::eu_evil_value_to_active_attack) npc->SetToActiveAttack();
    GeneratePolice();
}

// The three lists run side by side, and the first entry whose roll is below its rate ends the
// search, so at most one item drops. With rates 20 and 50 and rolls 35 and 10, the first is passed
// over and the second drops. An entry that wins its roll but cannot be made also ends it, with 0
// returned. Experience and money are paid either way.
int GameMgr::ShowDropItemsAfterNPCDie(int exp, int dollar, const std::vector<int>& itemIds,
                                      const std::vector<int>& counts, const std::vector<int>& rates,
                                      const engine::Vector3& pos) {
    int dropped = 0;
    for (size_t i = 0; i < rates.size(); ++i) {
        if (engine::Random::Range(0, 101) >= rates[i]) continue;
        const int id = i < itemIds.size() ? itemIds[i] : 0;
        const int count = i < counts.size() ? counts[i] : 0;
        // The enemy table tells an id that drops nothing as it is read.
        const EuSpawnType type = DropKindOf(id);
        if (type == EuSpawnType::eu_null) {
            engine::Log::Warning("NOT DEAL ID " + std::to_string(id));
            break;
        }
        engine::GameObject* drop = m_oSpawner ? m_oSpawner->Spawn(type) : nullptr;
        if (!drop) {
            engine::Log::Warning("spawn type is null " + EnumToString(type));
            break;
        }
        const engine::Vector3 at = pos + engine::Vector3(0, 0.3f, 0);
        // The spawner cannot be null here, as the drop came from it. Item and count travel as one
        // string: id 501 with a count of 2 becomes "501_2". Without a usable holder the grenade is
        // laid down by itself.
        if (id == 501 || id == 502) {
            // A grenade lies on a holder, as the level's own props do.
            engine::GameObject* holder = m_oSpawner->CreateDropEquipParent();
            DropEquip* equip = holder ? holder->GetComponent<DropEquip>() : nullptr;
            if (equip) {
                holder->transform()->SetPosition(at);
                equip->SetEquipInfo(-1, drop, 3, std::to_string(id) + "_" + std::to_string(count));
            } else {
                drop->transform()->SetPosition(at);
            }
        } else {
            drop->transform()->SetPosition(at);
            if (BaseDropItem* item = drop->GetComponent<BaseDropItem>()) item->SetDropItemData(-1, id, count);
        }
        dropped = id;
        break;
    }
    if (PlayerMgr* player = PlayerMgr::GetInstance()) player->AddExpAndDollar(exp, dollar);
    return dropped;
}

// Takes the pursuers off the player before he goes on. In the story the alarm is cleared too,
// which closes the gate in GeneratePolice until the monitor is triggered again.
void GameMgr::Revive() {
    for (AIController* npc : RegisteredNPCs())
        if (Pursues(npc)) npc->GetHit(EuHitWay::eu_manual_kill, 0);
    if (StoryMode() && GameDataMgr::GetInstance()->m_oNormalModeLevel) {
        GameDataMgr::GetInstance()->m_oNormalModeLevel->ResetDataAfterRevive();
        if (ControlUI* hud = ControlUI::GetInstance()) hud->HideMonitorAlarmWidget();
        m_bTriggerMonitor = false;
    }
    // Counts as a wave just sent, so the revived player has a full 20 seconds before police can
    // come.
    m_fLastCreatePersuitPoliceTime = engine::Time::realtimeSinceStartup();
}

// Numbers from 1 in the order of the array, so OutdoorScene is 2; a scene not listed gives 0. The
// loop's bound has to follow the array's length.
int GameMgr::GetSceneIndex() {
    const std::string& name = engine::SceneManager::activeScene()->name();
    static const char* kScenes[] = {"DormitoryScene", "OutdoorScene", "WareHouseScene", "AntechamberScene",
                                    "OfficeHall"};
    for (int i = 0; i < 5; ++i)
        if (name == kScenes[i]) return i + 1;
    return 0;
}

void GameMgr::GetPlayerPosAndEuler(const std::string& sceneName, engine::Vector3& position,
                                   engine::Vector3& euler) {
    struct Place {
        const char* name;
        engine::Vector3 pos, euler;
    };
    static const Place kPlaces[] = {
        {"DormitoryScene", {-18, 0.2f, 3}, {0, 90, 0}}, {"OutdoorScene", {-5.76f, 0.13f, -45}, {0, 0, 0}},
        {"WareHouseScene", {8, 0, 1}, {0, 270, 0}},     {"AntechamberScene", {-0.5f, 0, 7}, {0, 90, 0}},
        {"OfficeHall", {7, 0.2f, -5}, {0, 270, 0}},     {"ArchivesScene", {2, 0, -5}, {0, 0, 0}},
    };
    for (const Place& place : kPlaces)
        if (sceneName == place.name) {
            position = place.pos;
            euler = place.euler;
            return;
        }
    // A scene missing from the table still gets a place, so both output values are set on each
    // path.
    position = {-7.5f, 3.5f, -6.7f};
    euler = {0, 0, 0};
}

// Outdoors the dialog opens and the game state is left as it is; in other scenes there is no
// dialog to wait for, so play resumes at once.
void GameMgr::ShowSystemSession() {
    if (engine::SceneManager::activeScene()->name() == "OutdoorScene") {
        if (UIMgr* ui = UIMgr::GetInstance()) ui->ActiveDialogUI(2, nullptr);
        return;
    }
    SetRunResume();
}

// The pools are held by shared pointers, so letting go of them here need not free them; they are
// emptied explicitly before the base class finishes.
void GameMgr::OnDestroy() {
    if (m_oNPCPool) m_oNPCPool->Clear();
    if (m_oRagdollPool) m_oRagdollPool->Clear();
    MonoBaseSingleton<GameMgr>::OnDestroy();
}

void GameMgr::ActiveBlood(const engine::Vector3& pos) {
    if (GameDataMgr::g_euPhoneConfig == EuPhoneConfiguration::eu_config_smallphone) return;
    if (m_oAttackEffectMgr) m_oAttackEffectMgr->ShowBloodParticle(pos);
}

void GameMgr::Register() {
    engine::TypeBuilder<GameMgr>("GameMgr")
        .Attr("_trsEavesdropObject", &GameMgr::_trsEavesdropObject)
        .Method("HideShiftSceneUI", &GameMgr::HideShiftSceneUI);
}

// Hurts the living NPCs within the radius and at most 2 above or below the blast. The flag goes
// both ways: if true on entry, each NPC reached has its fire counter raised, and the flag is then
// cleared so that later calls with it do not count again. If nobody is reached it stays as it was.
void GameMgr::DamageNPCByField(EuHitWay hitWay, const engine::Vector3& bombPoint, float maxDamage,
                               float bombRadius, bool& bAddInFireCounter) {
    const float radiusSquare = bombRadius * bombRadius;
    bool reached = false;
    // Searches the scene's objects instead of m_dictNPC, so NPCs that were not registered are
    // reached as well.
    for (AIController* npc : engine::FindObjectsOfType<AIController>()) {
        if (!npc->GetIsHitted() || !npc->IsAlive()) continue;
        const engine::Vector3 pos = npc->transform()->position();
        if (std::fabs(pos.y - bombPoint.y) > 2) continue;
        const float d2 = (pos - bombPoint).sqrMagnitude();
        // This also guards the division below: with a radius of 0 each NPC is skipped here.
        if (d2 >= radiusSquare) continue;
        // Damage is full until the squared distance passes 0.4 of the squared radius, then falls
        // towards 60 percent at the edge. With a radius of 5 and 100 damage, an NPC at 3 has 9 /
        // 25 = 0.36 and takes 100; at 4 it has 0.64 and takes 100 * (1 - 0.24) = 76.
        const float damage = maxDamage * (1 - std::max(0.0f, d2 / radiusSquare - 0.4f));
        if (bAddInFireCounter) npc->IncreaseInFireCounter();
        // Asked before GetHit, while the NPC's health does not yet include this damage.
        if (hitWay == EuHitWay::eu_grenade && npc->IsLastHit(damage))
            npc->PlayAnim(EuCharacterAnim::eu_die_bomb);
        npc->GetHit(hitWay, damage);
        reached = true;
    }
    if (reached) bAddInFireCounter = false;
}

// The counterpart to the counting in DamageNPCByField: NPCs inside the radius at this moment have
// their fire counter lowered. Positions are read anew, so what counts is where they stand now, not
// where they were when the fire reached them.
void GameMgr::FireCrushOut(const engine::Vector3& bombPoint, float bombRadius) {
    for (AIController* npc : engine::FindObjectsOfType<AIController>())
        if (npc->GetIsHitted() &&
            (npc->transform()->position() - bombPoint).sqrMagnitude() < bombRadius * bombRadius)
            npc->DecreaseInFireCounter();
}
