// The equipment screen's grid: a record per catalogue row, the tab lists, four pooled rows of two
// cells that the recycled list re-fills as the player scrolls, and the lookup of a row's cell.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UITouchCollider.h"
#include "engine/ui/UIWidget.h"
#include "foundation/common/CommonData.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/screens/UISign.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/EquipInfoTable.h"
#include "menus/equip/EquipUI.h"
#include "menus/levelselect/MyWrapContent.h"

namespace {

constexpr const char* ITEM_TEMPLATE = "UI/EquipItemWidget";
// This is a catalogue id, not a row number; UpdateAchieveItem turns it into a row with
// FindEquipmentIndex before comparing.
constexpr int KNIFE_ID = 101;
// Rows with nothing to show wait here, outside the grid and inactive, until a later refill needs
// them.
const engine::Vector3 PARKED{2000, 0, 0};

}  // namespace

// Refreshes one row's record in place. The record is allocated on the first call and overwritten
// afterwards, so pointers to it hold until BuildGrid clears the list. BuildGrid must have sized
// the list first, as an index past its end returns null, just as a row missing from the table
// does.
EquipItemUIData* EquipUI::UpdateItemStateData(int equipIndex) {
    const QDX_DATA_TABLE::EquipInfo* info = _oEquipInfoTable ? _oEquipInfoTable->Item(equipIndex) : nullptr;
    if (!info || equipIndex >= static_cast<int>(_listEquipItemUIData.size())) return nullptr;
    std::unique_ptr<EquipItemUIData>& slot = _listEquipItemUIData[equipIndex];
    if (!slot) slot = std::make_unique<EquipItemUIData>();
    EquipItemUIData& data = *slot;
    const bool owned = m_oGameData->IsUnlockEquip(equipIndex);
    const int level = m_oGameData->GetEquipLevel(equipIndex);
    int price = info->m_iSellPrice;
    int unit = info->m_iSellUnit;
    // An owned item that has levels shows the cost of its next level instead of its selling price:
    // at level 2 it asks for GetUpgradeCost(3). Everything else keeps the selling price and unit.
    if (owned && info->m_iMaxLevel > 0) {
        price = info->GetUpgradeCost(level + 1);
        unit = info->m_iUpgradeUnit;
    }
    data.m_iPrice = price;
    data.m_strUnitSpriteName = CommonData::GetUnitSpriteName(unit);
    data.m_iStarCount = level;
    // A negative level marks a levelled item that is still to be unlocked, so level -1 sets
    // m_bUnlock and level 0 sets m_bUpgrade. With a maximum level of 0 neither is set and the
    // owned count is shown instead.
    data.m_bUpgrade = info->m_iMaxLevel > 0 && level >= 0;
    data.m_bUnlock = info->m_iMaxLevel > 0 && level < 0;
    data.m_bMaxLevel = m_oGameData->IsMaxLevelOfEquip(equipIndex);
    data.m_bEquipped = m_oGameData->IsEquipped(info->m_iID);
    data.m_strIconName = info->m_strIconName;
    data.m_strEquipName = info->m_strName;
    data.m_euTabType = static_cast<EuTabType>(info->m_iEquipType);
    data.m_euSecTabType = static_cast<EuSecTabType>(info->m_iTabID);
    data.m_bShowOwnCount = info->m_iMaxLevel == 0;
    data.m_iOwnCount = m_oGameData->GetEquipItemCount(equipIndex);
    return &data;
}

