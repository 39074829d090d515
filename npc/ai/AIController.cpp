// The NPC controller's set-up: its machine from the enemy row and placement record, the initial
// state by reserve data, row changes, camps, pause and resume, and what it answers as a fighter.
#include "npc/ai/AIController.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "characters/Character.h"
#include "characters/animation/AnimControl.h"
#include "characters/player/PlayerMgr.h"
#include "characters/weapons/Arrow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Probes.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UISprite.h"
#include "foundation/common/CommonData.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/EnemyDataTable.h"
#include "foundation/tables/TablePath.h"
#include "levels/GameMgr.h"
#include "npc/fight/FightAction.h"
#include "npc/nav/FindPath.h"
#include "npc/states/AttackState.h"
#include "npc/states/BackToInitPosAndState.h"
#include "npc/states/BeAttractedByMagazine.h"
#include "npc/states/BeAttractiveByRadio.h"
#include "npc/states/DeadState.h"
#include "npc/states/HappenFightState.h"
#include "npc/states/IdleWanderState.h"
#include "npc/states/LayNoMoveState.h"
#include "npc/states/LostMoveCapacility.h"
#include "npc/states/PatrolByGroupState.h"
#include "npc/states/PursuitState.h"
#include "npc/states/RollingInFireState.h"
#include "npc/states/RunAfraidState.h"
#include "npc/states/ScareState.h"
#include "npc/states/SitIdleState.h"
#include "npc/states/StandIdleState.h"

using FSM::EuStateID;

namespace {

// The live controllers of the loaded scene, for the probes.
std::vector<AIController*>& Live() {
    // Plain pointers suffice because Awake adds a controller and the destructor takes it out. A
    // pooled NPC stays listed while inactive, which is why the readers below test
    // activeInHierarchy.
    static std::vector<AIController*> live;
    return live;
}

}  // namespace

// The record exists from the start, so CreateFSM can copy into it and EnterInitState can read it
// without a null test.
AIController::AIController() : m_oCharacter(std::make_unique<Character>()) {}

