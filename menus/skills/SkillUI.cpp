/*
 * Builds the scrolling skill list in Awake, then keeps the selected skill's details, the upgrade
 * hint and the cell backgrounds in step with the game data. A cell button carries its skill id as
 * its sign, so OnBtnClick can tell cells from other buttons and pass the id to ShowSkillItemInfo,
 * which caches the row and level that an upgrade click reads. After a successful upgrade the
 * details and then all cells are refreshed, as the skills share the same honor and dollars. Back
 * and the currency buttons slide the panels out before the next screen is activated.
 */
#include "menus/skills/SkillUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "foundation/common/ChildLookup.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/screens/UISign.h"
#include "foundation/services/AdsManager.h"
#include "foundation/services/Platform.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/SkillInfoTable.h"
#include "foundation/tables/TablePath.h"
#include "menus/equip/CellItemInfo.h"
#include "menus/equip/ShopUI.h"
#include "menus/rewards/EuUIOfVideoAd.h"
#include "menus/rewards/VideoAdRewardMgr.h"
#include "menus/skills/SkillBar.h"
#include "menus/skills/SkillCellUI.h"

namespace {

// Where the screen's skill ids come from, for the lines a missing row logs.
const std::string kSkillInfoFile = QDX_DATA_TABLE::TablePath(QDX_DATA_TABLE::SkillInfoTable::TABLE_NAME);

constexpr const char* ROW_TEMPLATE = "UI/SkillBarBg";
constexpr const char* CELL_TEMPLATE = "UI/SkillCellItem";
const engine::Vector3 RightInitPos{490, -28, 0};
const engine::Vector3 RightEndPos{305, -28, 0};
constexpr float rightTwnDuration = 0.3f;

}  // namespace

int SkillUI::CostIndex(const SkillItemInfo& row, int level) {
    const int cell = level - row.m_iBeginLevel;
    // The shorter of the two price arrays sets the limit, so the cell is a valid index in both.
    // With a begin level of 1 and arrays of 5 and 4 entries, level 4 gives cell 3, while level 5
    // gives 4, past the shorter array, and so -1.
    const int cells = static_cast<int>(
        std::min(row.m_arrUpToMaxLevelSkillPointCount.size(), row.m_arrUpToMaxLevelCurrencyCount.size()));
    return cell >= 0 && cell < cells ? cell : -1;
}

bool SkillUI::CanRaiseNow(const SkillItemInfo& row, int level) const {
    const int cell = CostIndex(row, level);
    // The cell test must stand before the price reads: && stops there, so an index of -1 does not
    // reach the arrays. Owning exactly the price is enough.
    return level < row.m_iMaxLevel && cell >= 0 && m_oGameData->GetPlayerLevel() >= row.m_iUnlockCondition &&
           m_oGameData->GetPlayerHonor() >= row.m_arrUpToMaxLevelSkillPointCount[cell] &&
           m_oGameData->GetDollar() >= row.m_arrUpToMaxLevelCurrencyCount[cell];
}

