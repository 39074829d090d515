/*
 * Runs one step of a story level: it places the step's items, makes its side tasks and takes its
 * main tasks one after another in number order. InitData picks the current main task, has the
 * items placed and then triggers the task; UpdateLvelData is then called repeatedly, moving on
 * through TriggerNextTask until the last task is done. Brake boxes and monitors are kept in lists
 * as they are placed, for GetBrakeById and CloseMonitor to walk. InitData has to come first, since
 * an update that finds no current task takes it as done.
 */
#include "levels/SceneTaskCompleteState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "foundation/common/EuWeaponType.h"
#include "foundation/common/Saturating.h"
#include "foundation/common/TextNumber.h"
#include "foundation/pools/Spawner.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/TextTable.h"
#include "levels/GameMgr.h"
#include "levels/NormalModeLevel.h"
#include "levels/pickups/BaseDropItem.h"
#include "levels/pickups/DropEquip.h"
#include "levels/pickups/DropHealPack.h"
#include "levels/tasks/StepTask.h"
#include "levels/world/ElectricBrake.h"
#include "levels/world/MonitorMoveAnim.h"
#include "menus/rewards/DailyTaskProgressMgr.h"

namespace {

// Item act codes of the display files.
enum ItemAct {
    // CreateSceneItme takes the range from kBrake to kCurrency as items and tries any other code
    // as a side task, so a new item code must extend that range and get a case in PlaceItem.
    kBrake = 5,
    kMonitor = 6,
    kHealPack = 7,
    kTmpTool = 8,
    kMeleeWeapon = 9,
    kRangedWeapon = 10,
    kProp = 11,
    kCurrency = 12,
};

// Stops at the first part that is no number, so the values before it keep their places: "90_5_x_2"
// gives 90 and 5, and callers test the size before indexing.
std::vector<float> Floats(std::string_view content) {
    std::vector<float> out;
    for (std::string_view part : QDX_DATA_TABLE::TextTable::Split(content, '_')) {
        float f = 0;
        if (!TextNumber::ToFloat(part, f)) break;
        out.push_back(f);
    }
    return out;
}

int FirstInt(std::string_view content) {
    std::vector<std::string_view> parts = QDX_DATA_TABLE::TextTable::Split(content, '_');
    int n = 0;
    if (parts.empty() || !TextNumber::ToInt(parts[0], n)) return 0;
    return n;
}

void Place(engine::GameObject* go, const engine::Vector3& pos, const engine::Vector3& euler) {
    go->transform()->SetPosition(pos);
    go->transform()->SetEulerAngles(euler);
}

}  // namespace

SceneTaskCompleteState::SceneTaskCompleteState() = default;
SceneTaskCompleteState::~SceneTaskCompleteState() = default;

void SceneTaskCompleteState::InitData() {
    m_iTaskEndFadeTime = 2;
    auto it = m_dictStepTask.find(m_iCurSmallTaskStepId);
    if (it != m_dictStepTask.end()) {
        m_oCurStepTask = it->second.get();
        m_iTaskEndFadeTime = m_oCurStepTask->m_iTaskEndFadeTime;
    }
    // Items come first, so brake boxes and monitors are already listed when the main task is
    // triggered. A task that is already complete is not triggered again.
    CreateSceneItme();
    if (m_oCurStepTask && !m_oCurStepTask->IsCompleteTask()) m_oCurStepTask->TriggerTask(this);
}

// Can run again for the same step: items are then placed anew, while side tasks are made on the
// first run only and so keep their progress.
void SceneTaskCompleteState::CreateSceneItme() {
    m_listElectricBrake.clear();
    m_listMonitor.clear();
    // Must be read before the next line makes the list, as a null list is the only sign of a first
    // run.
    bool firstPlacement = !m_listStepTask;
    if (firstPlacement) m_listStepTask = std::make_unique<std::vector<std::unique_ptr<StepTask>>>();
    for (const GenerateItemDataInfo& item : m_listItemDataInScene) {
        if (!item.m_bCreateInScene) continue;
        if (item.m_iActId >= kBrake && item.m_iActId <= kCurrency) {
            PlaceItem(item);
            continue;
        }
        // Any other act code makes a side task, once.
        if (!firstPlacement) continue;
        std::unique_ptr<StepTask> task =
            NormalModeLevel::CreateTask(item.m_iActId, item.m_strContent, item.m_vtPos);
        if (!task) continue;
        task->SetToNoMainTask();
        m_listStepTask->push_back(std::move(task));
    }
    // Side tasks made on an earlier run are triggered again too. Slots that UpdateLvelData emptied
    // are null and are passed over.
    for (std::unique_ptr<StepTask>& task : *m_listStepTask)
        if (task) task->TriggerTask(this);
}

