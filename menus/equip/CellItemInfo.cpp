/*
 * Fills the skill detail panel from three inputs: the level, the skill's table row and its effect
 * data. UpdateInfo finds the widgets through Bind on first use, writes the parts common to all
 * levels, then splits: at the maximum level the button is greyed and the prices hidden, below it
 * the next level's price and effect are shown. Both branches set the same widgets, so one panel
 * can go from a finished skill to an unfinished one and back. The panel keeps no level or row
 * itself; a change shows up when UpdateInfo is called again.
 */
#include "menus/equip/CellItemInfo.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UITouchCollider.h"
#include "foundation/common/ChildLookup.h"
#include "menus/FirstUI.h"
#include "menus/rewards/AchievementItemInfo.h"
#include "menus/skills/SkillCellUI.h"
#include "menus/skills/SkillUI.h"

namespace {

// Works on the label's object through SetWidgetsEnabled, not on the label alone; a missing label
// is skipped.
void Show(engine::UILabel* lab, bool on) {
    if (lab) engine::UITools::SetWidgetsEnabled(lab->gameObject(), on);
}

}  // namespace

void CellItemInfo::Awake() {
    Bind();
}

void CellItemInfo::Bind() {
    // The description label stands for the whole set: once it is found, later calls return at
    // once. That makes it cheap for both Awake and UpdateInfo to call Bind, in either order.
    if (_labSkillDescription.Get()) return;
    engine::Transform* t = transform();
    _labName = DescendantComponent<engine::UILabel>(t, "LabelName");
    _spriteLevelOne = DescendantComponent<engine::UISprite>(t, "SpriteLevelOne");
    _spriteLevelTen = DescendantComponent<engine::UISprite>(t, "SpriteLevelTen");
    _labCurLevelBuff = DescendantComponent<engine::UILabel>(t, "LabelCurLevelBuff");
    _labNextLevelBuff = DescendantComponent<engine::UILabel>(t, "LabelNextLevelBuff");
    _labSkillDescription = DescendantComponent<engine::UILabel>(t, "LabelDescription");
    _labUpgradeSpendHonor = DescendantComponent<engine::UILabel>(t, "LabelUpgradeSpendHonor");
    _labUpgradeSpendDollar = DescendantComponent<engine::UILabel>(t, "LabelUpgradeSpendDollar");
    _oSkillCellUI = DescendantComponent<SkillCellUI>(t, "SkillCell");
    // The title is looked up below the button and not below the panel, because "Label" is too
    // general a name to search for in the whole panel.
    if (engine::Transform* btn = t->FindDeep("SpriteBtnUpgrade")) {
        _objBtnUpgrade = btn->gameObject();
        _spriteUpgrade = btn->gameObject()->GetComponent<engine::UISprite>();
        _labUpgradeTitle = DescendantComponent<engine::UILabel>(btn, "Label");
    }
}

void CellItemInfo::UpdateInfo(int level, const QDX_DATA_TABLE::SkillInfoTable::SkillItemInfo* row,
                              const QDX_DATA_TABLE::SkillDataTable::SkillItemData* effect) {
    // Without a row the panel keeps what it showed before; the return comes ahead of any widget
    // change.
    if (!row) {
        engine::Log::Error("SKILLINFO is null");
        return;
    }
    Bind();
    if (engine::UILabel* lab = _labName.Get()) lab->SetText("");
    FirstUI::SetLevel(level, _spriteLevelOne.Get(), _spriteLevelTen.Get());
    if (SkillCellUI* cell = _oSkillCellUI.Get()) cell->UpdateUI(row->m_strIcon, level);
    if (engine::UILabel* lab = _labSkillDescription.Get()) lab->SetText(row->m_strDesc);
    // Without effect data the line ends after the plus sign instead of failing.
    if (engine::UILabel* lab = _labCurLevelBuff.Get())
        lab->SetText("current level + " + (effect ? effect->GetSkillBuff(level) : std::string()));
    auto* collider = _objBtnUpgrade.Get() ? _objBtnUpgrade->GetComponent<engine::UITouchCollider>() : nullptr;
    // At or above the maximum there is no next level, so this branch returns before a price is
    // looked up or an effect for level + 1 is asked for.
    if (level >= row->m_iMaxLevel) {
        if (engine::UISprite* s = _spriteUpgrade.Get()) s->SetSpriteName("AnNiuC");
        if (engine::UILabel* lab = _labUpgradeTitle.Get()) {
            lab->SetText("MAX");
            lab->SetColor(AchievementItemInfo::grayColor);
            lab->SetEffectColor(AchievementItemInfo::grayColorEffect);
        }
        if (collider) collider->SetEnabled(false);
        Show(_labUpgradeSpendHonor.Get(), false);
        Show(_labUpgradeSpendDollar.Get(), false);
        if (engine::UILabel* lab = _labNextLevelBuff.Get()) lab->SetEnabled(false);
        return;
    }
    // Undoes each change of the maximum branch, since the panel may have shown a finished skill
    // just before.
    if (engine::UISprite* s = _spriteUpgrade.Get()) s->SetSpriteName("AnNiuA");
    if (engine::UILabel* lab = _labUpgradeTitle.Get()) {
        lab->SetText("UPGRADE");
        lab->SetColor(AchievementItemInfo::lightColor);
        lab->SetEffectColor(AchievementItemInfo::lightColorEffect);
    }
    if (collider) collider->SetEnabled(true);
    Show(_labUpgradeSpendHonor.Get(), true);
    Show(_labUpgradeSpendDollar.Get(), true);
    // The honor and dollar arrays share this index. It is worked out for the current level, and a
    // negative result means neither array may be read.
    const int cell = SkillUI::CostIndex(*row, level);
    if (cell >= 0) {
        if (engine::UILabel* lab = _labUpgradeSpendHonor.Get())
            lab->SetText(std::to_string(row->m_arrUpToMaxLevelSkillPointCount[cell]));
        if (engine::UILabel* lab = _labUpgradeSpendDollar.Get())
            lab->SetText(std::to_string(row->m_arrUpToMaxLevelCurrencyCount[cell]));
    }
    if (engine::UILabel* lab = _labNextLevelBuff.Get()) {
        lab->SetEnabled(true);
        lab->SetText("next level + " + (effect ? effect->GetSkillBuff(level + 1) : std::string()));
    }
}

void CellItemInfo::Register() {
    engine::TypeBuilder<CellItemInfo>("CellItemInfo");
}
