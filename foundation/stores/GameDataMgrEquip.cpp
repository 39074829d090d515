// The progress store's equipment inventory and loadout.
#include <climits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "foundation/common/Saturating.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/EquipInfoTable.h"

using engine::Prefs;
using QDX_DATA_TABLE::EquipInfo;

namespace {

// Equip ids carry the level in the last digit and the catalogue's table id in the rest: 5010 is
// item 501 at level 0. Dividing by 10 gives the table id back.
constexpr int BARE_HAND_EQUIP_ID = 1000;
constexpr int DEFAULT_THROWABLE_EQUIP_ID = 5010;
constexpr int DEFAULT_MEDKIT_EQUIP_ID = 5210;

std::string SlotKey(std::string_view prefix, int slot) {
    return std::string(prefix) + std::to_string(slot);
}

// A maximum level of 0 marks an item that is held as a count. This decides how its number in
// _dictEquipItemLevel is read: as a level for levelled items, as a quantity for the others.
bool IsLevelled(const EquipInfo& row) {
    return row.m_iMaxLevel != 0;
}

// What a loadout slot takes: the catalogue's screen tab and sub-tab (0: any).
struct SlotKind {
    int equipType;
    int tabId;
    const char* name;
};
constexpr SlotKind kMeleeSlot{1, 1, "a melee weapon"};
constexpr SlotKind kGunSlot{1, 2, "a gun"};
constexpr SlotKind kBulletsSlot{1, 3, "bullets"};
// The position is the armour slot, so this order must match the one in m_arrEquippedArmorsId and
// its numbered preference keys.
constexpr SlotKind kArmourSlots[3] = {{2, 1, "headwear"}, {2, 2, "body armour"}, {2, 3, "shoes"}};
constexpr SlotKind kPropSlot{3, 0, "an item"};

// A catalogued id `id` read from `key` as the slot can hold it: -1 for an item of another kind or one
// never owned, the owned level's id for a level above it; one line when it is not `id`. A level
// below the owned one stands: an upgrade leaves the loadout as it was saved until the equipment
// screen saves it again. `ownedLevel` is the item's stored level (-1: not owned).
int LoadoutId(const std::string& key, int id, const EquipInfo& row, int ownedLevel, const SlotKind& kind) {
    const std::string said = "preference " + key + " " + std::to_string(id) + " ";
    if (row.m_iEquipType != kind.equipType || (kind.tabId != 0 && row.m_iTabID != kind.tabId)) {
        engine::Log::Warning(said + "is the " + row.m_strName + ", not " + kind.name + "; read as -1");
        return -1;
    }
    // Counted items need no ownership check; they stay in the slot even when none are left.
    if (!IsLevelled(row)) return id;
    // Item 201 owned at level 2 gives 2012. A saved 2013 is lowered to that, while 2011 passes the
    // comparison below and stays. Comparing whole ids works because row was found from the same
    // table id, so only the last digit can differ.
    const int ownedId = ownedLevel < 0 ? -1 : row.m_iID * 10 + ownedLevel;
    if (ownedLevel >= 0 && id <= ownedId) return id;
    engine::Log::Warning(said + "is the " + row.m_strName + " at level " + std::to_string(id % 10) + ", " +
                         (ownedLevel < 0 ? std::string("which the player does not own")
                                         : "owned at level " + std::to_string(ownedLevel)) +
                         "; read as " + std::to_string(ownedId));
    return ownedId;
}

}  // namespace

