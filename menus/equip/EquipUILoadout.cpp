// The equipment screen's working loadout: the three slots of each tab, the rules for putting a row
// into its slot or taking it out (guns and their bullets), and the flight of a tapped item.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "foundation/common/EuWeaponType.h"
#include "foundation/common/Saturating.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/EquipInfoTable.h"
#include "menus/equip/BuyUpgradeUI.h"
#include "menus/equip/DisplayRolerUI.h"
#include "menus/equip/EquipUI.h"

namespace {

// Local end points of the flight, one per slot, 130 units apart at the same height.
const engine::Vector3 SLOT_TARGETS[3] = {{-318, -185, 0}, {-188, -185, 0}, {-58, -185, 0}};

// Slot backgrounds per tab (weapons, armours, items); the same names dress sub-tab icons 1 to 3.
const char* const SLOT_BACKGROUNDS[3][3] = {
    {"daoJuAoCao_biShou", "daoJuAoCao_qiangXie", "daoJuAoCao_ziDan"},
    {"daoJuAoCao_touKui", "daoJuAoCao_yiFu", "daoJuAoCao_xieZii"},
    {"daoJuAoCao_shouLei", "daoJuAoCao_yiLiaoBao", ""},
};

struct Size {
    int w;
    int h;
};

// Looks the name up in a fixed table. A name that is not listed gives 0 by 0, and
// SetSlotBackgrounds applies that size as it stands.
Size BackgroundSize(const std::string& name) {
    static const std::pair<const char*, Size> sizes[] = {
        {"daoJuAoCao_biShou", {106, 30}}, {"daoJuAoCao_qiangXie", {117, 65}}, {"daoJuAoCao_ziDan", {62, 58}},
        {"daoJuAoCao_touKui", {68, 70}},  {"daoJuAoCao_yiFu", {74, 69}},      {"daoJuAoCao_xieZii", {74, 53}},
        {"daoJuAoCao_shouLei", {49, 70}}, {"daoJuAoCao_yiLiaoBao", {85, 59}},
    };
    for (const auto& [n, s] : sizes)
        if (name == n) return s;
    return {0, 0};
}

// Takes a catalogue id, not a row number. Ids outside the listed cases, which includes the other
// guns, get eu_clip_over.
EuAudioType WeaponSound(int id) {
    if (id == 101) return EuAudioType::eu_knife;
    if (id >= 102 && id <= 104) return EuAudioType::eu_stick;
    if (id == 210) return EuAudioType::eu_crossbow;
    return EuAudioType::eu_clip_over;
}

// The catalogue id is cast straight to EuWeaponType, so the ids of weapons and the values of that
// enum must stay the same numbers.
void ShowWeapon(int weaponId) {
    if (DisplayRolerUI* display = DisplayRolerUI::GetInstance())
        display->ShiftEquip(static_cast<EuWeaponType>(weaponId));
}

// Zero and below both read as a red 0, so a count of -2 never shows its sign; 3 gives "x3".
std::string CountText(int count) {
    return count <= 0 ? "x[ff0000]0" : "x" + std::to_string(count);
}

}  // namespace

// Hands out the member array itself, so writing through the pointer changes the loadout. Entries
// are catalogue rows, with -1 for an empty slot. Types outside 1 to 3 give null, which callers
// must check.
std::array<int, 3>* EquipUI::ArrayOfTab(int equipType) {
    switch (equipType) {
        case 1:
            return &_arrEquippedWeaponIndex;
        case 2:
            return &_arrEquippedArmorsIndex;
        case 3:
            return &_arrEquippedItemsIndex;
        default:
            return nullptr;
    }
}

// Makes the bullets in slot 2 suit the gun just equipped. It takes the gun's catalogue id, while
// the array holds rows. The result is the row of newly fitted default bullets, or -1 when nothing
// was fitted, either because the present bullets already match or because no default row was
// found. Callers use it to decide whether slot 2 needs repainting.
int EquipUI::FitBulletsToGun(std::array<int, 3>& arr, int gunId) {
    const int bullet = arr[2];
    const QDX_DATA_TABLE::EquipInfo* bulletInfo = bullet != -1 ? _oEquipInfoTable->Item(bullet) : nullptr;
    if (bulletInfo && GameDataMgr::IsMatchOfGunAndBullet(gunId, bulletInfo->m_iID)) return -1;
    if (bullet != -1) SetEquipItemEquippedFlag(bullet, false);
    const int defaultId = GameDataMgr::GetDefaultBulletIdOfGun(gunId);
    const int defaultRow = defaultId ? _oEquipInfoTable->FindEquipmentIndex(defaultId) : -1;
    if (defaultRow == -1) return -1;
    arr[2] = defaultRow;
    SetEquipItemEquippedFlag(defaultRow, true);
    return defaultRow;
}

