/*
 * Runs the sign-in calendar: builds the day cells, paints them from the store's signed-day count,
 * pays a tapped day and steers the first-time guide. OnEnable makes sure the cells exist, copies
 * the count and today's state from GameDataMgr, then redraws. A tap comes back through OnBtnClick,
 * which turns the button's sign into a cell index and table row. A claim pays through
 * SaveRewardData, records the day and then refreshes the label and hint marks. m_oRewardUI must be
 * set from outside for the guide and the hint update to work.
 */
#include "menus/rewards/SignInUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "foundation/common/Saturating.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/screens/UISign.h"
#include "foundation/services/Platform.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "foundation/tables/EquipInfoTable.h"
#include "hud/TutorialUI.h"
#include "menus/equip/EquipUI.h"
#include "menus/rewards/RewardUI.h"
#include "menus/rewards/SignInTable.h"
#include "menus/rewards/SigninItem.h"

namespace {

constexpr const char* NO_NETWORK_TEXT = "Need to access the internet data, pleqase connect the internet!";
constexpr const char* SIGNIN_ITEM_PATH = "UI/SignInItem";

// index receives the table row, or -1 when the table or the id is missing, so it is written on
// failure too.
const QDX_DATA_TABLE::EquipInfo* FindEquipInfo(int id, int* index = nullptr) {
    const QDX_DATA_TABLE::EquipInfoTable* table = GameDataMgr::GetInstance()->m_oEquipInfoDataTable.get();
    const int i = table ? table->FindEquipmentIndex(id) : -1;
    if (index) *index = i;
    return i >= 0 ? table->Item(i) : nullptr;
}

}  // namespace

void SignInUI::SaveRewardData(int type, int count, bool isSigninUI) {
    GameDataMgr* data = GameDataMgr::GetInstance();
    switch (type) {
        case 1:
            data->SetDollar(AddSaturating(data->GetDollar(), count));
            break;
        case 2:
            data->SetGoldBar(AddSaturating(data->GetGoldBar(), count));
            break;
        case 3:
            data->SetPlayerExp(AddSaturating(data->GetPlayerExp(), count));
            break;
        case 4:
            data->SetPlayerHonor(AddSaturating(data->GetPlayerHonor(), count));
            break;
        case 5:
            break;
        default: {
            int row = -1;
            const QDX_DATA_TABLE::EquipInfo* info = FindEquipInfo(type, &row);
            if (!info) {
                engine::Log::Warning("not find this type " + std::to_string(type));
                break;
            }
            // count is in purchase units: 2 of an item sold 50 at a time gives 100.
            data->BuyOrUpgradeEquip(type, MulSaturating(count, info->m_iCountPerBuy));
            // SigninItem::SetRewardSpriteName later asks the store whether a sign-in gave the item
            // this month; without this record the day would switch to its backup reward once the
            // item is owned.
            if (isSigninUI && info->m_iMaxLevel != 0) data->SaveEquipSignedTime(type);
            // The armoury kept in the menu scene shows the new count, level or lock at its next fill.
            if (EquipUI* equip = EquipUI::GetInstance()) equip->UpdateItemStateData(row);
            break;
        }
    }
    engine::Prefs::SaveInBackground();
}

int SignInUI::GetTypeCount(int type, int count) {
    // Currencies and type 5 show the raw count, and so does an id with no table row.
    if (type >= 1 && type <= 5) return count;
    const QDX_DATA_TABLE::EquipInfo* info = FindEquipInfo(type);
    return info ? MulSaturating(count, info->m_iCountPerBuy) : count;
}

void SignInUI::Awake() {
    m_euUIType = EuUIType::eu_reward_ui;
    m_euBackUI = EuUIType::eu_reward_ui;
    for (engine::Transform* child : std::vector<engine::Transform*>(transform()->children())) {
        engine::GameObject* go = child->gameObject();
        if (go->name() == "SpriteSelectFlag") {
            _spriteSelectedFlag = go->GetComponent<engine::UISprite>();
        } else if (go->name() == "LabelCumulativeTimes") {
            _labCumulativeTimes = go->GetComponent<engine::UILabel>();
        } else if (go->name() == "ScrollView") {
            _oScrollView = go->GetComponent<engine::UIScrollView>();
            if (engine::Transform* grid = child->Find("Grid"))
                _oGrid = grid->gameObject()->GetComponent<engine::UIGrid>();
        }
    }
}

// The guide needs cell 0, which CreateSigninItem builds from OnEnable, and a reward centre already
// on the sign-in tab; otherwise ActiveGuide returns and can be called again later.
void SignInUI::Start() {
    ActiveGuide();
}