void SkillUI::Awake() {
    // Comes first because building the list and showing the first skill below both read the game
    // data.
    m_oGameData = GameDataMgr::GetInstance();
    m_euUIType = EuUIType::eu_skill_ui;
    m_euBackUI = EuUIType::eu_first_ui;
    engine::GameObject* self = gameObject();
    if (engine::GameObject* go = Child(self, "ContainerBanknote")) {
        InitBtnObject(go, UISign::SKILL_UI_BTN_CURRENCY, true);
        _labCurrency = ChildComponent<engine::UILabel>(go, "Label");
        // The scale is taken before any value animation runs, so OnEnable has the original size to
        // go back to.
        if (_labCurrency.Get()) _vtCurrencyInitScale = _labCurrency->transform()->localScale();
    }
    if (engine::GameObject* go = Child(self, "ContainerDiamond")) {
        InitBtnObject(go, UISign::SKILL_UI_BTN_DIAMOND, true);
        _labDiamond = ChildComponent<engine::UILabel>(go, "Label");
        if (_labDiamond.Get()) _vtDiamondInitScale = _labDiamond->transform()->localScale();
    }
    engine::GameObject* left = Child(self, "ContainerLeft");
    engine::GameObject* top = Child(self, "ContainerTop");
    engine::GameObject* top2 = Child(self, "ContainerTop2");
    engine::GameObject* down = Child(self, "ContainerDown");
    engine::GameObject* cell = Child(self, "CellInfo");
    _objTop = top;
    m_oSlide.Add(left, {-560, 0, 0}, {-400, 0, 0});
    m_oSlide.Add(top, {174, 0, 0}, {0, 0, 0});
    m_oSlide.Add(top2, {174, 0, 0}, {0, 0, 0});
    m_oSlide.Add(down, {0, -420, 0}, {0, 0, 0});
    m_oSlide.Add(cell, RightInitPos, RightEndPos);
    if (cell) {
        m_oCellItemInfo = cell->GetComponent<CellItemInfo>();
        if (engine::Transform* hint = cell->transform()->FindDeep("SpriteClickHint"))
            _spriteUpgradeHint = hint->gameObject()->GetComponent<engine::UISprite>();
        if (engine::Transform* btn = cell->transform()->FindDeep("SpriteBtnUpgrade"))
            InitBtnObject(btn->gameObject(), UISign::SKILL_UI_BTN_UPGRADE, true);
    }
    if (engine::GameObject* honor = Child(top, "ContainerHonor")) {
        _labHonor = ChildComponent<engine::UILabel>(honor, "Label");
        if (_labHonor.Get()) _vtHonorInitScale = _labHonor->transform()->localScale();
    }
    if (engine::GameObject* back = Child(left, "ContainerBtnBack"))
        InitBtnObject(back, UISign::SKILL_UI_BTN_BACK, true);
    if (engine::GameObject* video = Child(left, "SpriteVideoAd")) {
        if (Platform::GetInstance()->IsShowVideoBtn()) {
            InitBtnObject(video, UISign::VIDEO_AD_BTN, true);
            if (VideoAdRewardMgr* mgr = VideoAdRewardMgr::GetInstance())
                mgr->ChangeVideoBtnState(video, EuUIOfVideoAd::eu_skill_ui);
        } else {
            engine::Destroy(video);
        }
    }
    if (engine::GameObject* flag = Child(down, "SpriteSelectedFlag")) _trsSelectedFlag = flag->transform();
    engine::GameObject* view = Child(down, "ScrollView");
    if (view) _downPanel = view->GetComponent<engine::UIPanel>();
    scrollBar = Child(down, "VerticalScrollBar");
    BuildList(Child(view, "Grid"));
    // Needs the cells and the selection flag found above, since it hangs the flag on a cell.
    ShowSkillItemInfo(beginId, false);
}

void SkillUI::BuildList(engine::GameObject* gridObj) {
    engine::UIGrid* grid = gridObj ? gridObj->GetComponent<engine::UIGrid>() : nullptr;
    engine::UIScrollView* scroll =
        _downPanel.Get() ? _downPanel->gameObject()->GetComponent<engine::UIScrollView>() : nullptr;
    const QDX_DATA_TABLE::SkillInfoTable& table = *m_oGameData->m_oSkillInfoTable;
    // One slot per id, 230 - 201 + 1 = 30, filled with empty handles up front, so a skipped skill
    // keeps its slot and id - beginId stays the right index for the others.
    _listSkillItems.assign(endId - beginId + 1, {});
    TmpCellInfo row;
    row._iLevel = -1;
    for (int id = beginId; id <= endId; ++id) {
        const SkillItemInfo* info = table.GetSkillItemByID(id);
        if (!info) {
            // A missing row leaves its skill out; the others still make the list.
            engine::Log::Error("no skill row " + std::to_string(id));
            continue;
        }
        if (!gridObj) continue;
        // A new row starts when the unlock level differs from that of the current row, not when
        // the level is new to the list. Unlock levels 1, 1, 5, 1 would give three rows, so the
        // table must keep skills of one level on neighbouring ids.
        if (!row._objGrid.Get() || info->m_iUnlockCondition != row._iLevel) {
            engine::GameObject* bar = engine::UITools::AddChild(gridObj, ROW_TEMPLATE);
            // The row still describes the earlier bar here, so the next skill of this level tries
            // to make the bar again.
            if (!bar) continue;
            bar->SetName("SkillBar" + std::to_string(info->m_iUnlockCondition));
            if (scroll) bar->AddComponent<engine::UIDragScrollView>()->scrollView = scroll;
            row._objGrid = bar;
            row._iLevel = info->m_iUnlockCondition;
            row._icellCountBlowGrid = 0;
            if (SkillBar* sb = bar->GetComponent<SkillBar>())
                sb->UpdateUI(info->m_iUnlockCondition,
                             m_oGameData->GetPlayerLevel() < info->m_iUnlockCondition);
        }
        engine::GameObject* cellObj = engine::UITools::AddChild(row._objGrid.Get(), CELL_TEMPLATE);
        if (!cellObj) continue;
        // Cells stand 92 apart from -184: x is -184, -92, 0, 92, 184, which centres a row of five.
        cellObj->transform()->SetLocalPosition(
            {static_cast<float>(row._icellCountBlowGrid * 92 - 184), 0, 0});
        ++row._icellCountBlowGrid;
        if (scroll) cellObj->AddComponent<engine::UIDragScrollView>()->scrollView = scroll;
        SkillCellUI* cell = cellObj->GetComponent<SkillCellUI>();
        if (cell) {
            cell->UpdateUI(info->m_strIcon,
                           m_oGameData->GetSkillLevel(table.GetSkillIndexByID(id), kSkillInfoFile));
            cell->_oBaseButton = InitBtnObject(cellObj, id, true);
        }
        cellObj->SetName("cell" + std::to_string(id));
        _listSkillItems[id - beginId] = cell;
    }
    // The grid places the rows once all exist; the scroll view is reset afterwards, when their
    // final places are known.
    if (grid) grid->Reposition();
    if (scroll) scroll->ResetPosition();
}

