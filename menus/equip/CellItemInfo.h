#pragma once
// The detail panel of the skills screen: the selected skill's name, level, effect now and at the next
// level, description, the honor and dollar price of the next level and the upgrade button.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "foundation/tables/SkillDataTable.h"
#include "foundation/tables/SkillInfoTable.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

class SkillCellUI;

class CellItemInfo : public engine::Component {
  public:
    void UpdateInfo(int level, const QDX_DATA_TABLE::SkillInfoTable::SkillItemInfo* row,
                    const QDX_DATA_TABLE::SkillDataTable::SkillItemData* effect);

    // Finds the widgets by child name; the panel may be filled before it wakes.
    void Bind();
    void Awake() override;

    engine::Handle<engine::UILabel> _labName;
    engine::Handle<engine::UISprite> _spriteLevelOne;
    engine::Handle<engine::UISprite> _spriteLevelTen;
    engine::Handle<engine::UILabel> _labCurLevelBuff;
    engine::Handle<engine::UILabel> _labNextLevelBuff;
    engine::Handle<engine::UILabel> _labSkillDescription;
    engine::Handle<engine::UILabel> _labUpgradeSpendHonor;
    engine::Handle<engine::UILabel> _labUpgradeSpendDollar;
    engine::Handle<SkillCellUI> _oSkillCellUI;
    engine::Handle<engine::GameObject> _objBtnUpgrade;
    engine::Handle<engine::UISprite> _spriteUpgrade;
    engine::Handle<engine::UILabel> _labUpgradeTitle;

    static void Register();
};