// Fills the owned levels and counts, then the loadout slots checked against them. Each catalogue
// row gets an entry, so after this a null from FindEquipItemValue means the catalogue has no such
// id. The selected weapon and prop enums are not set here; UpdateSelectedWeaponEquipment derives
// them from these slots.
void GameDataMgr::InitEquipData() {
    // What is owned first: a loadout slot holds an item only at the level it is owned at.
    _dictEquipItemLevel.clear();
    for (int i = 0; i < m_oEquipInfoDataTable->GetCount(); ++i) {
        const EquipInfo& row = *m_oEquipInfoDataTable->Item(i);
        int fallback = 0;
        if (IsLevelled(row)) {
            // Without a stored value a levelled item is not owned, the grenade and the first
            // health pack start at 3, and other counted items start at 0.
            fallback = -1;
        } else if (row.m_iID == static_cast<int>(EuProp::eu_grenade) ||
                   row.m_iID == static_cast<int>(EuProp::eu_health_pack_1)) {
            fallback = 3;
        }
        // A levelled item is -1 (not owned) to its maximum level, for which there are stats rows; any
        // other is an owned count.
        const StoredInt range = IsLevelled(row) ? StoredInt{EQUIP_ITEM_LEVEL, -1, row.m_iMaxLevel}
                                                : StoredInt{EQUIP_ITEM_LEVEL, 0, INT_MAX};
        const int value = range.ReadKey(CombineEquipItemKey(row.m_iID), fallback);
        _dictEquipItemLevel.emplace(row.m_iID, value);
    }
    // A hand-edited id the catalogue has no row for, an item of another slot's kind or one never
    // owned reads as an empty slot, a level above the owned one as the owned level. It is not written
    // back: an empty props slot in the file would be filled with the first start's props.
    auto catalogued = [this](const StoredInt& range, const std::string& key, const SlotKind& kind) {
        const int id = range.ReadKey(key, -1);
        if (id == -1) return id;
        // The stats table is asked with the full id, level digit included, so an item at a level
        // without a stats row is turned away here.
        if (!m_oEquipAttackDataTable->HasEquip(id)) {
            engine::Log::Warning("preference " + key + " " + std::to_string(id) +
                                 " is outside the equipment catalogue; read as -1");
            return -1;
        }
        // The shop's catalogue has one row per item whatever its level, so the level digit is
        // dropped: 2013 looks up 201.
        const EquipInfo* row = m_oEquipInfoDataTable->FindEquipInfo(id / 10);
        if (!row) return id;  // a stats row outside the shop's catalogue (bare hands)
        const int* owned = FindEquipItemValue(row->m_iID);
        return LoadoutId(key, id, *row, owned ? *owned : -1, kind);
    };
    m_iEquippedMeleeId = catalogued(EQUIPPED_MELEE_ID, std::string(EQUIPPED_MELEE_ID), kMeleeSlot);
    m_iEquippedRangedId = catalogued(EQUIPPED_RANGED_ID, std::string(EQUIPPED_RANGED_ID), kGunSlot);
    m_iEquippedBulletsId = catalogued(EQUIPPED_BULLETS, std::string(EQUIPPED_BULLETS), kBulletsSlot);
    for (int slot = 0; slot < 3; ++slot)
        m_arrEquippedArmorsId[slot] =
            catalogued(EQUIPPED_ARMORS, SlotKey(EQUIPPED_ARMORS, slot), kArmourSlots[slot]);
    for (int slot = 0; slot < 3; ++slot) {
        const std::string key = SlotKey(EQUIPPED_PROPS, slot);
        // The stored number is looked at before the checks, because catalogued also answers -1 for
        // an id it rejects. Only a slot stored as empty may receive a default; a rejected id stays
        // an empty slot in memory and its preference is left alone.
        int id = EQUIPPED_PROPS.ReadKey(key, -1);
        // A first start carries a grenade and a medkit.
        if (id == -1 && slot < 2) {
            id = slot == 0 ? DEFAULT_THROWABLE_EQUIP_ID : DEFAULT_MEDKIT_EQUIP_ID;
            Prefs::SetInt(key, id);
        } else if (id != -1) {
            id = catalogued(EQUIPPED_PROPS, key, kPropSlot);
        }
        m_arrEquippedPropsId[slot] = id;
    }
}

// Takes a table id such as 201, not an equip id such as 2013. The result points into the map, so
// writing through it changes the value in memory only; the caller must also store it under
// CombineEquipItemKey.
int* GameDataMgr::FindEquipItemValue(int tableId) {
    auto found = _dictEquipItemLevel.find(tableId);
    return found == _dictEquipItemLevel.end() ? nullptr : &found->second;
}

const int* GameDataMgr::FindEquipItemValue(int tableId) const {
    auto found = _dictEquipItemLevel.find(tableId);
    return found == _dictEquipItemLevel.end() ? nullptr : &found->second;
}

// Loading and every save of a level or count in this code build the key here, which keeps them on
// the same preference.
std::string GameDataMgr::CombineEquipItemKey(int equipId) {
    return SlotKey(EQUIP_ITEM_LEVEL, equipId);
}