AIController::~AIController() {
    std::vector<AIController*>& live = Live();
    // A controller whose Awake never ran is not in the list; remove then finds nothing and the
    // erased range is empty.
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void AIController::Awake() {
    m_trs = transform();
    m_oGameMgr = GameMgr::GetInstance();
    // An NPC's bow never runs dry.
    m_oRangedConsumption = std::make_shared<Arrow>(0);
    Live().push_back(this);
    // Each NPC sets these four again under the same keys. That is harmless, as the functions
    // capture nothing and read the shared list, so they also outlast the NPC that set them.
    engine::Probes::Set("npcs", [] { return std::to_string(LivingCount()); });
    engine::Probes::Set("alarm", [] { return IsAlarmRaised() ? std::string("1") : std::string("0"); });
    engine::Probes::Set("foes", [] { return FoesText(); });
    engine::Probes::Set("bodies", [] { return BodiesText(); });
}

void AIController::Start() {
    m_bStarted = true;
    m_oPlayer = PlayerMgr::GetInstance();
    _oBaseEnemy = m_oPlayer.Get();
    // A body made without the pool's Init (tests, hand-built scenes) takes the model under it.
    if (!m_bInitDone) {
        AnimControl* anim = m_oAnimControl.Get();
        if (!anim) anim = GetComponentInChildren<AnimControl>();
        if (anim) Init(anim);
        AddWeaponAnim(m_euWeaponType);
    }
    // Only behind a machine already set up: as a first state the scare pose would become current.
    if (!m_oListStates.empty()) {
        AddState(std::make_unique<FSM::ScareState>());
        AddState(std::make_unique<FSM::RollingInFireState>());
    }
    // Cached for GetFindPath, which looks the component up by itself until this has run.
    m_oFindPath = GetComponent<FindPath>();
    // A fighter never set up still starts with its full health and can be hit.
    if (m_fHp <= 0 && !m_bDead) m_fHp = m_fFullHP;
    if (!m_oFightAction) m_bHitted = true;
}

void AIController::Init(AnimControl* animControl) {
    // Set even when animControl is null, so Start does not search for a model once the pool has
    // called this.
    m_bInitDone = true;
    m_oAnimControl = animControl;
    InitModelData(animControl, false);
    if (!animControl) return;
    animControl->SetAttackInterface(this, this);
    animControl->SetAnimSpeed(EuCharacterAnim::eu_running, 1);
    animControl->AddNPCBaseAnimClip();
}

void AIController::SetBlip(engine::UISprite* sprite) {
    m_spriteBlip = sprite;
}

void AIController::ResetData() {
    if (AnimControl* anim = m_oAnimControl.Get()) anim->ResetData();
    // The previous life's delayed reaction, death event and hiding must not reach this one.
    CancelInvoke();
    m_bManualKill = false;
    m_bActiveEnemy = false;
    m_bDead = false;
    // Full health of the row used last; on the CreateFSM path InitBaseProperties replaces both
    // values right after.
    m_fHp = m_fFullHP;
    if (engine::Collider* collider = GetComponent<engine::Collider>()) {
        collider->SetEnabled(true);
        collider->SetIsTrigger(false);
    }
    if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>()) body->SetIsKinematic(false);
    m_iInFire = 0;
    m_bSelectedFlag = false;
    m_bAttackEscort = false;
    m_bCouldSpeak = false;
    // Only a default for the new life: CreateFSM decides it again from the camp.
    m_bHitted = true;
    m_bPrisoner = true;
    m_euLastStateID = EuStateID::eu_null_stateID;
    m_bPlayDeathAudio = false;
    // The fight action itself survives reuse; InitBaseProperties later gives it the new row
    // instead of making another.
    if (m_oFightAction) m_oFightAction->ResetData();
    if (FindPath* path = GetFindPath()) path->QuitState();
}

void AIController::ClearStateMachine() {
    ResetData();
    ClearStates();
}

// The order matters. Clearing comes first, as it resets flags that later steps set. The row must
// be in before AttackState, which takes the fight action made from it. Pursuit, attack and death
// must be in the machine before EnterInitState, which may enter pursuit without adding it.
void AIController::CreateFSM(const EnemyData& oEnemyData, const Character& oCharacter, int campID,
                             bool isPatrolInGroup, bool isPermanentPursuit) {
    // ResetData leaves the camp alone, so it may be set before the clearing. EnterInitState reads
    // it for m_bActiveEnemy.
    m_euCamp = static_cast<EuCamp>(campID);
    ClearStateMachine();
    *m_oCharacter = oCharacter;
    InitBaseProperties(oEnemyData);
    // Added first because the first state of an empty machine becomes the current one; an NPC
    // whose reserve data has no rule stays in it.
    AddState(std::make_unique<FSM::PursuitState>(this, isPermanentPursuit));
    AddState(std::make_unique<FSM::AttackState>(transform(), m_oFightAction.get()));
    // The callback holds a handle instead of this, so it does nothing once the controller is gone.
    AddState(std::make_unique<FSM::DeadState>([h = engine::Handle<AIController>(this)] {
        if (AIController* npc = h.Get()) npc->DeadEvent();
    }));
    EnterInitState(isPatrolInGroup);
    ActHitReaction = [h = engine::Handle<AIController>(this)] {
        if (AIController* npc = h.Get()) npc->ShiftToAttackPlayerState();
    };
    // An NPC of the eu_no_hitted camp cannot be hit until something such as SetToAttackCamp sets
    // the flag again.
    m_bHitted = m_euCamp != EuCamp::eu_no_hitted;
    m_bCouldSpeak = false;
    m_euBehaviour = EuBehaviour::eu_null;
    if (m_bPrisoner) AddState(std::make_unique<FSM::HappenFightState>());
    AddState(std::make_unique<FSM::BeAttractiveByRadio>(transform()));
    AddState(std::make_unique<FSM::BeAttractedByMagazine>());
    AddState(std::make_unique<FSM::LostMoveCapacility>());
    if (auto* capsule = GetComponent<engine::CapsuleCollider>())
        capsule->SetRadius(CommonData::ATTACK_COLLIDER_RADIUS);
}