bool SceneTaskCompleteState::PlaceItem(const GenerateItemDataInfo& item) {
    GameMgr* mgr = GameMgr::GetInstance();
    Spawner* spawner = mgr ? mgr->m_oSpawner.get() : nullptr;
    if (!spawner) return false;
    // Pick-ups are raised by this offset; brake boxes and monitors stand at the record's exact
    // position.
    const engine::Vector3 lifted = item.m_vtPos + itemPosOff;
    auto pickUp = [&](EuSpawnType type, int typeId, int count) {
        engine::GameObject* go = spawner->Spawn(type);
        if (!go) return false;
        go->transform()->SetPosition(lifted);
        if (BaseDropItem* drop = go->GetComponent<BaseDropItem>())
            drop->SetDropItemData(item.m_iId, typeId, count);
        return true;
    };
    // The kind passed on is 1 for a melee weapon, 2 for a gun and 3 for a prop. A null model ends
    // it before a parent is made, so no empty holder is left in the scene.
    auto holder = [&](engine::GameObject* model, int kind) {
        engine::GameObject* parent = model ? spawner->CreateDropEquipParent() : nullptr;
        if (!parent) return false;
        parent->transform()->SetPosition(lifted);
        if (DropEquip* equip = parent->GetComponent<DropEquip>())
            equip->SetEquipInfo(item.m_iId, model, kind, item.m_strContent);
        return true;
    };
    switch (item.m_iActId) {
        case kBrake: {
            engine::GameObject* go = spawner->SpawnBrake();
            ElectricBrake* brake = go ? go->GetComponent<ElectricBrake>() : nullptr;
            if (!brake) return false;
            Place(go, item.m_vtPos, item.m_vtEuler);
            brake->m_iID = item.m_iId;
            m_listElectricBrake.emplace_back(brake);
            return true;
        }
        case kMonitor: {
            // CloseMonitor clears this flag, so monitors that were switched off stay away when the
            // step is placed again.
            if (!m_bEnableAllMonitor) return false;
            // "90_5_2_3" is angle 90, radius 5, speed 2 and height 3, passed on as 5, 90, 2, 3.
            // With fewer than four numbers no monitor is spawned at all.
            std::vector<float> f = Floats(item.m_strContent);
            engine::GameObject* go = f.size() >= 4 ? spawner->SpawnMonitor() : nullptr;
            MonitorMoveAnim* monitor = go ? go->GetComponent<MonitorMoveAnim>() : nullptr;
            if (!monitor) return false;
            Place(go, item.m_vtPos, item.m_vtEuler);
            // The content holds angle, radius, speed and height; the call takes radius first.
            monitor->SetSectorData(item.m_iId, f[1], f[0], f[2], f[3]);
            m_listMonitor.emplace_back(monitor);
            return true;
        }
        case kHealPack: {
            engine::GameObject* go = spawner->Spawn(EuSpawnType::eu_healpack);
            if (!go) return false;
            go->transform()->SetPosition(lifted);
            if (DropHealPack* pack = go->GetComponent<DropHealPack>())
                pack->SetData(item.m_iId, FirstInt(item.m_strContent));
            return true;
        }
        case kTmpTool: {
            static const EuSpawnType kTools[] = {EuSpawnType::eu_key, EuSpawnType::eu_accesscard,
                                                 EuSpawnType::eu_mappaper};
            // Kinds count from 1 and the table from 0: kind 2 takes kTools[1], the access card,
            // and is still handed on as 2.
            int kind = FirstInt(item.m_strContent);
            if (kind < 1 || kind > 3) return false;
            return pickUp(kTools[kind - 1], kind, 1);
        }
        case kMeleeWeapon:
        case kRangedWeapon:
            if (!IsWeaponOfItemAct(item.m_iActId, FirstInt(item.m_strContent))) return false;
            return holder(spawner->CreateWeapon(FirstInt(item.m_strContent)),
                          item.m_iActId == kMeleeWeapon ? 1 : 2);
        case kProp: {
            int prop = FirstInt(item.m_strContent);
            // A box of bullets always lies there alone, whatever count the record gives.
            if (prop == 301) return pickUp(EuSpawnType::eu_a_box_bullet, 301, 1);
            EuSpawnType pool = DropEquip::PoolOfProp(prop);
            return pool != EuSpawnType::eu_null && holder(spawner->Spawn(pool), 3);
        }
        case kCurrency: {
            // "1_50" becomes 50 dollars and "2_7.9" becomes 7 diamonds, as the fraction is cut
            // off.
            std::vector<float> f = Floats(item.m_strContent);
            int type = f.empty() ? 0 : engine::Mathf::TruncToInt(f[0]);
            int count = f.size() < 2 ? 0 : engine::Mathf::TruncToInt(f[1]);
            return pickUp(type == 1 ? EuSpawnType::eu_dollar : EuSpawnType::eu_diamond, type, count);
        }
        default:
            return false;
    }
}