// Turns a catalogue row index into the equip id the stats table uses, at the level owned now: item
// 201 at level 3 gives 2013, and counted item 501 gives 5010. An index without a row gives -1.
int GameDataMgr::GetWeaponEquipIdInDataTable(int equipIndex) const {
    const EquipInfo* row = m_oEquipInfoDataTable->Item(equipIndex);
    if (!row) return -1;
    if (!IsLevelled(*row)) return row->m_iID * 10;
    const int* level = FindEquipItemValue(row->m_iID);
    return row->m_iID * 10 + (level ? *level : 0);
}

const GameDataMgr::EquipData* GameDataMgr::GetEquipData(int equipIndex) const {
    const int equipId = GetWeaponEquipIdInDataTable(equipIndex);
    return equipId == -1 ? nullptr : m_oEquipAttackDataTable->FindEquipByID(equipId);
}

// An empty slot counts as having a row, so that UpdateSelectedWeaponEquipment warns only about a
// saved weapon that is missing from the stats. GetMeleeEquipData must therefore test for -1
// itself.
bool GameDataMgr::HasMeleeEquipRow() const {
    return m_iEquippedMeleeId == -1 || m_oEquipAttackDataTable->HasEquip(m_iEquippedMeleeId);
}

const GameDataMgr::EquipData* GameDataMgr::GetMeleeEquipData() const {
    // A saved weapon without a stats row fights bare-handed rather than with no damage at all.
    const bool bareHanded = m_iEquippedMeleeId == -1 || !HasMeleeEquipRow();
    return m_oEquipAttackDataTable->FindEquipByID(bareHanded ? BARE_HAND_EQUIP_ID : m_iEquippedMeleeId);
}

const GameDataMgr::EquipData* GameDataMgr::GetRangedEquipData() const {
    return m_iEquippedRangedId == -1 ? nullptr : m_oEquipAttackDataTable->FindEquipByID(m_iEquippedRangedId);
}

const GameDataMgr::EquipData* GameDataMgr::GetEquipBulletData() const {
    return m_iEquippedBulletsId == -1 ? nullptr
                                      : m_oEquipAttackDataTable->FindEquipByID(m_iEquippedBulletsId);
}

// The array starts out as null pointers, so an empty slot stays null and the other pieces keep
// their slot positions.
std::array<const GameDataMgr::EquipData*, 3> GameDataMgr::GetArmorsEquipData() const {
    std::array<const EquipData*, 3> rows{};
    for (int slot = 0; slot < 3; ++slot)
        if (m_arrEquippedArmorsId[slot] != -1)
            rows[slot] = m_oEquipAttackDataTable->FindEquipByID(m_arrEquippedArmorsId[slot]);
    return rows;
}

std::array<const GameDataMgr::EquipData*, 3> GameDataMgr::GetPropEquipData() const {
    std::array<const EquipData*, 3> rows{};
    for (int slot = 0; slot < 3; ++slot)
        if (m_arrEquippedPropsId[slot] != -1)
            rows[slot] = m_oEquipAttackDataTable->FindEquipByID(m_arrEquippedPropsId[slot]);
    return rows;
}

// Gives the catalogue rows in the order melee, gun, bullets, the same order SaveSelectedWeapon
// expects in its first argument. An empty slot is -1, and integer division drops the fraction, so
// -1 / 10 is 0.
std::array<int, 3> GameDataMgr::GetSelectedWeaponIndex() const {
    // An empty slot looks up table id 0, which no row has.
    return {m_oEquipInfoDataTable->FindEquipmentIndex(m_iEquippedMeleeId / 10),
            m_oEquipInfoDataTable->FindEquipmentIndex(m_iEquippedRangedId / 10),
            m_oEquipInfoDataTable->FindEquipmentIndex(m_iEquippedBulletsId / 10)};
}

std::array<int, 3> GameDataMgr::GetSelectedArmorsIndex() const {
    std::array<int, 3> rows{};
    for (int slot = 0; slot < 3; ++slot)
        rows[slot] = m_oEquipInfoDataTable->FindEquipmentIndex(m_arrEquippedArmorsId[slot] / 10);
    return rows;
}

std::array<int, 3> GameDataMgr::GetSelectedItemsIndex() const {
    std::array<int, 3> rows{};
    for (int slot = 0; slot < 3; ++slot)
        rows[slot] = m_oEquipInfoDataTable->FindEquipmentIndex(m_arrEquippedPropsId[slot] / 10);
    return rows;
}