SkillCellUI* SkillUI::CellOf(int skillId) const {
    const int i = skillId - beginId;
    return i >= 0 && i < static_cast<int>(_listSkillItems.size()) ? _listSkillItems[i].Get() : nullptr;
}

void SkillUI::OnEnable() {
    UILogic::OnEnable();
    // An animation cut short by hiding the screen could leave a label at an in-between scale, so
    // each label goes back to the scale read in Awake.
    if (engine::UILabel* lab = _labCurrency.Get()) lab->transform()->SetLocalScale(_vtCurrencyInitScale);
    if (engine::UILabel* lab = _labDiamond.Get()) lab->transform()->SetLocalScale(_vtDiamondInitScale);
    if (engine::UILabel* lab = _labHonor.Get()) lab->transform()->SetLocalScale(_vtHonorInitScale);
    // Level, honor and dollars may have changed while the screen was hidden, so highlights and
    // details are worked out anew; the last selected skill stays selected.
    RefreshSkillState();
    ShowSkillItemInfo(m_iCurSelectedSkillId, false);
    StartCoroutine(SlideInRoutine());
}

engine::Routine SkillUI::SlideInRoutine() {
    m_oSlide.SlideIn();
    if (engine::GameObject* top = _objTop.Get()) {
        // The fade starts from the current alpha, so it is zeroed first; otherwise a top already
        // opaque would not fade in.
        if (auto* w = top->GetComponent<engine::UIWidget>()) w->SetAlpha(0);
        engine::TweenAlpha::Begin(top, 0.7f, 1);
    }
    co_await engine::NextFrame();
    if (engine::UIPanel* panel = _downPanel.Get()) panel->SetDirty();
}

void SkillUI::ShiftUI(ActionDelegate act) {
    StartCoroutine(SlideOutRoutine(std::move(act)));
}

// The action is taken by value so that it lives in the coroutine's frame across the wait. It runs
// once the slide has had its full time; an empty action just slides the screen out.
engine::Routine SkillUI::SlideOutRoutine(ActionDelegate act) {
    m_oSlide.SlideOut();
    if (engine::GameObject* top = _objTop.Get()) engine::TweenAlpha::Begin(top, 0.175f, 0);
    co_await engine::WaitForSeconds(MenuSlide::twnDuration);
    if (act) act();
}

void SkillUI::Update() {
    if (InputAndroidEscape()) Back();
}