// Also used by NormalModeLevel::CheckNamedRecords, so that telling and placing agree. Ids from 200
// up are guns: a known weapon of id 200 or more passes for act 10 and fails for act 9, and one
// below 200 the other way round. Other acts give false.
bool SceneTaskCompleteState::IsWeaponOfItemAct(int act, int weaponId) {
    const auto type = static_cast<EuWeaponType>(weaponId);
    if (!EnumName(type) || type == EuWeaponType::eu_bare_handed || type == EuWeaponType::eu_null)
        return false;
    const bool gun = weaponId >= 200;
    return act == kRangedWeapon ? gun : act == kMeleeWeapon && !gun;
}

ElectricBrake* SceneTaskCompleteState::GetBrakeById(int id) const {
    for (const auto& handle : m_listElectricBrake)
        if (ElectricBrake* brake = handle.Get(); brake && brake->m_iID == id) return brake;
    return nullptr;
}

bool SceneTaskCompleteState::UpdateLvelData() {
    // A finished side task is destroyed but its slot stays, so the list does not change size
    // during the walk.
    if (m_listStepTask)
        for (std::unique_ptr<StepTask>& task : *m_listStepTask)
            if (task && task->UpdateTaskState()) task.reset();
    bool done = true;
    if (m_oCurStepTask) {
        m_oCurStepTask->UpdateTaskState();
        done = m_oCurStepTask->IsCompleteTask();
    }
    if (!done) return m_bFinishAllTask;
    // At most one main task is passed per update. With tasks 1 to 3, finishing 1 triggers 2 and
    // the result stays false; only when 3 is done does the current number equal the last and the
    // step end.
    if (m_iLastSmallStepId != 0 && m_iLastSmallStepId != m_iCurSmallTaskStepId)
        TriggerNextTask();
    else
        m_bFinishAllTask = true;
    return m_bFinishAllTask;
}

void SceneTaskCompleteState::TriggerNextTask() {
    if (m_iCurSmallTaskStepId >= m_iLastSmallStepId) return;
    ++m_iCurSmallTaskStepId;
    auto it = m_dictStepTask.find(m_iCurSmallTaskStepId);
    // A gap in the numbers leaves no current task: the step is then done.
    m_oCurStepTask = it != m_dictStepTask.end() ? it->second.get() : nullptr;
    if (!m_oCurStepTask) return;
    m_oCurStepTask->TriggerTask(this);
    m_iTaskEndFadeTime = m_oCurStepTask->m_iTaskEndFadeTime;
}

void SceneTaskCompleteState::CloseMonitor() {
    // Lets a repeated call do nothing, so the step's monitors are counted once however often this
    // is called.
    if (!m_bEnableAllMonitor) return;
    m_bEnableAllMonitor = false;
    for (const auto& handle : m_listMonitor)
        if (MonitorMoveAnim* monitor = handle.Get()) monitor->gameObject()->SetActive(false);
    GameDataMgr* data = GameDataMgr::GetInstance();
    // The total and the daily count are kept apart and both stop at their limit instead of
    // overflowing; the daily one is left out when there is no daily task manager.
    data->SetCloseMonitorTimes(AddSaturating(data->GetCloseMonitorTimes(), 1));
    if (data->m_oDailyTaskMgr)
        data->m_oDailyTaskMgr->SetCloseMonitorTimes(
            AddSaturating(data->m_oDailyTaskMgr->GetCloseMonitorTimes(), 1));
}
