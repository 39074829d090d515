#include "menus/dialogs/StatisticUI.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/common/EuWeaponType.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/stats/PlayerData_QDX.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/EquipInfoTable.h"
#include "foundation/tables/SkillDataTable.h"
#include "menus/equip/EquipUI.h"

namespace {

constexpr int SIGN_FIRST_ROW = 5220;
constexpr int BARE_HAND_ROW = 1000;

const char* const ROW_NAMES[StatisticUI::ROW_COUNT] = {
    "statItemHP",       "statItemMeleeATK",  "statItemRangedATK", "statItemMeleeCRT", "statItemRangedCRT",
    "statItemMeleeACC", "statItemRangedACC", "statItemDefence",   "statItemDodge",
};

const char* const _arrItemDesc[StatisticUI::ROW_COUNT] = {
    "It is the amount of life and when reaches zero, death will occur.",
    "It determines the amount of damage dealt by melee attacks.",
    "It determines the amount of damage dealt by ranged attacks.",
    "It determines the chance to deal critical damage with melee attacks.",
    "It determines the chance to deal critical damage with ranged attacks.",
    "It determines the chance to hit the target successfully with melee attacks.",
    "It determines the chance to hit the target successfully with ranged attacks.",
    "It determines the reduction of damage when get attacked.",
    "It determines the chance to dodge attacks.",
};

struct Frame {
    float x;
    float y;
    int width;
};

Frame FrameOf(int index) {
    static const Frame frames[StatisticUI::ROW_COUNT] = {
        {21, 138, 330},  {-76, 79, 152},  {110, 79, 152},  {-76, 24, 152},  {110, 24, 152},
        {-76, -34, 152}, {110, -34, 152}, {-76, -89, 152}, {110, -89, 152},
    };
    if (index < 0 || index >= StatisticUI::ROW_COUNT) return {0, 0, 152};
    return frames[index];
}

}  // namespace

void StatisticUI::Awake() {
    m_euUIType = EuUIType::eu_equip_ui;
    m_euBackUI = EuUIType::eu_equip_ui;
    for (engine::Transform* child : transform()->children()) {
        engine::GameObject* go = child->gameObject();
        const std::string& name = go->name();
        for (int row = 0; row < ROW_COUNT; ++row) {
            if (name != ROW_NAMES[row]) continue;
            InitBtnObject(go, SIGN_FIRST_ROW + row, true);
            if (engine::Transform* value = child->FindDeep("LabelData"))
                _arrDisplayItem[row]._labData = value->gameObject()->GetComponent<engine::UILabel>();
        }
        if (name == "LabelDesc") _labDesc = go->GetComponent<engine::UILabel>();
        if (name == "SpriteSelectedFrame") _spriteSelectedFrame = go->GetComponent<engine::UISprite>();
    }
}

void StatisticUI::Start() {
    SetSelectedFrame(0);
}

void StatisticUI::SetSelectedFrame(int index) {
    if (engine::UILabel* desc = _labDesc.Get(); desc && index >= 0 && index < ROW_COUNT)
        desc->SetText(_arrItemDesc[index]);
    if (engine::UISprite* frame = _spriteSelectedFrame.Get()) {
        const Frame f = FrameOf(index);
        frame->transform()->SetLocalPosition({f.x, f.y, 0});
        frame->SetDimensions(f.width, 45);
    }
}

void StatisticUI::OnBtnClick(BaseButton* obj) {
    const int row = obj->m_iSign - SIGN_FIRST_ROW;
    if (row < 0 || row >= ROW_COUNT) return;
    PlayAudio(EuAudioType::eu_select);
    SetSelectedFrame(row);
}

void StatisticUI::UpdateData(EquipUI* oEquipUI) {
    if (!oEquipUI) return;
    GameDataMgr* store = GameDataMgr::GetInstance();
    const QDX_DATA_TABLE::SkillDataTable& skills = *store->m_oSkillDataTable;
    const std::array<int, 3>& weapons = oEquipUI->EquippedWeaponIndex();
    const std::array<int, 3>& armors = oEquipUI->EquippedArmorsIndex();
    const std::array<int, 3>& items = oEquipUI->EquippedItemsIndex();

    EuWeaponType meleeType = EuWeaponType::eu_bare_handed;
    const QDX_DATA_TABLE::EquipDataTable::EquipData* meleeRow = nullptr;
    if (weapons[0] == -1) {
        meleeRow = store->m_oEquipAttackDataTable->FindEquipByID(BARE_HAND_ROW);
    } else {
        meleeType = static_cast<EuWeaponType>(store->m_oEquipInfoDataTable->Item(weapons[0])->m_iID);
        meleeRow = store->GetEquipData(weapons[0]);
    }
    auto melee = skills.WeaponSkillEnhance(meleeType, meleeRow);

    EuWeaponType gunType = EuWeaponType::eu_null;
    const QDX_DATA_TABLE::EquipDataTable::EquipData* gunRow = nullptr;
    if (weapons[1] != -1) {
        gunType = static_cast<EuWeaponType>(store->m_oEquipInfoDataTable->Item(weapons[1])->m_iID);
        gunRow = store->GetEquipData(weapons[1]);
    }
    auto gun = skills.WeaponSkillEnhance(gunType, gunRow);
    const auto* bullet = weapons[2] != -1 ? store->GetEquipData(weapons[2]) : nullptr;

    std::array<std::unique_ptr<QDX_DATA_TABLE::EquipDataTable::EquipData>, 3> armorRows;
    std::array<const QDX_DATA_TABLE::EquipDataTable::EquipData*, 3> armorPtrs{};
    std::array<const QDX_DATA_TABLE::EquipDataTable::EquipData*, 3> props{};
    for (int s = 0; s < 3; ++s) {
        if (armors[s] != -1) armorRows[s] = skills.ArmorsSkillEnhance(store->GetEquipData(armors[s]));
        armorPtrs[s] = armorRows[s].get();
        props[s] = items[s] != -1 ? store->GetEquipData(items[s]) : nullptr;
    }
    const auto* level = store->GetCurLevelDataOfPlayer();
    if (!level) return;
    QDX_DATA_TABLE::PlayerData_QDX data(store);
    data.InitData(*level, melee.get(), gun.get(), bullet, armorPtrs, &props);
    skills.EnhancePlayerDataBySkill(data);

    const float values[ROW_COUNT] = {data.m_fHP,
                                     data.m_fMaxMeleeDamage,
                                     data.m_fMaxRangedDamage,
                                     data.m_fMeleeCriticalRate,
                                     data.m_fRangedCriticalRate,
                                     data.m_fMeleeHitRate,
                                     data.m_fRangedHitRate,
                                     data.m_fRangedDefense,
                                     data.m_fRangedAvoidRate};
    for (int row = 0; row < ROW_COUNT; ++row)
        if (engine::UILabel* lab = _arrDisplayItem[row]._labData.Get())
            lab->SetText(engine::Mathf::FormatFixed(values[row], 2));
}

void StatisticUI::Register() {
    engine::TypeBuilder<StatisticUI>("StatisticUI").Base<UILogic>();
}