void SkillUI::ShowSkillItemInfo(int skillId, bool bPlayTwnAnim) {
    SkillCellUI* cell = CellOf(skillId);
    // With no cell for the id, the flag stays where it was. Position and scale are set after the
    // move because they are relative to the new parent.
    if (engine::Transform* flag = _trsSelectedFlag.Get(); flag && cell) {
        flag->SetParent(cell->transform(), false);
        flag->SetLocalPosition({0, 3, 0});
        flag->SetLocalScale({1, 1, 1});
    }
    const QDX_DATA_TABLE::SkillInfoTable& table = *m_oGameData->m_oSkillInfoTable;
    // These three fields must be renewed after each change of selection or level, since the
    // upgrade click works from the row and level kept here. The row may be null, and both the hint
    // and the upgrade click check for that.
    curClickedSkillInfo = table.GetSkillItemByID(skillId);
    curClickedSkillLevel = m_oGameData->GetSkillLevel(table.GetSkillIndexByID(skillId), kSkillInfoFile);
    curClickedSkillData = m_oGameData->m_oSkillDataTable->GetSkillDataItemByID(skillId, kSkillInfoFile);
    if (CellItemInfo* info = m_oCellItemInfo.Get())
        info->UpdateInfo(curClickedSkillLevel, curClickedSkillInfo, curClickedSkillData);
    if (cell) cell->UpdateLevel(curClickedSkillLevel);
    if (bPlayTwnAnim)
        if (CellItemInfo* info = m_oCellItemInfo.Get()) {
            // The tween runs from the panel's present place, so the panel is put back at the start
            // to replay the slide on each selection.
            info->transform()->SetLocalPosition(RightInitPos);
            engine::TweenPosition::Begin(info->gameObject(), rightTwnDuration, RightEndPos);
        }
    if (engine::UISprite* hint = _spriteUpgradeHint.Get())
        hint->SetEnabled(curClickedSkillInfo && CanRaiseNow(*curClickedSkillInfo, curClickedSkillLevel));
}

// Goes over every cell, not just the selected one: paying for one skill can put another out of
// reach. A skill that can be raised now gets the highlighted background, by the same test as the
// upgrade hint.
void SkillUI::RefreshSkillState() {
    const QDX_DATA_TABLE::SkillInfoTable& table = *m_oGameData->m_oSkillInfoTable;
    for (int id = beginId; id <= endId; ++id) {
        SkillCellUI* cell = CellOf(id);
        const SkillItemInfo* info = table.GetSkillItemByID(id);
        if (!cell || !info) continue;
        const bool can =
            CanRaiseNow(*info, m_oGameData->GetSkillLevel(table.GetSkillIndexByID(id), kSkillInfoFile));
        if (engine::UISprite* bg = cell->_spriteSkillBg.Get())
            bg->SetSpriteName(can ? "jiNengBeiJing_GaoLiang" : "jiNengBeiJing");
    }
}

void SkillUI::NoEnoughCurrencies(bool isShowDollarWidget) {
    UIMgr* mgr = UIMgr::GetInstance();
    if (!mgr) return;
    // The hint may answer after this screen is gone; the handle then gives null and nothing is
    // called.
    engine::Handle<SkillUI> self(this);
    mgr->ActiveHintUI(EuUIType::eu_skill_ui, isShowDollarWidget, [self, isShowDollarWidget] {
        if (SkillUI* ui = self.Get()) ui->ShiftToShopUI(isShowDollarWidget);
    });
}

void SkillUI::ShiftToShopUI(bool isShowDollarWidget) {
    UIMgr* mgr = UIMgr::GetInstance();
    if (!mgr) return;
    mgr->InactiveSkillUI();
    mgr->ActiveShopUI();
    if (ShopUI* shop = ShopUI::GetInstance()) {
        shop->SetBackUI(EuUIType::eu_skill_ui);
        shop->RefreshUI(isShowDollarWidget, false);
    }
}

void SkillUI::Back() {
    PlayAudio(EuAudioType::eu_back_btn);
    ShiftUI([] {
        UIMgr* mgr = UIMgr::GetInstance();
        if (!mgr) return;
        mgr->InactiveSkillUI();
        mgr->ActiveDisplayRolerPanel();
        mgr->ActiveFirstUI();
    });
}