// Taking a row also heals: health and full health both become m_iHP, so GetHPPercent is 1
// afterwards for any positive value, whatever damage came before.
void AIController::InitBaseProperties(const EnemyData& row) {
    m_oEnemyData = row;
    m_fFullHP = row.m_iHP;
    m_fHp = row.m_iHP;
    // An existing fight action is updated in place, not replaced, because AttackState was given
    // its raw pointer and would be left with a dangling one.
    if (m_oFightAction)
        m_oFightAction->UpdateEnemyData(this, row);
    else
        m_oFightAction =
            std::make_unique<FSM::FightAction>(this, row.MeleeWeapon(), row.m_fMeleeAttackPower,
                                               row.RangedWeapon(), row.m_fRangedAttackPower, row);
    // Only now: the first fight action was made with the melee-only preference.
    m_euAttackType = ChangeAttackType(row.m_strStage1);
    AddWeaponAnim(row.MeleeWeapon());
    AddWeaponAnim(row.RangedWeapon());
}

// The whole text must match: "2" prefers melee, while "02" or an empty text ends in the random
// draw. InitBaseProperties calls this for each row it takes, so such a row can give another type
// the next time.
EuNPCAttackType AIController::ChangeAttackType(const std::string& stage) {
    if (stage == "1") return EuNPCAttackType::eu_melee_attack;
    if (stage == "2") return EuNPCAttackType::eu_priority_melee_attack;
    if (stage == "3") return EuNPCAttackType::eu_priority_ranged_attack;
    if (stage == "4") return EuNPCAttackType::eu_ranged_attack;
    return static_cast<EuNPCAttackType>(engine::Random::Range(1, 5));
}

void AIController::EnterInitState(bool isPatrolInGroup) {
    GameMgr* level = Level();
    // The evil value must exceed 100, so exactly 100 is not enough. Without a level the camp alone
    // decides.
    m_bActiveEnemy = m_euCamp == EuCamp::eu_active_attack || (level && level->GetEvilValue() > 100);
    const int reserve = m_oCharacter->m_reserveData;
    EuStateID id = EuStateID::eu_null_stateID;
    // Group patrol wins over the reserve data: a patrolling member with reserve 3 gets no wander
    // state.
    if (isPatrolInGroup) {
        AddState(std::make_unique<FSM::PatrolByGroupState>());
        id = EuStateID::eu_patrol_bygroup;
    } else if (reserve == 3) {
        AddState(std::make_unique<FSM::IdleWanderState>());
        id = EuStateID::eu_wander;
    } else if (reserve >= 6 && reserve <= 8) {
        // The value goes on to the state, so 6, 7 and 8 share one state id but can still be told
        // apart there.
        AddState(std::make_unique<FSM::SitIdleState>(reserve));
        id = EuStateID::eu_sit_idle;
    } else if (reserve == 11) {
        AddState(std::make_unique<FSM::ScareState>());
        id = EuStateID::eu_scare;
    } else if (reserve == 12) {
        AddState(std::make_unique<FSM::RunAfraidState>());
        id = EuStateID::eu_scare_runaway;
    } else if (reserve == 13) {
        AddState(std::make_unique<FSM::LayNoMoveState>());
        id = EuStateID::eu_lay_nomove;
    } else if (reserve == 1 || reserve == 2 || reserve == 4 || reserve == 5 || reserve == 9 ||
               reserve == 10) {
        AddState(std::make_unique<FSM::StandIdleState>(reserve));
        id = EuStateID::eu_stand_idle;
    } else if (reserve == CommonData::PERSUIT_POLICE_RESERVATE_DATA) {
        // No AddState here: CreateFSM has already put the pursuit state in, together with its
        // permanent flag.
        id = EuStateID::eu_persuit;
    } else {
        // No rule: the pursuit state the machine was built with stays current, not entered.
        engine::Log::Warning("NOT DEAL reserva data " + std::to_string(reserve));
    }
    if (id != EuStateID::eu_null_stateID) EnterState(id);
    // Must follow EnterState, since it records the current state as the one to come back to: with
    // reserve 7 that is eu_sit_idle.
    AddState(std::make_unique<FSM::BackToInitPosAndState>(this, CurrentStateID()));
    m_euLastStateID = CurrentStateID();
    // Set up or reborn: the NPC lives again under its current name.
    PublishProbes();
}