void SignInUI::OnEnable() {
    UILogic::OnEnable();
    // Cells come first: RedrawCells walks _listSigninItems and would paint nothing on an empty
    // list.
    CreateSigninItem();
    GameDataMgr* data = GameDataMgr::GetInstance();
    _iSignTimes = data->GetHaveSignedDays();
    _bSignFinish = data->IsSignComplete();
    RedrawCells();
}

// Paints from the two values copied in OnEnable. With 3 days signed and today open, cells 0 to 2
// are claimed, 3 is open with the marker and 4 to 19 are covered. Once today is signed and the
// count is 4, cells 0 to 3 are claimed, 4 onwards are covered and the hidden marker sits on cell
// 3.
void SignInUI::RedrawCells() {
    const SignInTable* table = GameDataMgr::GetInstance()->m_oSignInDataTable.get();
    const int s = _iSignTimes;
    for (int i = 0; i < static_cast<int>(_listSigninItems.size()); ++i) {
        SigninItem* cell = _listSigninItems[i].Get();
        const SignInTable::SignDataItem* row = table ? table->Item(i) : nullptr;
        if (!cell || !row) continue;
        cell->SetContent(*row, i<s, i> s || (i == s && _bSignFinish));
    }
    PlaceSelectedFlag(s - (_bSignFinish ? 1 : 0), !_bSignFinish);
}

void SignInUI::PlaceSelectedFlag(int cellIndex, bool visible) {
    engine::UISprite* flag = _spriteSelectedFlag.Get();
    if (!flag) return;
    SigninItem* cell = GetSigninItem(cellIndex);
    if (!cell) {
        // A month of 20 or more signed days has no open cell to mark.
        flag->gameObject()->SetActive(false);
        return;
    }
    // The marker becomes a child of the cell, so it scrolls along with it; the zero position then
    // puts it on the cell's origin.
    flag->transform()->SetParent(cell->transform(), false);
    flag->transform()->SetLocalPosition({0, 0, 0});
    flag->gameObject()->SetActive(visible);
}

SigninItem* SignInUI::GetSigninItem(int index) const {
    if (index < 0 || index >= static_cast<int>(_listSigninItems.size())) return nullptr;
    return _listSigninItems[index].Get();
}

engine::UISprite* SignInUI::GetSelectedFlag() const {
    return _spriteSelectedFlag.Get();
}

void SignInUI::CreateSigninItem() {
    if (_bCreateFinish) return;
    engine::UIGrid* grid = _oGrid.Get();
    std::shared_ptr<engine::Prefab> prefab = UIMgr::LoadUIPrefab(SIGNIN_ITEM_PATH);
    if (!grid || !prefab) {
        engine::Log::Error("the sign-in tab has no grid or no cell template " +
                           std::string(SIGNIN_ITEM_PATH));
        return;
    }
    // Set after the check above, so a missing grid or template is tried again at the next
    // OnEnable, while a finished build is not repeated, which would double the cells.
    _bCreateFinish = true;
    grid->maxPerLine = SIGNIN_ITEMS_PER_LINE;
    for (int i = 0; i < SIGNIN_ITEM_COUNT; ++i) {
        engine::GameObject* go = engine::UITools::AddChild(grid->gameObject(), *prefab);
        if (!go) continue;
        go->SetName("SignInItem" + std::to_string(i));
        auto* drag = go->AddComponent<engine::UIDragScrollView>();
        drag->scrollView = _oScrollView;
        SigninItem* cell = go->GetComponent<SigninItem>();
        if (cell) cell->FindChildren();
        _listSigninItems.emplace_back(cell);
        // The sign carries the day: cell 7 gets SIGNIN_UI_BEGIN_ITEM + 7, and OnBtnClick subtracts
        // the base again.
        InitBtnObject(go, UISign::SIGNIN_UI_BEGIN_ITEM + i, true);
    }
    grid->Reposition();
    if (engine::UIScrollView* view = _oScrollView.Get()) view->ResetPosition();
}

void SignInUI::Refresh() {
    UpdateShow();
}

void SignInUI::UpdateShow() {
    engine::UILabel* lab = _labCumulativeTimes.Get();
    if (!lab) return;
    if (!Platform::IsNetworkAccess()) {
        lab->SetText(NO_NETWORK_TEXT);
    } else {
        lab->SetText("Cumulative: " + std::to_string(GameDataMgr::GetInstance()->GetHaveSignedDays()) +
                     " times");
    }
}