void SkillUI::OnBtnClick(BaseButton* obj) {
    const int sign = obj->m_iSign;
    engine::Handle<SkillUI> self(this);
    // Skill ids and button signs share one number space, so the UISign values handled below must
    // stay outside 201 to 230 or they would be taken for cells.
    if (sign >= beginId && sign <= endId) {
        m_iCurSelectedSkillId = sign;
        PlayAudio(EuAudioType::eu_select);
        ShowSkillItemInfo(sign, true);
        return;
    }
    switch (sign) {
        case UISign::SKILL_UI_BTN_CURRENCY:
        case UISign::SKILL_UI_BTN_DIAMOND: {
            const bool dollars = sign == UISign::SKILL_UI_BTN_CURRENCY;
            PlayAudio(EuAudioType::eu_click_btn);
            ShiftUI([self, dollars] {
                if (SkillUI* ui = self.Get()) ui->ShiftToShopUI(dollars);
            });
            break;
        }
        case UISign::SKILL_UI_BTN_BACK:
            Back();
            break;
        case UISign::SKILL_UI_BTN_UPGRADE: {
            const SkillItemInfo* info = curClickedSkillInfo;
            if (!info) break;
            const int level = curClickedSkillLevel;
            const int cell = CostIndex(*info, level);
            UIMgr* mgr = UIMgr::GetInstance();
            // The checks run from unlock level to price cell, honor and dollars, and the first
            // that fails decides the outcome, so a locked skill does not report a price problem.
            if (m_oGameData->GetPlayerLevel() < info->m_iUnlockCondition) {
                PlayAudio(EuAudioType::eu_buy_wrong);
                if (mgr)
                    mgr->ActivePromptUI(EuUIType::eu_skill_ui,
                                        "Level " + std::to_string(info->m_iUnlockCondition) + " unlock!",
                                        nullptr, "PROMPT", 35);
                break;
            }
            // A level without a price cell cannot be raised.
            if (cell < 0) break;
            if (m_oGameData->GetPlayerHonor() < info->m_arrUpToMaxLevelSkillPointCount[cell]) {
                PlayAudio(EuAudioType::eu_buy_wrong);
                if (mgr)
                    mgr->ActivePromptUI(EuUIType::eu_skill_ui,
                                        "Need more honor. You can get some by claiming your achievements or "
                                        "drawing loot boxes.",
                                        nullptr, "PROMPT", 35);
                break;
            }
            if (m_oGameData->GetDollar() < info->m_arrUpToMaxLevelCurrencyCount[cell]) {
                PlayAudio(EuAudioType::eu_buy_wrong);
                NoEnoughCurrencies(true);
                break;
            }
            const QDX_DATA_TABLE::SkillInfoTable& table = *m_oGameData->m_oSkillInfoTable;
            if (!m_oGameData->UpdateSkill(table.GetSkillIndexByID(info->m_iSkillID))) break;
            PlayAudio(EuAudioType::eu_click_btn);
            // Reads the new level back into curClickedSkillLevel; without it the next click would
            // be priced at the old level. The selection is unchanged, so the panel does not slide
            // again.
            ShowSkillItemInfo(info->m_iSkillID, false);
            PlayAudio(EuAudioType::eu_level_up);
            if (m_oGameData->IsFirstSkillUpgrade()) m_oGameData->SaveFirstSkillUpgrade();
            RefreshSkillState();
            break;
        }
        case UISign::VIDEO_AD_BTN:
            PlayVideoAd(EuUIOfVideoAd::eu_skill_ui);
            AdsManager::GetInstance()->ShowRewardBasedVideo(0);
            break;
        default:
            break;
    }
}

// All three labels are rewritten whatever the unit; it only picks the one to animate: 1 dollars, 2
// gold bars, 4 honor. The values are compared whole, not as bits, so 3 animates none.
void SkillUI::UpdateCurrencyShow(int currencyUnit) {
    if (engine::UILabel* lab = _labCurrency.Get()) lab->SetText(std::to_string(m_oGameData->GetDollar()));
    if (engine::UILabel* lab = _labDiamond.Get()) lab->SetText(std::to_string(m_oGameData->GetGoldBar()));
    if (engine::UILabel* lab = _labHonor.Get()) lab->SetText(std::to_string(m_oGameData->GetPlayerHonor()));
    if (currencyUnit == 1) LabValueChangeAnim(_labCurrency.Get(), _vtCurrencyInitScale);
    if (currencyUnit == 2) LabValueChangeAnim(_labDiamond.Get(), _vtDiamondInitScale);
    if (currencyUnit == 4) LabValueChangeAnim(_labHonor.Get(), _vtHonorInitScale);
}

void SkillUI::Register() {
    engine::TypeBuilder<SkillUI>("SkillUI").Base<UILogic>();
}