// Searches the loadouts of all three tabs, not just the current one. Pass a real row, since -1
// would match an empty slot.
bool EquipUI::HasAlreadyEquipped(int equipIndex) const {
    for (const auto* arr : {&_arrEquippedWeaponIndex, &_arrEquippedArmorsIndex, &_arrEquippedItemsIndex})
        for (int row : *arr)
            if (row == equipIndex) return true;
    return false;
}

// With no gun in slot 1 any bullets are accepted. Once a gun is there, a row missing from the
// table on either side counts as no match.
bool EquipUI::IsMatchGunAndBullet(int equipIndex) const {
    const int gun = _arrEquippedWeaponIndex[1];
    if (gun == -1) return true;
    const QDX_DATA_TABLE::EquipInfo* gunInfo = _oEquipInfoTable->Item(gun);
    const QDX_DATA_TABLE::EquipInfo* info = _oEquipInfoTable->Item(equipIndex);
    return gunInfo && info && GameDataMgr::IsMatchOfGunAndBullet(gunInfo->m_iID, info->m_iID);
}

// Changes the record as well as the visible cell. The record is what UpdateAchieveItem paints from
// when a row scrolls back into view, so a mark set on the cell alone would be lost. The slot
// arrays are left to the caller.
void EquipUI::SetEquipItemEquippedFlag(int equipIndex, bool bActive) {
    if (equipIndex < 0 || equipIndex >= static_cast<int>(_listEquipItemUIData.size())) return;
    if (EquipItemUIData* data = _listEquipItemUIData[equipIndex].get()) data->m_bEquipped = bActive;
    if (EquipItemInfo* cell = GetEquipItemInfo(equipIndex)) cell->SetEquippedMark(bActive);
}

// Takes the cell's world position to the screen and back through the UI camera, then into the
// camera's local space, where the flight starts. A null cell starts from the world origin, and
// without a main camera the world position is returned unconverted.
engine::Vector3 EquipUI::CellPositionInCamera(EquipItemInfo* cell) const {
    engine::Vector3 world = cell ? cell->transform()->position() : engine::Vector3{};
    engine::UICamera* camera = engine::UICamera::main();
    if (!camera) return world;
    engine::Vector2 screen = engine::UICamera::WorldToScreen(world);
    return camera->transform()->InverseTransformPoint(engine::UICamera::ScreenToWorld(screen));
}

// Handles a tap on a grid item. The selection is stored first because EquipRoutine later reads the
// flying icon from it. Owned items go to their slot and the others open the buy popup.
void EquipUI::ClickEquipItem(int index) {
    _oCurSelectionItem = index;
    EndClickTutorial();
    const QDX_DATA_TABLE::EquipInfo* info = _oEquipInfoTable ? _oEquipInfoTable->Item(index) : nullptr;
    if (!info) return;
    if (m_oGameData->IsUnlockEquip(index)) {
        // Tapping an equipped item does nothing here; taking it out is left to RemoveOrEquipItem.
        if (HasAlreadyEquipped(index)) return;
        // Tab ids count from 1 and slots from 0, so m_iTabID 2 goes to slot 1. EquipRoutine turns
        // away results outside 0 to 2.
        EquippedItem(CellPositionInCamera(GetEquipItemInfo(index)), index, AddSaturating(info->m_iTabID, -1));
    } else {
        OpenBuyPopup(index);
    }
}

void EquipUI::EquippedItem(engine::Vector3 from, int itemIndex, int slotIndex) {
    StartCoroutine(EquipRoutine(from, itemIndex, slotIndex));
}

