/*
 * Places a squad of NPCs, walks it along a path, and handles its alarm, death and rebirth as one
 * unit. InitGroupNPC comes first, as it stores the start pose and members the rest relies on.
 * Members of a patrol hang under the group's transform, so walking moves that transform alone; at
 * a path end they are detached, walk to their turned places and are attached again. An alarm stops
 * the patrol, and BackToInitPos can start it again from the first point. In survive mode a
 * wiped-out group comes back after a delay, and the due time outlives the scene through
 * GameDataMgr.
 */
#include "npc/group/AIGroup.h"

#include <algorithm>
#include <string>

#include "characters/Character.h"
#include "characters/animation/AnimControl.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Probes.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "foundation/common/EuLevelMode.h"
#include "foundation/screens/LoadingUI.h"
#include "foundation/stores/GameDataMgr.h"
#include "levels/GameMgr.h"
#include "levels/NormalModeLevel.h"
#include "npc/ai/AIController.h"
#include "npc/ai/PlayerView.h"

namespace {
bool Survival() {
    return GameDataMgr::m_euLevelMode == EuLevelMode::eu_survive_level;
}
float Now() {
    return engine::Time::realtimeSinceStartup();
}
engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0;
    return v;
}
// The groups of the loaded scene, for the probe.
std::vector<AIGroup*>& Live() {
    static std::vector<AIGroup*> live;
    return live;
}
}  // namespace

void AIGroup::Awake() {
    Live().push_back(this);
}

