#pragma once
// The skills screen: the player skills in rows by the player level that unlocks them, the selected
// skill's details, and raising a skill by one level for honor and dollars.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "foundation/common/Delegates.h"
#include "foundation/screens/UILogic.h"
#include "foundation/tables/SkillDataTable.h"
#include "foundation/tables/SkillInfoTable.h"
#include "menus/MenuSlide.h"

namespace engine {
class GameObject;
class Transform;
class UILabel;
class UIPanel;
class UISprite;
}  // namespace engine

class CellItemInfo;
class SkillCellUI;

class SkillUI : public UILogic {
  public:
    using SkillItemInfo = QDX_DATA_TABLE::SkillInfoTable::SkillItemInfo;

    // One row while the list is built.
    struct TmpCellInfo {
        int _iLevel = 0;
        int _icellCountBlowGrid = 0;
        engine::Handle<engine::GameObject> _objGrid;
    };

    static constexpr int beginId = 201;
    static constexpr int endId = 230;

    void ShowSkillItemInfo(int skillId, bool bPlayTwnAnim);
    void RefreshSkillState();
    void NoEnoughCurrencies(bool isShowDollarWidget);
    void ShiftToShopUI(bool isShowDollarWidget);
    void ShiftUI(ActionDelegate act);

    // The cost cell of rising from `level`: level minus the begin level; -1 when the row has none.
    static int CostIndex(const SkillItemInfo& row, int level);
    // Below the maximum, unlocked by the player level, and both prices affordable.
    bool CanRaiseNow(const SkillItemInfo& row, int level) const;

    void OnBtnClick(BaseButton* obj) override;
    void UpdateCurrencyShow(int currencyUnit) override;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    int m_iCurSelectedSkillId = beginId;
    const SkillItemInfo* curClickedSkillInfo = nullptr;
    const QDX_DATA_TABLE::SkillDataTable::SkillItemData* curClickedSkillData = nullptr;
    int curClickedSkillLevel = 0;
    std::vector<engine::Handle<SkillCellUI>> _listSkillItems;  // by id - beginId; none for a missing row

    static void Register();

  private:
    void BuildList(engine::GameObject* grid);
    void Back();
    SkillCellUI* CellOf(int skillId) const;
    engine::Routine SlideInRoutine();
    engine::Routine SlideOutRoutine(ActionDelegate act);

    MenuSlide m_oSlide;
    engine::Handle<engine::GameObject> _objTop;
    engine::Handle<engine::Transform> _trsSelectedFlag;
    engine::Handle<CellItemInfo> m_oCellItemInfo;
    engine::Handle<engine::UISprite> _spriteUpgradeHint;
    engine::Handle<engine::UILabel> _labCurrency;
    engine::Handle<engine::UILabel> _labDiamond;
    engine::Handle<engine::UILabel> _labHonor;
    engine::Vector3 _vtCurrencyInitScale{1, 1, 1};
    engine::Vector3 _vtDiamondInitScale{1, 1, 1};
    engine::Vector3 _vtHonorInitScale{1, 1, 1};
    engine::Handle<engine::UIPanel> _downPanel;
    engine::Handle<engine::GameObject> scrollBar;
};