// Runs in stages: check the request, open the menu bar if it is hidden, fly the icon, write the
// loadout, then animate the slot. The slot array keeps its old row until the flight has ended, so
// code that runs during the waits still sees the previous item.
engine::Routine EquipUI::EquipRoutine(engine::Vector3 from, int row, int slot) {
    const QDX_DATA_TABLE::EquipInfo* info = _oEquipInfoTable->Item(row);
    if (!info || slot < 0 || slot > 2) co_return;
    const int tab = info->m_iEquipType;
    std::array<int, 3>* arr = ArrayOfTab(tab);
    if (!arr) co_return;
    // Slot 2 of the weapons tab holds bullets, which must suit the gun in slot 1.
    if (tab == 1 && slot == 2 && !IsMatchGunAndBullet(row)) co_return;
    if (!m_bShowMenuBar) {
        ChangeMenuBar();
        co_await engine::WaitForSeconds(twnDuration);
    }
    const QDX_DATA_TABLE::EquipInfo* selected = SelectionItem();
    const std::string icon = selected ? selected->m_strIconName : info->m_strIconName;
    // A row that is not on screen is not equipped from the grid; the popup's request has its own path.
    EquipItemInfo* cell = GetEquipItemInfo(row);
    // The lookup comes after the menu bar's wait, since the pooled cells may have been given other
    // rows in the meantime.
    if (!cell) co_return;
    if (engine::GameObject* top = _topPanel.Get()) top->SetActive(true);
    if (engine::UISprite* fly = _spriteEquipItem.Get()) {
        fly->gameObject()->SetActive(true);
        fly->SetSpriteName(icon);
        SetSpriteDimensions(fly, EuUIType::eu_equip_ui);
        fly->transform()->SetLocalPosition(from);
        // Higher slots get a shorter flight: 0.4 s for slot 0, 0.33 s for slot 1 and 0.26 s for
        // slot 2. The wait below uses the same time, so the loadout changes as the icon lands.
        const float t = 0.4f - 0.07f * static_cast<float>(slot);
        engine::TweenPosition::Begin(fly->gameObject(), t, SLOT_TARGETS[slot]);
        co_await engine::WaitForSeconds(t);
    }
    // The panel is fetched from its handle again because it may have gone during the flight.
    if (engine::GameObject* top = _topPanel.Get()) top->SetActive(false);
    bool bShowCount = false;
    std::string countText;
    if (tab == 1) {
        // The old item's mark has to be cleared before the slot is overwritten, as the slot is
        // what tells which row it was.
        if ((*arr)[slot] != -1) SetEquipItemEquippedFlag((*arr)[slot], false);
        (*arr)[slot] = row;
        if (slot == 0 || slot == 1) {
            ShowWeapon(info->m_iID);
            PlayAudio(WeaponSound(info->m_iID));
        }
        if (slot == 1) {
            // Called once the new gun is in its slot. A result of -1 means slot 2 needs no new
            // icon or count.
            const int defaultRow = FitBulletsToGun(*arr, info->m_iID);
            if (defaultRow != -1) {
                if (engine::UILabel* lab = _arrLabelEquippedItemCount[2].Get())
                    lab->SetText("x" + std::to_string(m_oGameData->GetEquipItemCount(defaultRow)));
                if (const QDX_DATA_TABLE::EquipInfo* def = _oEquipInfoTable->Item(defaultRow))
                    if (static_cast<int>(m_euCurSelectedTab) == tab) SetSlotEquipName(2, def->m_strIconName);
            }
        }
        if (slot == 2) {
            PlayAudio(EuAudioType::eu_equip_box);
            bShowCount = true;
        }
    } else {
        if ((*arr)[slot] != -1) SetEquipItemEquippedFlag((*arr)[slot], false);
        PlayAudio(EuAudioType::eu_equip_box);
        (*arr)[slot] = row;
        // Items are used up and show a count, as bullets do above; armours show none.
        bShowCount = tab == 3;
    }
    if (bShowCount) countText = "x" + std::to_string(m_oGameData->GetEquipItemCount(row));
    co_await SlotIconRoutine(slot, row, bShowCount, countText);
}