AIGroup::~AIGroup() {
    std::vector<AIGroup*>& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

int AIGroup::KilledInScene() {
    int killed = 0;
    for (const AIGroup* group : Live()) killed += group->m_iKilledTimes;
    return killed;
}

// Keeps the slot number, so i also fits m_listCharacter and the turn arrays. Members skips slots
// whose NPC is gone, so its indices can differ.
AIController* AIGroup::Member(size_t i) const {
    return i < m_arrAIController.size() ? m_arrAIController[i].Get() : nullptr;
}

std::vector<AIController*> AIGroup::Members() const {
    std::vector<AIController*> members;
    for (const auto& handle : m_arrAIController)
        if (AIController* npc = handle.Get()) members.push_back(npc);
    return members;
}

void AIGroup::InitGroupNPC(const Group& group, const std::vector<AIController*>& members) {
    _curInScene = GameMgr::g_euCurScene;
    _vtInitPos = transform()->position();
    _vtInitEuler = transform()->eulerAngles();
    m_oGroup = group;
    m_arrAIController.clear();
    for (AIController* npc : members) m_arrAIController.emplace_back(npc);
    SetPosOfNPC();
    m_bAllNPCAlive = true;
    if (!Survival()) return;
    float due =
        GameDataMgr::GetInstance()->GetSurviveModeNPCGroupRebornTime(_curInScene, gameObject()->name());
    // The due time was saved by OnDestroy. With 300 saved and 250 on the clock, the group starts
    // dead and Update revives it after 300; a time already past leaves it alive.
    if (due <= Now()) return;
    m_fRebornTimeOfGroup = due;
    m_bAllNPCAlive = false;
    m_bPatrol = false;
    _bBackRotate = false;
    for (AIController* npc : Members()) npc->SetToInitDeath();
}

void AIGroup::SetPosOfNPC() {
    m_bPatrol = false;
    m_bAttackPlay = false;
    // The type decides what m_listPoints means: a path for A, single standing places for B,
    // corners of an area for C. With another type the members stay where they are.
    const std::string& type = m_oGroup.m_strType;
    if (type == "A") {
        m_bPatrol = !m_oGroup.m_listPoints.empty();
        _bBackRotate = false;
        InitGroupAData();
        PlaceInFormation();
    } else if (type == "B") {
        SetNPCPosByRandomPosInPoints(m_oGroup.m_listPoints);
    } else if (type == "C") {
        SetNPCPosByRandomPosInArea(m_oGroup.m_listPoints);
    }
}

void AIGroup::PlaceInFormation() {
    for (size_t i = 0; i < m_arrAIController.size() && i < m_oGroup.m_listCharacter.size(); ++i) {
        AIController* npc = Member(i);
        if (!npc) continue;
        const Character& placed = m_oGroup.m_listCharacter[i];
        engine::Transform* trs = npc->transform();
        trs->SetPosition(placed._Pos);
        // A walking formation faces along the group.
        if (m_oGroup.m_listPoints.empty())
            trs->SetEulerAngles(placed._Euler);
        else
            trs->SetLocalEulerAngles({0, 0, 0});
    }
}

// Draws without repeats from its own copy of the points. With 3 points, member 0 picks from
// indices 0 to 2 and the pick is swapped into slot 2; member 1 then picks from 0 to 1.
void AIGroup::SetNPCPosByRandomPosInPoints(std::vector<engine::Vector3> points) {
    const int n = static_cast<int>(points.size());
    bool warned = false;
    for (size_t j = 0; j < m_arrAIController.size(); ++j) {
        AIController* npc = Member(j);
        if (!npc) continue;
        const int left = n - static_cast<int>(j);
        if (left <= 0) {
            // More members than points: the rest stand at the group's place.
            if (!warned)
                engine::Log::Warning("group " + gameObject()->name() + " has fewer points than members");
            warned = true;
            npc->transform()->SetPosition(transform()->position());
            continue;
        }
        int k = engine::Random::Range(0, left);
        npc->transform()->SetPosition(points[k]);
        std::swap(points[k], points[n - 1 - j]);
    }
}

bool AIGroup::RandomPosInArea(std::vector<engine::Vector3>& points, engine::Vector3& spot) {
    const int n = static_cast<int>(points.size());
    if (n < 3) return false;
    engine::Vector3 p[3];
    for (int j = 0; j < 3; ++j) {
        int k = engine::Random::Range(0, n - j);
        p[j] = points[k];
        std::swap(points[k], points[n - 1 - j]);
    }
    float u = engine::Random::Range(0.0f, 1.0f);
    float w = engine::Random::Range(0.0f, 1.0f);
    // Folds the far half of the parallelogram back into the triangle: u 0.8 and w 0.6 sum to 1.4
    // and become 0.2 and 0.4. Without it spots could fall outside the three corners.
    if (u + w > 1) {
        u = 1 - u;
        w = 1 - w;
    }
    spot = p[0] + Flat(p[1] - p[0]) * u + Flat(p[2] - p[0]) * w;
    return true;
}

void AIGroup::SetNPCPosByRandomPosInArea(std::vector<engine::Vector3> points) {
    std::vector<engine::Vector3> placed;
    bool warned = false;
    for (size_t i = 0; i < m_arrAIController.size(); ++i) {
        AIController* npc = Member(i);
        if (!npc) continue;
        engine::Vector3 spot;
        bool found = false;
        // Tries again while the spot lies closer than MIN_MEMBER_SPACING to a placed member. With
        // under three corners a retry cannot help, so the loop ends at once.
        for (int tries = 0; tries < MAX_PLACE_TRIES && !found; ++tries) {
            if (!RandomPosInArea(points, spot)) break;
            found = true;
            for (const engine::Vector3& other : placed)
                if (engine::Vector3::Distance(other, spot) < MIN_MEMBER_SPACING) found = false;
        }
        if (!found) {
            // Too few corners or too little room: the rest stand at the group's place.
            if (!warned)
                engine::Log::Warning("group " + gameObject()->name() + " has no room for every member");
            warned = true;
            spot = transform()->position();
        }
        npc->transform()->SetPosition(spot);
        placed.push_back(spot);
    }
}

void AIGroup::InitGroupAData() {
    m_iCurIndex = 0;
    speed = m_oGroup.m_fGroupMoveSpeed;
    m_iSuspendPercentInPatrolPoint = static_cast<float>(m_oGroup.m_iSuspendPercentInPatrolPoint);
    bStop = false;
    bToForward = true;
    _fsuspendEndTime = 0;
}

void AIGroup::Update() {
    // Rebirth is checked before the early returns, so it is not held up while the player sneaks or
    // the loading cover is shown.
    if (Survival() && !m_bAllNPCAlive) {
        if (Now() > m_fRebornTimeOfGroup) {
            m_bAllNPCAlive = true;
            NPCRebornOfGroup();
        }
    }
    if (PlayerView::IsInSneaking(PlayerMgr::GetInstance())) return;
    // Behind the loading cover the group waits with its members, which do not look yet.
    if (LoadingUI::IsShown()) return;
    if (m_bPatrol) PatrolStep();
}

void AIGroup::PatrolStep() {
    if (Now() <= _fsuspendEndTime) return;
    // First step after a pause that LookTarget began: the members were left standing, so the walk
    // animation has to be restarted.
    if (bStop) {
        bStop = false;
        SetNPCPlayAnim(EuCharacterAnim::eu_walk);
        speed = m_oGroup.m_fGroupMoveSpeed;
    }
    const std::vector<engine::Vector3>& points = m_oGroup.m_listPoints;
    const int n = static_cast<int>(points.size());
    if (n == 0) return;
    if (_bBackRotate) {
        BackRotateStep();
        return;
    }
    if (!MoveToTarget(points[m_iCurIndex])) return;
    if (n < 2) {
        // A path of one point: the group stands there.
        m_bPatrol = false;
        return;
    }
    bool turn = false;
    // Walks the path to and fro. With 3 points the index goes 0, 1, 2; the next step gives 3,
    // which becomes 1 with the direction reversed, and on the way back -1 becomes 1 again. Both
    // cases need a second point, hence the exit above.
    if (bToForward) {
        if (++m_iCurIndex >= n) {
            m_iCurIndex = n - 2;
            bToForward = false;
            turn = true;
        }
    } else if (--m_iCurIndex < 0) {
        m_iCurIndex = 1;
        bToForward = true;
        turn = true;
    }
    if (turn) ToBackRotate();
}

bool AIGroup::MoveToTarget(const engine::Vector3& point) {
    engine::Transform* trs = transform();
    engine::Vector3 d = Flat(point - trs->position());
    // Measured before the step, so the frame that reports arrival still moves the group. Height is
    // ignored and the group keeps its own.
    bool arrived = d.magnitude() < ARRIVE_DISTANCE;
    trs->SetPosition(trs->position() + d.normalized() * speed * engine::Time::deltaTime());
    LookTarget(point, 2);
    return arrived;
}

void AIGroup::LookTarget(const engine::Vector3& point, float factor) {
    engine::Transform* trs = transform();
    engine::Vector3 v = Flat(point - trs->position()).normalized();
    if (v.sqrMagnitude() < 1e-8f) return;
    // A negative dot product means the point lies more than 90 degrees off the facing. The group
    // then turns at once and may pause: with 30 percent, draws of 0 to 29 out of 0 to 99 stop it
    // for 3 to 5.1 seconds. Smaller angles are eased in below.
    if (engine::Vector3::Dot(trs->forward(), v) < 0) {
        trs->SetForward(v);
        if (m_iSuspendPercentInPatrolPoint > static_cast<float>(engine::Random::Range(0, 100))) {
            _fsuspendEndTime = Now() + engine::Random::Range(3.0f, 5.1f);
            SetNPCPlayAnim(EuCharacterAnim::eu_player_stand);
            bStop = true;
        }
        return;
    }
    trs->SetRotation(engine::Quaternion::Slerp(trs->rotation(), engine::Quaternion::LookRotation(v),
                                               engine::Time::deltaTime() * factor));
}

// Turns the group on the spot without swinging its members round. Local places are saved while the
// members are still attached, the bare transform is turned, and the same local places then give
// the world targets. At the origin facing +z, a member at (1, 0, -2) gets the target (-1, 0, 2)
// once the group faces -z.
void AIGroup::ToBackRotate() {
    _bBackRotate = true;
    const size_t count = m_arrAIController.size();
    if (_arrNPCTmpPos.size() != count) {
        _arrNPCTmpPos.assign(count, {});
        _arrToPos.assign(count, true);
    }
    engine::Transform* trs = transform();
    for (size_t i = 0; i < count; ++i) {
        AIController* npc = Member(i);
        // Only living members the group still carries take part; corpses stay where they fell.
        bool carried = npc && npc->IsAlive() && npc->transform()->parent() == trs;
        _arrToPos[i] = !carried;
        if (!carried) continue;
        _arrNPCTmpPos[i] = npc->transform()->localPosition();
        npc->transform()->SetParent(nullptr, true);
    }
    engine::Vector3 face = Flat(m_oGroup.m_listPoints[m_iCurIndex] - trs->position());
    if (face.sqrMagnitude() > 1e-8f) trs->SetForward(face);
    for (size_t i = 0; i < count; ++i)
        if (!_arrToPos[i]) _arrNPCTmpPos[i] = trs->TransformPoint(_arrNPCTmpPos[i]);
    _fTurnTime = 0;
    _arrInTurn.assign(count, false);
    // Only these are moved and attached again in BackRotateStep. Unlike _arrToPos, which turns
    // true on arrival, this mark stays set for a living member until the turn is over.
    for (size_t i = 0; i < count; ++i) _arrInTurn[i] = !_arrToPos[i];
}

void AIGroup::BackRotateStep() {
    engine::Transform* trs = transform();
    const float dt = engine::Time::deltaTime();
    _fTurnTime += dt;
    bool all = true;
    // Past the time limit the members still walking count as arrived, so a blocked one cannot hold
    // the patrol up; the final pass sets them on their exact places.
    if (_fTurnTime > MAX_TURN_TIME)
        for (size_t i = 0; i < _arrToPos.size(); ++i) _arrToPos[i] = true;
    for (size_t i = 0; i < m_arrAIController.size(); ++i) {
        if (!_arrInTurn[i]) continue;
        AIController* npc = Member(i);
        if (!npc || !npc->IsAlive()) {
            // Died during the turn: left where it fell.
            _arrInTurn[i] = false;
            continue;
        }
        engine::Transform* t = npc->transform();
        const engine::Vector3 spot = _arrNPCTmpPos[i];
        if (_arrToPos[i]) {
            t->SetForward(engine::Vector3::Lerp(t->forward(), trs->forward(), 2 * dt));
            t->SetPosition(engine::Vector3::Lerp(t->position(), spot, 2 * dt));
            continue;
        }
        all = false;
        engine::Vector3 to = Flat(spot - t->position());
        if (to.sqrMagnitude() > 1e-8f)
            t->SetForward(engine::Vector3::Lerp(t->forward(), to.normalized(), 2 * dt));
        t->SetPosition(t->position() + t->forward() * speed * dt);
        if (Flat(spot - t->position()).magnitude() < ARRIVE_DISTANCE) {
            if (AnimControl* anim = npc->m_oAnimControl.Get())
                anim->PlayAnim(EuCharacterAnim::eu_prisoner_stand_standard);
            _arrToPos[i] = true;
        }
    }
    if (!all) return;
    for (size_t i = 0; i < m_arrAIController.size(); ++i) {
        if (!_arrInTurn[i]) continue;
        AIController* npc = Member(i);
        if (!npc) continue;
        npc->PlayAnim(EuCharacterAnim::eu_walk);
        // World position first, then attaching with the world pose kept; zero local angles only
        // mean the group's facing once the group is the parent.
        npc->transform()->SetPosition(_arrNPCTmpPos[i]);
        npc->transform()->SetParent(trs, true);
        npc->transform()->SetLocalEulerAngles({0, 0, 0});
    }
    _bBackRotate = false;
}

void AIGroup::NotifyOtherGroupMemberToAttackPlayer(AIController* alerted) {
    // The flag is set before the loop, so the first alert wins and a call coming back from a
    // member would end here. BackToInitPos and SetPosOfNPC clear it.
    if (m_bAttackPlay) return;
    _bBackRotate = false;
    m_bPatrol = false;
    m_bAttackPlay = true;
    for (AIController* npc : Members())
        if (npc != alerted && npc->IsAlive()) npc->ShiftToAttackPlayerState();
}

void AIGroup::SetGroupCamp() {
    for (AIController* npc : Members()) npc->SetToAttackCamp();
}

void AIGroup::UpdateNPCToActiveAttack() {
    if (m_oGroup.m_iCampId != 1) return;
    for (AIController* npc : Members()) npc->SetToActiveAttack();
}

// Detaches the NPC so that the patrol no longer carries it and ToBackRotate passes it over. It
// stays in the member list, so it still counts when the group is checked for being dead.
void AIGroup::SplitWillAssassinateNPC(AIController* npc) {
    if (!npc) return;
    bool member = false;
    for (AIController* m : Members()) member = member || m == npc;
    if (!member) {
        engine::Log::Info("SplitWillAssassinateNPC not find " + npc->gameObject()->name());
        return;
    }
    if (npc->transform()->parent() == transform()) npc->transform()->SetParent(nullptr, true);
}

void AIGroup::RemoveNPC(AIController* npc) {
    if (npc && npc->transform()->parent() == transform()) npc->transform()->SetParent(nullptr, true);
    if (!IsAllNPCDeathInGroup()) return;
    if (Survival()) {
        // Counts a wipe-out once, even if a dead member is removed again. With the clock at 100
        // and a rebirth time of 60, Update brings the group back after 160.
        if (!m_bAllNPCAlive) return;
        m_bAllNPCAlive = false;
        ++m_iKilledTimes;
        m_fRebornTimeOfGroup = Now() + static_cast<float>(m_oGroup.m_fRebornTime);
        return;
    }
    if (!m_oGroup.IsDeath()) ++m_iKilledTimes;
    m_oGroup.SetGroupDeathState(true);
    MarkLevelRecordDead();
}

// m_oGroup is a copy, so the level's own record has to be found by id and marked as well.
void AIGroup::MarkLevelRecordDead() {
    GameDataMgr* data = GameDataMgr::GetInstance();
    if (!data || !data->m_oNormalModeLevel) return;
    for (const std::unique_ptr<Group>& record : data->m_oNormalModeLevel->GetGroupList())
        if (record && record->m_iId == m_oGroup.m_iId) record->SetGroupDeathState(true);
}

void AIGroup::BackToInitPos() {
    std::vector<AIController*> members = Members();
    for (AIController* npc : members)
        if (!npc->m_bToInitPosFromPursuit) return;
    m_bAttackPlay = false;
    if (m_oGroup.m_strType != "A" || m_bPatrol) return;
    transform()->SetPosition(_vtInitPos);
    transform()->SetEulerAngles(_vtInitEuler);
    m_bPatrol = !m_oGroup.m_listPoints.empty();
    _bBackRotate = false;
    InitGroupAData();
    // The members may be detached since a broken-off turn. They are attached before placing, as
    // PlaceInFormation zeroes local angles on a walking formation.
    for (AIController* npc : members) npc->transform()->SetParent(transform(), true);
    PlaceInFormation();
}

// A member that is gone counts as dead, and so does an empty group.
bool AIGroup::IsAllNPCDeathInGroup() const {
    for (const auto& handle : m_arrAIController)
        if (AIController* npc = handle.Get(); npc && npc->GetHP() > 0) return false;
    return true;
}

EuCharacter AIGroup::GetFirstNpcType() const {
    if (AIController* npc = Member(0)) return npc->m_euCharacterType;
    return m_oGroup.m_listCharacter.empty() ? EuCharacter::eu_police1
                                            : m_oGroup.m_listCharacter[0]._Character;
}

void AIGroup::LeaveTaskState() {
    if (AIController* npc = Member(0)) npc->LeaveTaskState();
}

void AIGroup::SetNPCPlayAnim(EuCharacterAnim anim) {
    for (AIController* npc : Members()) npc->PlayAnim(anim);
}

// The group goes back to its start pose first and places its members last, since B and C groups
// can fall back on its position. The level offset is read once, so the members share it; without a
// level it is 0.
void AIGroup::NPCRebornOfGroup() {
    transform()->SetPosition(_vtInitPos);
    transform()->SetEulerAngles(_vtInitEuler);
    const bool patrol = m_oGroup.IsPatrolGroup();
    if (patrol) InitGroupAData();
    GameMgr* level = GameMgr::GetInstance();
    const int off = level ? level->GetNPCOffLevelByEvilValue() : 0;
    for (AIController* npc : Members()) {
        npc->transform()->SetParent(transform(), true);
        npc->gameObject()->SetActive(true);
        npc->UpdateEnemyData(off);
        npc->ResetData();
        npc->EnterInitState(patrol);
        if (level) level->AddNPCToDict(npc);
    }
    SetPosOfNPC();
}

void AIGroup::OnDestroy() {
    // Only a group waiting for rebirth leaves a record, under the scene and object name that
    // InitGroupNPC looks up.
    if (!Survival() || m_bAllNPCAlive) return;
    if (GameDataMgr* data = GameDataMgr::GetInstance())
        data->SaveSurviveModeNPCGroupData(_curInScene, gameObject()->name(), m_fRebornTimeOfGroup);
}

void AIGroup::Register() {
    engine::TypeBuilder<AIGroup>("AIGroup");
    // For the script runner: how many groups the player has wiped out in this scene.
    engine::Probes::Set("groups_killed", [] { return std::to_string(KilledInScene()); });
}