void SignInUI::OnBtnClick(BaseButton* obj) {
    const int sign = obj->m_iSign;
    // The accepted range is wider than the 20 cells; indexes 20 to 29 end at the null check on the
    // cell below.
    if (sign < UISign::SIGNIN_UI_BEGIN_ITEM || sign >= UISign::SIGNIN_UI_BEGIN_ITEM + 30) return;
    UIMgr* mgr = UIMgr::GetInstance();
    if (!Platform::IsNetworkAccess()) {
        if (mgr) mgr->ActivePromptUI(EuUIType::eu_reward_ui, NO_NETWORK_TEXT, nullptr, "PROMPT", 35);
        return;
    }
    const int i = sign - UISign::SIGNIN_UI_BEGIN_ITEM;
    SigninItem* cell = GetSigninItem(i);
    const SignInTable* table = GameDataMgr::GetInstance()->m_oSignInDataTable.get();
    const SignInTable::SignDataItem* row = table ? table->Item(i) : nullptr;
    if (!cell || !row) return;
    // The cell remembers which pair it drew, so the payout matches what the player sees even if
    // ownership of the item has changed since.
    const bool backup = cell->IsBackupData();
    const int type = backup ? row->m_iBackupRewardType : row->m_iRewardType;
    const int count = backup ? row->m_iBackupRewardCount : row->m_iRewardCount;
    GameDataMgr* data = GameDataMgr::GetInstance();
    // _iSignTimes keeps its OnEnable value after a claim, so the same cell still matches on a
    // second tap and the store's IsSignComplete decides. Other cells, claimed or covered, open the
    // item prompt instead.
    if (i == _iSignTimes && !data->IsSignComplete()) {
        _bSignFinish = true;
        if (engine::UISprite* flag = _spriteSelectedFlag.Get()) flag->gameObject()->SetActive(false);
        if (engine::UISprite* claimed = cell->GetClaimFlag()) claimed->gameObject()->SetActive(true);
        SaveRewardData(type, count, true);
        PlayAudio(EuAudioType::eu_get_reward);
        // UpdateShow reads the signed-day count from the store, so it has to follow this call.
        data->SaveSignData();
        if (RewardUI* reward = m_oRewardUI.Get()) reward->UpdateHintFlag();
        UpdateShow();
        EndGuide();
    } else {
        PlayAudio(EuAudioType::eu_click_btn);
        if (mgr) mgr->ActivePromptPropUI(EuUIType::eu_reward_ui, type, cell->GetTypeIcon());
        EndGuide();
    }
}

void SignInUI::ActiveGuide() {
    RewardUI* reward = m_oRewardUI.Get();
    if (!reward || reward->m_bShowGuide) return;
    if (GuideProgressMgr::GetInstance()->IsFinishSigninGuide()) return;
    if (reward->GetCurTabType() != RewardUI::EuTabType::eu_signin) return;
    SigninItem* first = GetSigninItem(0);
    UIMgr* mgr = UIMgr::GetInstance();
    if (!first || !mgr) return;
    reward->m_bShowGuide = true;
    mgr->ActiveTutorialUI();
    TutorialUI* tutorial = TutorialUI::GetInstance();
    if (!tutorial) return;
    // Cell, scroll view and grid offsets are summed to get the cell's place relative to the scroll
    // view's parent; this holds while the view and the grid are unscaled.
    engine::Vector3 position = first->transform()->localPosition();
    if (engine::UIScrollView* view = _oScrollView.Get())
        position = position + view->transform()->localPosition();
    if (engine::UIGrid* grid = _oGrid.Get()) position = position + grid->transform()->localPosition();
    // The tutorial may keep the callback longer than this tab lives, so the callback holds a
    // handle and tests it instead of capturing this.
    engine::Handle<SignInUI> self(this);
    // The guide always points at the first day; its tap is that cell's tap.
    tutorial->TriggerDailyBonusGuide(position, first->transform()->localScale(), first, [self] {
        SignInUI* tab = self.Get();
        SigninItem* cell = tab ? tab->GetSigninItem(0) : nullptr;
        if (BaseButton* button = cell ? cell->GetComponent<BaseButton>() : nullptr) tab->OnBtnClick(button);
    });
    tutorial->ActiveHint("Remember to claim the sign-in bonus every day.", {0, -95, 0});
}

void SignInUI::EndGuide() {
    RewardUI* reward = m_oRewardUI.Get();
    if (!reward || !reward->m_bShowGuide) return;
    // Cleared before the tutorial is told, so a nested EndGuide returns at the guard above.
    reward->m_bShowGuide = false;
    if (TutorialUI* tutorial = TutorialUI::GetInstance()) tutorial->EndClick();
    GuideProgressMgr::GetInstance()->SaveSigninGuide();
}

void SignInUI::Register() {
    engine::TypeBuilder<SignInUI>("SignInUI").Base<UILogic>().Method("ActiveGuide", &SignInUI::ActiveGuide);
}