void AIController::UpdateEnemyData(int offLevel) {
    // The id's last digits give way to the level off: wide, so an id near an int's limit cannot wrap.
    long long span = 1;
    // The span is the power of ten with as many zeros as offLevel has digits. For id 1203, level 5
    // gives span 10 and 1203 - 3 + 5 = 1205; level 12 gives span 100 and 1203 - 3 + 12 = 1212.
    // Level 0 leaves the id as it is.
    for (int v = offLevel; v > 0; v /= 10) span *= 10;
    const long long id = m_oEnemyData.m_iID - (offLevel > 0 ? m_oEnemyData.m_iID % span : 0) + offLevel;
    GameDataMgr* data = GameDataMgr::GetInstance();
    // Tested before the cast below, which would otherwise turn an id outside int into a different
    // one and perhaps find a wrong row.
    const bool fits = id >= INT_MIN && id <= INT_MAX;
    const EnemyData* row = fits && data && data->m_oEnemyDataTable
                               ? data->m_oEnemyDataTable->GetEnemyDataByID(static_cast<int>(id))
                               : nullptr;
    if (!row) {
        // Keep fighting with the row it has, at full health, rather than with none.
        engine::Log::Warning("enemy row " + std::to_string(id) + " missing from " +
                             QDX_DATA_TABLE::TablePath(QDX_DATA_TABLE::EnemyDataTable::TABLE_NAME) +
                             ", keeping " + std::to_string(m_oEnemyData.m_iID));
        // Passes a copy, because InitBaseProperties assigns its argument to m_oEnemyData and would
        // otherwise read from the member it is writing.
        InitBaseProperties(EnemyData(m_oEnemyData));
        return;
    }
    InitBaseProperties(*row);
}

// Leaves m_bActiveEnemy as it was; that flag belongs to SetToActiveAttack. FoesText accepts the
// camp by itself, so the NPC is listed as a foe either way while it lives.
void AIController::SetToAttackCamp() {
    m_bHitted = true;
    m_euCamp = EuCamp::eu_active_attack;
    if (engine::UISprite* blip = m_spriteBlip.Get()) blip->SetSpriteName("diRen_NPC");
}

// Animation, path and the component's own enabled flag are stopped separately. Resume releases the
// same three, so anything added here needs its counterpart there.
void AIController::Pause() {
    if (AnimControl* anim = m_oAnimControl.Get()) anim->SetPause();
    if (FindPath* path = GetFindPath()) path->Pause();
    SetEnabled(false);
}

void AIController::Resume() {
    if (AnimControl* anim = m_oAnimControl.Get()) anim->SetResume();
    if (FindPath* path = GetFindPath()) path->Resume();
    SetEnabled(true);
}

float AIController::GetHPPercent() const {
    // With 30 of 80 left this gives 0.375, which HPLess40Percent accepts. A full health of zero
    // gives 0 instead of a division by zero, and so also counts as below 40 percent.
    return m_fFullHP > 0 ? m_fHp / m_fFullHP : 0;
}

bool AIController::IsInSameFloor() const {
    PlayerMgr* player = m_oPlayer.Get();
    // Reads the player's height alone, not the NPC's: 2.4 passes, 2.5 does not. Without a player
    // the answer is false.
    return player && player->transform()->position().y < STOREY_HEIGHT;
}