// The bounds are table ids, both included, and cover the same bullets as IsMatchOfGunAndBullet. A
// new bullet has to be added in both places. An index without a row is not a bullet.
bool GameDataMgr::IsBullet(int equipIndex) const {
    const EquipInfo* row = m_oEquipInfoDataTable->Item(equipIndex);
    return row && row->m_iID >= 301 && row->m_iID <= 305;
}

bool GameDataMgr::IsProp(int equipIndex) const {
    const EquipInfo* row = m_oEquipInfoDataTable->Item(equipIndex);
    return row && row->m_iID >= 501 && row->m_iID <= 521;
}

// A counted item is unlocked even with none in stock. A levelled one must be owned, and level 0
// already counts as owned; only -1 is locked.
bool GameDataMgr::IsUnlockEquip(int index) const {
    const EquipInfo* row = m_oEquipInfoDataTable->Item(index);
    if (!row) return false;
    if (!IsLevelled(*row)) return true;
    const int* level = FindEquipItemValue(row->m_iID);
    return level && *level != -1;
}

// The result -1 stands for three cases: no such row, a counted item, and a levelled item that is
// not owned. Callers that need to tell them apart must ask separately.
int GameDataMgr::GetEquipLevel(int index) const {
    const EquipInfo* row = m_oEquipInfoDataTable->Item(index);
    if (!row || !IsLevelled(*row)) return -1;
    const int* level = FindEquipItemValue(row->m_iID);
    return level ? *level : -1;
}

// Here -1 means that the index has no row or the item is levelled, while 0 is a real answer: a
// counted item with none left.
int GameDataMgr::GetEquipItemCount(int index) const {
    const EquipInfo* row = m_oEquipInfoDataTable->Item(index);
    if (!row || IsLevelled(*row)) return -1;
    const int* count = FindEquipItemValue(row->m_iID);
    return count ? *count : 0;
}

// Counted items are excluded first; their maximum level is 0, so an empty stock would otherwise
// compare as maxed.
bool GameDataMgr::IsMaxLevelOfEquip(int index) const {
    const EquipInfo* row = m_oEquipInfoDataTable->Item(index);
    if (!row || !IsLevelled(*row)) return false;
    const int* level = FindEquipItemValue(row->m_iID);
    return level && *level == row->m_iMaxLevel;
}

// Unowned items are at -1, so passing 0 counts each levelled item the player owns, and passing 3
// those at level 3 or above.
int GameDataMgr::GetLevelMoreThanNStarsEquipCount(int nstars) const {
    int count = 0;
    for (int i = 0; i < m_oEquipInfoDataTable->GetCount(); ++i) {
        const EquipInfo& row = *m_oEquipInfoDataTable->Item(i);
        const int* level = FindEquipItemValue(row.m_iID);
        if (IsLevelled(row) && level && *level >= nstars) ++count;
    }
    return count;
}

// Compares table ids, so a gun saved as 2011 still matches 201 after an upgrade. An empty slot
// turns into 0 here, which means equipId must be the id of a real row: 0 would match as soon as
// one slot is empty.
bool GameDataMgr::IsEquipped(int equipId) const {
    for (int id : m_arrEquippedArmorsId)
        if (id / 10 == equipId) return true;
    for (int id : m_arrEquippedPropsId)
        if (id / 10 == equipId) return true;
    return m_iEquippedBulletsId / 10 == equipId || m_iEquippedMeleeId / 10 == equipId ||
           m_iEquippedRangedId / 10 == equipId;
}

bool GameDataMgr::IsEquippedByIndex(int equipIndex) const {
    const EquipInfo* row = m_oEquipInfoDataTable->Item(equipIndex);
    return row && IsEquipped(row->m_iID);
}

// Both arguments are table ids without the level digit. Guns 201 to 204 and 205 to 208 each accept
// two kinds of bullets, gun 209 just one, and any other weapon id matches nothing.
bool GameDataMgr::IsMatchOfGunAndBullet(int weaponId, int bulletId) {
    if (weaponId >= 201 && weaponId <= 204) return bulletId == 301 || bulletId == 302;
    if (weaponId >= 205 && weaponId <= 208) return bulletId == 303 || bulletId == 304;
    if (weaponId == 209) return bulletId == 305;
    return false;
}