// Paints the slot, marks the row as equipped, then pulses both: up to 1.5 for the slot icon and
// 1.2 for the cell's mark in 0.15 s, and back to 1 in 0.075 s. The text is passed by value so that
// the coroutine owns its own copy.
engine::Routine EquipUI::SlotIconRoutine(int slot, int row, bool bShowCount, std::string countText) {
    const QDX_DATA_TABLE::EquipInfo* info = _oEquipInfoTable->Item(row);
    // The slot widgets show the row's own tab only while that tab is current.
    const bool onItsTab = info && static_cast<int>(m_euCurSelectedTab) == info->m_iEquipType;
    if (onItsTab) {
        SetSlotEquipName(slot, info->m_strIconName);
        if (engine::UILabel* lab = _arrLabelEquippedItemCount[slot].Get())
            lab->SetText(bShowCount ? countText : "");
    }
    EquipItemInfo* cell = GetEquipItemInfo(row);
    if (cell) cell->SetEquippedMark(true);
    if (row >= 0 && row < static_cast<int>(_listEquipItemUIData.size()) && _listEquipItemUIData[row])
        _listEquipItemUIData[row]->m_bEquipped = true;
    engine::UISprite* icon = onItsTab ? _arrSpriteSlotEquipped[slot].Get() : nullptr;
    engine::UIWidget* mark = cell ? cell->_spriteEquipped.Get() : nullptr;
    if (icon) engine::TweenScale::Begin(icon->gameObject(), 0.15f, {1.5f, 1.5f, 1.5f});
    if (mark) engine::TweenScale::Begin(mark->gameObject(), 0.15f, {1.2f, 1.2f, 1.2f});
    co_await engine::WaitForSeconds(0.15f);
    // Fetched again after the wait, because the sprite may have been destroyed while the pulse was
    // growing.
    icon = onItsTab ? _arrSpriteSlotEquipped[slot].Get() : nullptr;
    if (icon) engine::TweenScale::Begin(icon->gameObject(), 0.075f, {1, 1, 1});
    if (cell && cell->_spriteEquipped.Get())
        engine::TweenScale::Begin(cell->_spriteEquipped->gameObject(), 0.075f, {1, 1, 1});
}

// Toggles a row. An equipped row is taken out of its slot. An unequipped one with a cell in the
// pool goes through ClickEquipItem and gets the flight, while one without a cell is written into
// its slot at once.
void EquipUI::RemoveOrEquipItem(int equipIndex) {
    if (!HasAlreadyEquipped(equipIndex)) {
        const QDX_DATA_TABLE::EquipInfo* info = _oEquipInfoTable->Item(equipIndex);
        if (!info) return;
        if (GetEquipItemInfo(equipIndex)) {
            ClickEquipItem(equipIndex);
            return;
        }
        // No cell on screen: the item still goes into its slot, without the flight.
        _oCurSelectionItem = equipIndex;
        // An item that is not owned stops here with only the selection changed; this path opens no
        // buy popup.
        if (!m_oGameData->IsUnlockEquip(equipIndex)) return;
        const int tab = info->m_iEquipType;
        const int slot = AddSaturating(info->m_iTabID, -1);
        std::array<int, 3>* arr = ArrayOfTab(tab);
        if (!arr || slot < 0 || slot > 2) return;
        // The same tests as in EquipRoutine, so both ways of equipping accept the same rows.
        // Change them together.
        if (tab == 1 && slot == 2 && !IsMatchGunAndBullet(equipIndex)) return;
        if ((*arr)[slot] != -1) SetEquipItemEquippedFlag((*arr)[slot], false);
        (*arr)[slot] = equipIndex;
        SetEquipItemEquippedFlag(equipIndex, true);
        if (tab == 1 && (slot == 0 || slot == 1)) {
            ShowWeapon(info->m_iID);
            PlayAudio(WeaponSound(info->m_iID));
        } else {
            PlayAudio(EuAudioType::eu_equip_box);
        }
        if (tab == 1 && slot == 1) FitBulletsToGun(*arr, info->m_iID);
        // Redraws all three slots of the current tab, which also covers bullets that
        // FitBulletsToGun may just have swapped.
        UpdateEquipSlot();
        return;
    }
    SetEquipItemEquippedFlag(equipIndex, false);
    const QDX_DATA_TABLE::EquipInfo* info = _oEquipInfoTable->Item(equipIndex);
    if (!info) return;
    const int slot = AddSaturating(info->m_iTabID, -1);
    std::array<int, 3>* arr = ArrayOfTab(info->m_iEquipType);
    if (!arr || slot < 0 || slot > 2) return;
    if ((*arr)[slot] != -1) SetEquipItemEquippedFlag((*arr)[slot], false);
    (*arr)[slot] = -1;
    // When a weapon leaves slot 0 or 1, the displayed character switches to the one in the other
    // slot, or to bare hands if that is empty. Removing bullets from slot 2 leaves the display
    // alone.
    if (info->m_iEquipType == 1 && slot != 2) {
        const int other = (*arr)[slot == 0 ? 1 : 0];
        const QDX_DATA_TABLE::EquipInfo* otherInfo = other != -1 ? _oEquipInfoTable->Item(other) : nullptr;
        ShowWeapon(otherInfo ? otherInfo->m_iID : static_cast<int>(EuWeaponType::eu_bare_handed));
    }
    // The slot widgets are shared by the tabs, so they are cleared only if the removed item's tab
    // is the one showing.
    if (static_cast<int>(m_euCurSelectedTab) == info->m_iEquipType) SetSlotEquipName(slot, "");
}