FindPath* AIController::GetFindPath() const {
    if (FindPath* path = m_oFindPath.Get()) return path;
    // Needed before Start has filled the cache, as ResetData can run that early. The method is
    // const, so the component found here is not stored.
    return GetComponent<FindPath>();
}

void AIController::PlayAttackIdle() {
    if (AnimControl* anim = m_oAnimControl.Get()) anim->PlayAtStandAnim(m_euWeaponType);
}

void AIController::PlayAnim(EuCharacterAnim euAnim) {
    // While scared, the NPC shows just the two afraid animations; any other request made through
    // this method is dropped without notice.
    if (CurrentStateID() == EuStateID::eu_scare && euAnim != EuCharacterAnim::eu_prisoner_afraid &&
        euAnim != EuCharacterAnim::eu_prisoner_stand_to_afraid)
        return;
    BaseEntity::PlayAnim(euAnim);
}

namespace {
// How far outside the view a body still counts as seen, in metres.
constexpr float kSeenMargin = 1;
}  // namespace

bool AIController::IsInvisible() const {
    AnimControl* anim = m_oAnimControl.Get();
    // Whenever the question cannot be settled (no model here, no renderer or camera below) the NPC
    // counts as visible.
    if (!anim) return false;
    if (!anim->IsVisible()) return true;
    // The characters' shadow cameras see every body; what counts is the player's view. A body just
    // beside it still casts its shadow into the picture (a camera pressed to a wall passes a foe at
    // arm's length), so it counts as seen.
    engine::Renderer* body = anim->render.Get();
    engine::Camera* view = engine::Camera::main();
    if (!body || !view) return false;
    engine::Bounds near = body->bounds();
    // Twice the margin, because the growth is shared between opposite sides: a body 0.6 m wide is
    // tested as 2.6 m, one metre more on each side.
    near.Expand(2 * kSeenMargin);
    return !view->Cull().Sees(near, body->gameObject()->layer());
}

// A fighter never set up has no armour and no dodge.
float AIController::RangedArmorFreeRate(int attackLevelId, float attackSunder) {
    return m_oFightAction ? m_oFightAction->RangedArmorFreeRate(attackLevelId, attackSunder) : 0;
}
float AIController::MeleeArmorFreeRate(int attackLevelId) {
    return m_oFightAction ? m_oFightAction->MeleeArmorFreeRate(attackLevelId) : 0;
}
float AIController::MeleeAvoidRate() {
    return m_oFightAction ? m_oFightAction->MeleeAvoidRate() : 0;
}
float AIController::RangedAvoidRate() {
    return m_oFightAction ? m_oFightAction->RangedAvoidRate() : 0;
}

void AIController::PublishProbes() {
    WithdrawProbes();
    // The name is stored because the pool renames a reused NPC before CreateFSM leads here;
    // WithdrawProbes could not rebuild the old keys from the new name.
    m_strProbeName = "npc." + gameObject()->name();
    engine::Handle<AIController> self(this);
    engine::Probes::Set(m_strProbeName + ".state", [self] {
        AIController* npc = self.Get();
        return npc ? EnumToString(npc->CurrentStateID()) : std::string();
    });
    // Health is cut to a whole number, so 39.9 reads as 39. Like the state probe, it gives an
    // empty text once the NPC is gone.
    engine::Probes::Set(m_strProbeName + ".hp", [self] {
        AIController* npc = self.Get();
        return npc ? std::to_string(static_cast<int>(npc->GetHP())) : std::string();
    });
}

void AIController::WithdrawProbes() {
    if (m_strProbeName.empty()) return;
    engine::Probes::Remove(m_strProbeName + ".state");
    engine::Probes::Remove(m_strProbeName + ".hp");
    // An empty name means nothing is published, which makes a repeated call harmless, such as
    // OnDestroy after an earlier withdrawal.
    m_strProbeName.clear();
}