// The answer has to be a bullet that IsMatchOfGunAndBullet accepts for the same gun, so the ranges
// must change together. An id that is not a listed gun gives 0.
int GameDataMgr::GetDefaultBulletIdOfGun(int weaponId) {
    if (weaponId >= 201 && weaponId <= 204) return 301;
    if (weaponId >= 205 && weaponId <= 208) return 303;
    if (weaponId == 209) return 305;
    return 0;
}

// m_arrSelectedProp is a copy derived from the saved slots, so UpdateSelectedWeaponEquipment must
// have run since they last changed.
EuProp GameDataMgr::GetCurSlotPropId(int slotIndex) const {
    if (slotIndex < 0 || slotIndex > 2) {
        engine::Log::Error("invalid prop slot " + std::to_string(slotIndex));
        return EuProp::eu_null;
    }
    return m_arrSelectedProp[slotIndex];
}

int GameDataMgr::GetBulletsCount(EuBullet euBullet) const {
    const int* count = FindEquipItemValue(static_cast<int>(euBullet));
    return count ? *count : 0;
}

// Sets the preference without starting a background save, which SetPropCount does. A bullet the
// catalogue lacks is ignored.
void GameDataMgr::SetBulletsCount(EuBullet euBullet, int count) {
    const int id = static_cast<int>(euBullet);
    if (int* value = FindEquipItemValue(id)) {
        *value = count;
        Prefs::SetInt(CombineEquipItemKey(id), count);
    }
}

// Answers -1 for a prop without an entry, where GetBulletsCount answers 0, so a test for "none"
// has to be <= 0.
int GameDataMgr::GetPropCount(EuProp euProp) const {
    const int* count = FindEquipItemValue(static_cast<int>(euProp));
    return count ? *count : -1;
}

void GameDataMgr::SetPropCount(EuProp euProp, int value) {
    const int id = static_cast<int>(euProp);
    if (int* count = FindEquipItemValue(id)) {
        *count = value;
        Prefs::SetInt(CombineEquipItemKey(id), value);
        Prefs::SaveInBackground();
    }
}

// Takes one prop from the slot and returns what was used. The slot keeps its prop when the count
// reaches 0, and later calls then return eu_null until more are added.
EuProp GameDataMgr::UseProp(int slotIndex) {
    if (slotIndex < 0 || slotIndex > 2) return EuProp::eu_null;
    const EuProp prop = m_arrSelectedProp[slotIndex];
    const int count = GetPropCount(prop);
    // Covers a prop that has run out (0) as well as one without an entry (-1), so the count cannot
    // be lowered below 0 here.
    if (count <= 0) return EuProp::eu_null;
    SetPropCount(prop, count - 1);
    return prop;
}

// The count is in packs, not pieces: picking up 2 of an item with m_iCountPerBuy 30 adds 60. Both
// steps saturate, so a huge stock stops at the integer limit instead of wrapping to a negative
// count.
void GameDataMgr::AddPickEquipCount(int equipId, int count) {
    int* value = FindEquipItemValue(equipId);
    const EquipInfo* row = m_oEquipInfoDataTable->FindEquipInfo(equipId);
    if (!value || !row) return;
    *value = AddSaturating(*value, MulSaturating(count, row->m_iCountPerBuy));
    Prefs::SetInt(CombineEquipItemKey(equipId), *value);
}

// Adds to a level or a count without charging for it; payment is left to
// IsBuyOrUpgradeEquipComplete. An unowned levelled item is at -1, so a delta of 1 buys it at level
// 0.
void GameDataMgr::BuyOrUpgradeEquip(int id, int buyUpgradeDelta) {
    int* value = FindEquipItemValue(id);
    if (!value) {
        engine::Log::Error("no equipment item " + std::to_string(id));
        return;
    }
    *value = AddSaturating(*value, buyUpgradeDelta);
    // A levelled item stops at its maximum: a higher level has no stats row.
    const EquipInfo* row = m_oEquipInfoDataTable->FindEquipInfo(id);
    // With a maximum of 5, an item at level 4 raised by 3 reaches 7 and is set back to 5.
    if (row && IsLevelled(*row) && *value > row->m_iMaxLevel) *value = row->m_iMaxLevel;
    Prefs::SetInt(CombineEquipItemKey(id), *value);
}