// Paints one slot. An empty name means an empty slot: the icon is switched off, the background
// comes back and the count is wiped. With a real name the count label is left as it was, so the
// caller has to set it.
void EquipUI::SetSlotEquipName(int slot, const std::string& name) {
    if (slot < 0 || slot > 2) return;
    if (engine::UISprite* icon = _arrSpriteSlotEquipped[slot].Get()) {
        icon->SetSpriteName(name);
        SetSpriteDimensions(icon, EuUIType::eu_raffle_ui);
        // Limits the icon to a width of 100 and keeps its proportions: 150 by 60 becomes 100 by
        // 40. This must follow SetSpriteDimensions, which sets the size being measured.
        if (icon->width() > 100) {
            const float oldWidth = static_cast<float>(icon->width());
            const int height = static_cast<int>(static_cast<float>(icon->height()) * 100.0f / oldWidth);
            icon->SetDimensions(100, height);
        }
        icon->SetEnabled(!name.empty());
    }
    if (engine::UISprite* bg = _arrSpriteSlotBg[slot].Get())
        engine::UITools::SetActiveRecursively(bg->gameObject(), name.empty());
    if (name.empty())
        if (engine::UILabel* lab = _arrLabelEquippedItemCount[slot].Get()) lab->SetText("");
}

void EquipUI::SetSlotBackgrounds(EuTabType tab) {
    const int t = static_cast<int>(tab);
    if (t < 1 || t > 3) return;
    for (int i = 0; i < 3; ++i) {
        const std::string name = SLOT_BACKGROUNDS[t - 1][i];
        const Size size = BackgroundSize(name);
        // Each name goes to the slot's background and to the sub-tab icon one place further on, so
        // slot 0 pairs with icon 1 and icon 0 is not touched.
        for (engine::UISprite* s : {_arrSpriteSlotBg[i].Get(), arrSecIcon[i + 1].Get()}) {
            if (!s) continue;
            s->SetSpriteName(name);
            s->SetDimensions(size.w, size.h);
        }
    }
}

// Repaints the three slots from the tab's array. Only the items tab and the bullet slot get a
// count; the others are given an empty label, which also wipes a count left by the tab shown
// before.
void EquipUI::SetSlotIcons(EuTabType tab) {
    std::array<int, 3>* arr = ArrayOfTab(static_cast<int>(tab));
    if (!arr) return;
    for (int s = 0; s < 3; ++s) {
        std::string name;
        std::string label;
        const int row = (*arr)[s];
        if (const QDX_DATA_TABLE::EquipInfo* info = row != -1 ? _oEquipInfoTable->Item(row) : nullptr) {
            name = info->m_strIconName;
            if (tab == EuTabType::eu_item || (tab == EuTabType::eu_weapon && s == 2))
                label = CountText(m_oGameData->GetEquipItemCount(row));
        }
        SetSlotEquipName(s, name);
        if (engine::UILabel* lab = _arrLabelEquippedItemCount[s].Get()) lab->SetText(label);
    }
}

void EquipUI::UpdateEquipSlot() {
    SetSlotBackgrounds(m_euCurSelectedTab);
    const int t = static_cast<int>(m_euCurSelectedTab);
    if (t >= 1 && t <= 3) SetSlotIcons(m_euCurSelectedTab);
}

// A tap on a filled slot opens the upgrade popup for its item, and a tap on an empty one moves to
// the sub-tab that fills it.
void EquipUI::DealSlotClick(int slotIndex) {
    PlayAudio(EuAudioType::eu_click_btn);
    std::array<int, 3>* arr = ArrayOfTab(static_cast<int>(m_euCurSelectedTab));
    if (!arr || slotIndex < 0 || slotIndex > 2) return;
    const int row = (*arr)[slotIndex];
    if (row != -1) {
        if (UIMgr* mgr = UIMgr::GetInstance()) mgr->ActiveBuyUpgradeUI();
        // The popup is looked up after the manager has been asked to activate it. The cell passed
        // along is null when the row has no place in the pool.
        if (BuyUpgradeUI* popup = BuyUpgradeUI::GetInstance()) popup->InitUI(row, GetEquipItemInfo(row));
    } else {
        // Slot 0 asks for sub-tab 2 and slot 2 for sub-tab 4.
        SecTabClick(slotIndex + 2);
    }
}