void AIController::OnDestroy() {
    WithdrawProbes();
}

const std::vector<AIController*>& AIController::All() {
    return Live();
}

int AIController::LivingCount() {
    int count = 0;
    // The fight action serves as the sign of a finished set-up, since InitBaseProperties creates
    // it.
    for (const AIController* npc : Live())
        if (npc->gameObject()->activeInHierarchy() && npc->IsAlive() && npc->m_oFightAction) ++count;
    return count;
}

std::string AIController::FoesText() {
    std::string text;
    for (const AIController* npc : Live()) {
        if (!npc->gameObject()->activeInHierarchy() || !npc->IsAlive() || !npc->m_oFightAction) continue;
        // Both tests are needed: the camp can be changed through its setter without touching the
        // hit flag.
        if (npc->Camp() == EuCamp::eu_no_hitted || !npc->GetIsHitted()) continue;
        const EuStateID state = npc->CurrentStateID();
        const bool engaged = state == EuStateID::eu_persuit || state == EuStateID::eu_attack;
        // An NPC neither chasing nor striking is listed only when hostile by its flag or camp. A
        // wandering member of the eu_active_attack camp therefore ends in 0, and the same NPC in
        // pursuit ends in 1.
        if (!engaged && !npc->m_bActiveEnemy && npc->Camp() != EuCamp::eu_active_attack) continue;
        const engine::Vector3 p = npc->transform()->position();
        char entry[160];
        // The separator goes before an entry, not after it, so the text never ends in ";". Two
        // foes read like "A 1.00 0.00 -2.50 1;B 4.00 0.00 3.00 0".
        std::snprintf(entry, sizeof entry, "%s%s %.2f %.2f %.2f %d", text.empty() ? "" : ";",
                      npc->gameObject()->name().c_str(), static_cast<double>(p.x), static_cast<double>(p.y),
                      static_cast<double>(p.z), engaged ? 1 : 0);
        text += entry;
    }
    return text;
}

std::string AIController::BodiesText() {
    std::string text;
    auto add = [&text](const std::string& name, const engine::Vector3& p) {
        char entry[160];
        // Nine significant digits are enough to get the same float back when the text is read:
        // 0.1f is written as 0.100000001.
        std::snprintf(entry, sizeof entry, "%s%s %.9g %.9g %.9g", text.empty() ? "" : ";", name.c_str(),
                      static_cast<double>(p.x), static_cast<double>(p.y), static_cast<double>(p.z));
        text += entry;
    };
    if (PlayerMgr* player = PlayerMgr::GetInstance()) add("Player", player->transform()->position());
    // Unlike FoesText, this asks only for an active object, so dead bodies still shown and NPCs
    // never set up are included.
    for (const AIController* npc : Live())
        if (npc->gameObject()->activeInHierarchy())
            add(npc->gameObject()->name(), npc->transform()->position());
    return text;
}

bool AIController::IsAlarmRaised() {
    for (const AIController* npc : Live()) {
        if (!npc->gameObject()->activeInHierarchy() || !npc->IsAlive()) continue;
        // Pursuit counts only while the state reports that it is keeping on; an attack counts at
        // once. No fight action is asked for here, unlike in LivingCount.
        if (npc->CurrentStateID() == EuStateID::eu_persuit && npc->CurrentState()->IsKeepingState())
            return true;
        if (npc->CurrentStateID() == EuStateID::eu_attack) return true;
    }
    return false;
}

void AIController::Register() {
    // These methods are registered under text names, so renaming one in C++ means keeping its
    // string in step with whatever looks it up by name.
    engine::TypeBuilder<AIController>("AIController")
        .Base<FSM::FSMSystem>()
        .Method("HitReaction", &AIController::HitReaction)
        .Method("DeadEvent", &AIController::DeadEvent)
        .Method("EndMyself", &AIController::EndMyself)
        .Method("BackToLastState", &AIController::BackToLastState);
}