// Pays for an item and hands it over. Each reason to refuse is checked before the money is
// touched, so false means that nothing was spent or changed. A unit of 1 pays in dollars, any
// other value in gold bars, and count is the full price.
bool GameDataMgr::IsBuyOrUpgradeEquipComplete(int unit, int count, int buyUpgradeDelta, int equipIndex) {
    const EquipInfo* row = m_oEquipInfoDataTable->Item(equipIndex);
    if (!row) return false;
    if (IsLevelled(*row)) {
        const int* level = FindEquipItemValue(row->m_iID);
        // Without this a maxed item would still be charged, since BuyOrUpgradeEquip would just
        // hold the level at its maximum.
        if (level && *level >= row->m_iMaxLevel) return false;
    }
    if (unit == 1) {
        if (m_iDollar < count) return false;
        SetDollar(m_iDollar - count);
    } else {
        if (m_iGoldBar < count) return false;
        SetGoldBar(m_iGoldBar - count);
    }
    BuyOrUpgradeEquip(row->m_iID, buyUpgradeDelta);
    // One save after both the money and the item have been set.
    Prefs::SaveInBackground();
    return true;
}

// Takes catalogue row indexes, with -1 for an empty slot, and rewrites all nine loadout slots.
// Because the ids are built from the levels owned now, a gun saved as 2011 and since upgraded to
// level 3 is stored as 2013.
void GameDataMgr::SaveSelectedWeapon(const std::array<int, 3>& arrWeaponIndex,
                                     const std::array<int, 3>& arrArmorsIndex,
                                     const std::array<int, 3>& arrItemsIndex) {
    auto equipIdOf = [this](int index) { return index == -1 ? -1 : GetWeaponEquipIdInDataTable(index); };
    m_iEquippedMeleeId = equipIdOf(arrWeaponIndex[0]);
    m_iEquippedRangedId = equipIdOf(arrWeaponIndex[1]);
    m_iEquippedBulletsId = equipIdOf(arrWeaponIndex[2]);
    Prefs::SetInt(EQUIPPED_MELEE_ID, m_iEquippedMeleeId);
    Prefs::SetInt(EQUIPPED_RANGED_ID, m_iEquippedRangedId);
    Prefs::SetInt(EQUIPPED_BULLETS, m_iEquippedBulletsId);
    for (int slot = 0; slot < 3; ++slot) {
        m_arrEquippedArmorsId[slot] = equipIdOf(arrArmorsIndex[slot]);
        Prefs::SetInt(SlotKey(EQUIPPED_ARMORS, slot), m_arrEquippedArmorsId[slot]);
        m_arrEquippedPropsId[slot] = equipIdOf(arrItemsIndex[slot]);
        Prefs::SetInt(SlotKey(EQUIPPED_PROPS, slot), m_arrEquippedPropsId[slot]);
    }
    Prefs::SaveInBackground();
    // Has to come after the slot fields are set, since the weapon and prop enums are worked out
    // from them.
    UpdateSelectedWeaponEquipment();
}

void GameDataMgr::UpdateSelectedWeaponEquipment() {
    // An empty melee slot gives 0, bare hands; so does a weapon without a stats row.
    if (!HasMeleeEquipRow())
        engine::Log::Warning("no stats row for the melee weapon " + std::to_string(m_iEquippedMeleeId) +
                             ": bare hands");
    // The enum values are the table ids, so dropping the level digit is the whole conversion: 2013
    // becomes the weapon with value 201.
    m_euSelectedMeleeWeapon = HasMeleeEquipRow() ? static_cast<EuWeaponType>(m_iEquippedMeleeId / 10)
                                                 : EuWeaponType::eu_bare_handed;
    // An empty gun slot is tested on its own because -1 / 10 would give 0, the value that means
    // bare hands.
    m_euSelectedRangedWeapon = m_iEquippedRangedId == -1
                                   ? EuWeaponType::eu_null
                                   : static_cast<EuWeaponType>(m_iEquippedRangedId / 10);
    for (int slot = 0; slot < 3; ++slot)
        m_arrSelectedProp[slot] = m_arrEquippedPropsId[slot] == -1
                                      ? EuProp::eu_null
                                      : static_cast<EuProp>(m_arrEquippedPropsId[slot] / 10);
}