// Builds the records and tab lists, then creates the pooled cells and parks them. It shows nothing
// by itself: RefillGrid later moves the rows into the grid.
void EquipUI::BuildGrid() {
    _prefabItem = UIMgr::LoadUIPrefab(ITEM_TEMPLATE);
    const int count = _oEquipInfoTable ? _oEquipInfoTable->GetCount() : 0;
    _listEquipItemUIData.clear();
    _listEquipItemUIData.resize(count);
    for (int row = 0; row < count; ++row) {
        EquipItemUIData* data = UpdateItemStateData(row);
        if (!data) continue;
        // The tab lists hold catalogue row numbers in table order. A row of another type keeps its
        // record but joins no list.
        switch (data->m_euTabType) {
            case EuTabType::eu_weapon:
                _listWeaponIndex.push_back(row);
                break;
            case EuTabType::eu_armors:
                _listArmorIndex.push_back(row);
                break;
            case EuTabType::eu_item:
                _listItemIndex.push_back(row);
                break;
            default:
                break;
        }
    }
    engine::UIGrid* grid = _oUILeftGrid.Get();
    const float cellWidth = grid ? grid->cellWidth : 200;
    for (int w = 0; w < DISPLAY_ITEM_COUNT; ++w) {
        EquipDisplayItem& item = m_arrDisplayItem[w];
        engine::GameObject* rowObj =
            engine::UITools::AddEmptyChild(gameObject(), "EquipRow" + std::to_string(w));
        item.m_objRowParent = rowObj;
        for (int c = 0; c < 2; ++c) {
            engine::GameObject* cell =
                _prefabItem ? engine::UITools::AddChild(rowObj, *_prefabItem) : nullptr;
            if (!cell) continue;
            cell->SetName("EquipItem" + std::to_string(c));
            // The two cells sit either side of the row's centre: a cell width of 200 puts them at
            // x -100 and 100.
            cell->transform()->SetLocalPosition({c == 0 ? -cellWidth / 2 : cellWidth / 2, 0, 0});
            auto* drag = cell->AddComponent<engine::UIDragScrollView>();
            drag->scrollView = oScrollView.Get();
            // Numbers the cells across the whole pool, so cell 1 of row 1 is 3. Added to the base
            // signs, it gives each cell and each buy button its own sign; GetEquipItemInfo undoes
            // it with p / 2 and p % 2.
            const int p = 2 * w + c;
            InitBtnObject(cell, UISign::EQUIP_UI_BTN_EQUIP_ITEMS + p, false);
            EquipItemInfo* info = cell->GetComponent<EquipItemInfo>();
            item.m_arrEquipItemInfo[c] = info;
            if (info && info->_objBtnBuy.Get()) {
                InitBtnObject(info->_objBtnBuy.Get(), UISign::EQUIP_UI_BTN_ITEM_UPGRADE + p, true);
                auto* buyDrag = info->_objBtnBuy->AddComponent<engine::UIDragScrollView>();
                buyDrag->scrollView = oScrollView.Get();
            }
        }
        rowObj->transform()->SetLocalPosition(PARKED);
        rowObj->SetActive(false);
    }
    // The value -1 means no row has been assigned. Zero would not do, because it is a valid
    // catalogue row.
    m_arrWrapIndexMapRealIndex.fill(-1);
}

// Lays out _listCurIndex from the top, so that list must be filled before the call. Pooled rows
// that have data join the grid, the rest are parked, and the recycled list then picks up the
// result.
void EquipUI::RefillGrid() {
    engine::UIGrid* grid = _oUILeftGrid.Get();
    if (!grid) return;
    if (!_oWrapContent.Get()) {
        MyWrapContent* wrap = grid->gameObject()->AddComponent<MyWrapContent>();
        wrap->minIndex = 0;
        wrap->itemSize = static_cast<int>(grid->cellHeight);
        // The callback holds a handle instead of a bare this, so a call that comes after the
        // screen is destroyed does nothing.
        engine::Handle<EquipUI> self(this);
        wrap->onInitializeItem = [self](engine::GameObject* item, int wrapIndex, int realIndex) {
            if (EquipUI* ui = self.Get()) ui->OnInitializeItem(item, wrapIndex, realIndex);
        };
        _oWrapContent = wrap;
    }
    if (engine::UIScrollView* scroll = oScrollView.Get()) scroll->ResetPosition();
    const int count = static_cast<int>(_listCurIndex.size());
    // Rounds up, so 5 entries need 3 rows and the last cell stays blank. An empty list gives 0
    // rows, which parks the whole pool.
    const int rows = (count + 1) / 2;
    _oWrapContent->maxIndex = rows;
    for (int w = 0; w < DISPLAY_ITEM_COUNT; ++w) {
        // The scroll position has just been reset, so pooled row w shows list row w.
        UpdateAchieveItem(w, w);
        engine::GameObject* rowObj = m_arrDisplayItem[w].m_objRowParent.Get();
        if (!rowObj) continue;
        if (w < rows) {
            engine::UITools::SetActiveRecursively(rowObj, true);
            grid->AddChild(rowObj->transform());
        } else {
            // The row leaves the grid before Reposition and CacheChild run, so neither counts it
            // as content.
            grid->RemoveChild(rowObj->transform());
            rowObj->transform()->SetParent(transform(), false);
            rowObj->transform()->SetLocalPosition(PARKED);
            rowObj->SetActive(false);
        }
    }
    grid->Reposition();
    // The recycled list takes the rows now in the grid.
    if (MyWrapContent* wrap = _oWrapContent.Get(); wrap && wrap->isActiveAndEnabled()) {
        wrap->CacheChild();
        wrap->RefreshChildData();
    }
    engine::UITools::MarkParentAsChanged(grid->gameObject());
}

void EquipUI::OnInitializeItem(engine::GameObject* /*item*/, int wrapIndex, int realIndex) {
    UpdateAchieveItem(wrapIndex, realIndex);
}

// Paints pooled row wrapIndex with list row realIndex. For example, wrapIndex 1 with realIndex 5
// puts list entries 10 and 11 into pool positions 2 and 3.
void EquipUI::UpdateAchieveItem(int wrapIndex, int realIndex) {
    if (wrapIndex < 0 || wrapIndex >= DISPLAY_ITEM_COUNT) return;
    const int count = static_cast<int>(_listCurIndex.size());
    const int knifeRow = _oEquipInfoTable ? _oEquipInfoTable->FindEquipmentIndex(KNIFE_ID) : -1;
    for (int c = 0; c < 2; ++c) {
        EquipItemInfo* cell = m_arrDisplayItem[wrapIndex].m_arrEquipItemInfo[c].Get();
        if (!cell) continue;
        const int k = 2 * realIndex + c;
        engine::UIWidget* root = cell->_parentWidget.Get();
        auto* collider = cell->gameObject()->GetComponent<engine::UITouchCollider>();
        // With 5 entries, realIndex 2 fills the cell for k = 4 and blanks the one for k = 5.
        if (k >= 0 && k < count) {
            const int row = _listCurIndex[k];
            m_arrWrapIndexMapRealIndex[2 * wrapIndex + c] = row;
            if (root) root->SetAlpha(1);
            if (collider) collider->SetEnabled(true);
            if (EquipItemUIData* data = _listEquipItemUIData[row].get()) cell->UpdateUIState(*data);
            if (!m_oEquipKnifeUI.Get() && row == knifeRow) {
                m_oEquipKnifeUI = cell;
                m_oBaseBtnKnife = cell->gameObject()->GetComponent<BaseButton>();
            }
        } else {
            // The blank cell is made transparent and untouchable but stays active, so its
            // neighbour in the row is unaffected.
            if (root) root->SetAlpha(0);
            if (collider) collider->SetEnabled(false);
        }
    }
}

// Searches the pool positions for a catalogue row; a match at position 5 is cell 1 of pooled row
// 2. Callers must handle null, which is the answer when no position holds the row. Pass a real row
// number, because -1 matches positions not yet filled.
EquipItemInfo* EquipUI::GetEquipItemInfo(int equipIndex) {
    for (int p = 0; p < DISPLAY_ITEM_COUNT * 2; ++p)
        if (m_arrWrapIndexMapRealIndex[p] == equipIndex)
            return m_arrDisplayItem[p / 2].m_arrEquipItemInfo[p % 2].Get();
    return nullptr;
}
