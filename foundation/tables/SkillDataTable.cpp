/*
 * Loads the skill table and applies skill effects to player stats and to equipment.
 * EnhancePlayerDataBySkill walks the player skills, takes each one's level from the game data and
 * passes it to DealSkill, which either changes a buff by a percentage or hands over to the
 * stat-code rules. Equipment goes through WeaponSkillEnhance or ArmorsSkillEnhance, which copy the
 * row and let FullStarSkillEnhance change the copy. Both sides share ChangeOf and ByStatCode, so
 * the meaning of the second and third parameters is kept in one place. Skill levels are looked up
 * by row position, not by skill id.
 */
#include "foundation/tables/SkillDataTable.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/stores/PlayerData_QDX.h"
#include "foundation/tables/TablePath.h"
#include "foundation/tables/TextTable.h"

namespace QDX_DATA_TABLE {

namespace {

// Both ranges include their ends. The player range bounds the loop in EnhancePlayerDataBySkill as
// well as the checks in DealSkill and GetSkillBuff, so widening it affects all three.
constexpr int FIRST_PLAYER_SKILL = 201;
constexpr int LAST_PLAYER_SKILL = 230;
constexpr int FIRST_FULL_STAR_SKILL = 101;
constexpr int LAST_FULL_STAR_SKILL = 111;
// Parameters are small amounts and percentages; the bound keeps parameter x level inside an int.
constexpr float MOST_PARAMETER = 1000000.0f;

// The parameters were checked when the table was read; an empty one counts as 0.
float Number(const std::string& text) {
    // The result of ParseFloat is not tested, so the starting 0 is what an empty parameter relies
    // on.
    float value = 0;
    engine::Mathf::ParseFloat(text, value);
    return value;
}

// The skills screen reads the parameters as whole numbers.
int WholeNumber(const std::string& text) {
    int value = 0;
    if (engine::Mathf::ParseInt(text, value)) return value;
    // Text such as "2.5" is no integer, so it is read as a real and cut to 2. The bound is tested
    // before the cast because converting a float that does not fit an int is undefined.
    const float real = Number(text);
    return std::fabs(real) <= MOST_PARAMETER ? static_cast<int>(real) : 0;
}

// parameter x level as shown, without int overflow.
std::string Times(int amount, int skillLevel) {
    return std::to_string(static_cast<long long>(amount) * skillLevel);
}

// Calls apply with the stat code "1" to "9" as a number; any other text names no stat.
template <typename Apply>
void ByStatCode(const std::string& code, Apply apply) {
    // The length test comes first, so an empty code is never indexed and "10" is not taken for
    // code 1.
    if (code.size() != 1 || code[0] < '1' || code[0] > '9') return;
    apply(code[0] - '0');
}

}  // namespace

// Decides how the first parameter is read: a percentage per level for these ids, a stat code for
// the other player skills. DealSkill and GetSkillBuff both depend on it, so the effect and the
// text shown stay in step.
bool SkillDataTable::IsPercentSkill(int skillId) {
    return (skillId >= 206 && skillId <= 216) || (skillId >= 221 && skillId <= 224) || skillId == 228;
}

SkillDataTable::SkillDataTable(GameDataMgr* oGameData) : oGameData(oGameData) {
    TextTable::Read(TABLE_NAME, [this](const TextTable::Row& row) {
        SkillItemData r;
        if (!(row.Need(5) && row.Int(0, r.m_iSkillID) && row.Int(1, r.m_iTagNumber))) return false;
        // The parameters are checked as numbers but kept as text, because the first may be a stat
        // code that is compared as a character and an empty one has to stay recognisable. Empty
        // cells skip the check and are accepted.
        for (int i = 2; i <= 4; ++i) {
            float value = 0;
            if (row.IsEmpty(i)) continue;
            if (!row.Float(i, value)) return false;
            if (std::fabs(value) > MOST_PARAMETER) return row.Fail(i, row.Text(i) + " is out of range");
        }
        r.m_strParameter1 = row.Text(2);
        r.m_strParameter2 = row.Text(3);
        r.m_strParameter3 = row.Text(4);
        _listItemData.push_back(std::move(r));
        return true;
    });
}

const SkillDataTable::SkillItemData* SkillDataTable::Item(int index) const {
    if (index < 0 || index >= GetCount()) return nullptr;
    return &_listItemData[index];
}

const SkillDataTable::SkillItemData* SkillDataTable::FindSkillData(int skillId) const {
    for (const auto& row : _listItemData)
        if (row.m_iSkillID == skillId) return &row;
    return nullptr;
}

namespace {

void LogInvalidSkill(int skillId, std::string_view from) {
    engine::Log::Error("INVALID SKILL ID" + std::to_string(skillId) + " in " +
                       TablePath(SkillDataTable::TABLE_NAME) +
                       (from.empty() ? std::string() : ", named by " + std::string(from)));
}

}  // namespace

// The position returned is what GetSkillLevel is asked with, so the order of the table's rows
// matters to the levels found.
int SkillDataTable::GetSkillIndexByID(int skillId, std::string_view from) const {
    for (int i = 0; i < GetCount(); ++i)
        if (_listItemData[i].m_iSkillID == skillId) return i;
    LogInvalidSkill(skillId, from);
    return -1;
}

const SkillDataTable::SkillItemData* SkillDataTable::GetSkillDataItemByID(int skillId,
                                                                          std::string_view from) const {
    if (const SkillItemData* row = FindSkillData(skillId)) return row;
    LogInvalidSkill(skillId, from);
    return nullptr;
}

// The data is changed in place and nothing marks it as enhanced, so a second call on the same
// object applies the skills again on top of the first.
void SkillDataTable::EnhancePlayerDataBySkill(PlayerData_QDX& oData) const {
    if (!oGameData) return;
    // Ascending order matters: some rules multiply and others add.
    for (int id = FIRST_PLAYER_SKILL; id <= LAST_PLAYER_SKILL; ++id) {
        int index = GetSkillIndexByID(id);
        int level = oGameData->GetSkillLevel(index, TablePath(TABLE_NAME));
        if (level > 0) DealSkill(id, level, oData);
    }
}

void SkillDataTable::DealSkill(int skillId, int skillLevel, PlayerData_QDX& oData) const {
    const SkillItemData* item = FindSkillData(skillId);
    if (!item) return;
    if (skillId < FIRST_PLAYER_SKILL || skillId > LAST_PLAYER_SKILL) {
        engine::Log::Info("not deal id");
        return;
    }
    if (!IsPercentSkill(skillId)) {
        SkillEnhanceOfPlayerData(skillId, skillLevel, *item, oData);
        return;
    }
    // A parameter of 5 at level 3 gives 0.15.
    const float percent = Number(item->m_strParameter1) * static_cast<float>(skillLevel) / 100.0f;
    switch (skillId) {
        case 206:
        case 216:
            // The reward and experience buffs are sums of fractions: two skills of 0.10 each add
            // 0.20. The buffs further down are factors, where the same two skills multiply to
            // 1.21.
            oData.m_fKillNPCRewardBuff += percent;
            break;
        case 221:
        case 228:
            oData.m_fKillNPCEXPBuff += percent;
            break;
        case 207:
        case 222:
            oData.m_fHonorBuff *= 1.0f + percent;
            break;
        case 208:
        case 223:
            oData.m_fGrenadeDamage *= 1.0f + percent;
            oData.m_fMolotovDamage *= 1.0f + percent;
            break;
        case 209:
        case 224:
            oData.m_fHeal *= 1.0f + percent;
            break;
        case 210:
            oData.m_fMoveSpeedBuffOfNormalRun *= 1.0f + percent;
            break;
        case 211:
            oData.m_fLevelTimeBuff *= 1.0f + percent;
            break;
        case 212:
            oData.m_fOrganTimeBuff *= 1.0f + percent;
            break;
        case 213:
            oData.m_fPropCDTimeBuff *= 1.0f - percent;
            // Cool-down and attack intervals shrink: 0.2 leaves 0.8 of the time. A percent of 1
            // would bring the interval to zero, and more would make it negative, so the table's
            // values have to stay below that at the highest level.
            break;
        case 214:
            oData.m_fMeleeAttackInternal *= 1.0f - percent;
            break;
        case 215:
            oData.m_fRangedAttackInternal *= 1.0f - percent;
            break;
        // Every id that IsPercentSkill accepts has a case above. An id added there needs a case
        // here too, or it would change nothing and log nothing.
        default:
            break;
    }
}

namespace {

struct StatChange {
    float a = 0;  // added per level
    float b = 1;  // factor per level
    // The amount is added before the factor applies, so the factor raises the added part as well.
    // With a = 10 and b = 1.2, a value of 100 becomes 132, not 130.
    void operator()(float& value) const { value = b * (value + a); }
};

StatChange ChangeOf(const SkillDataTable::SkillItemData& item, int skillLevel) {
    StatChange change;
    const float level = static_cast<float>(skillLevel);
    // Both parameters are per level: amount 5 and percent 10 at level 2 give a = 10 and b = 1.2.
    // An empty parameter leaves its default, which changes nothing.
    if (!item.m_strParameter2.empty()) change.a = Number(item.m_strParameter2) * level;
    if (!item.m_strParameter3.empty()) change.b = 1.0f + Number(item.m_strParameter3) * level / 100.0f;
    return change;
}

}  // namespace

void SkillDataTable::SkillEnhanceOfPlayerData(int /*skillID*/, int skillLevel, const SkillItemData& Item,
                                              PlayerData_QDX& oData) const {
    // The change is worked out once and applied to every field of the stat, so the minimum and
    // maximum damage, or the melee and ranged values, move by the same rule.
    const StatChange change = ChangeOf(Item, skillLevel);
    ByStatCode(Item.m_strParameter1, [&](int code) {
        switch (code) {
            case 1:
                change(oData.m_fMinMeleeDamage);
                change(oData.m_fMaxMeleeDamage);
                break;
            case 2:
                change(oData.m_fMinRangedDamage);
                change(oData.m_fMaxRangedDamage);
                break;
            case 3:
                change(oData.m_fHP);
                break;
            case 4:
                change(oData.m_fMeleeDefense);
                change(oData.m_fRangedDefense);
                break;
            case 5:
                change(oData.m_fMeleeHitRate);
                change(oData.m_fRangedHitRate);
                break;
            case 6:
                change(oData.m_fMeleeAvoidRate);
                change(oData.m_fRangedAvoidRate);
                break;
            case 7:
                change(oData.m_fMeleeCriticalRate);
                change(oData.m_fRangedCriticalRate);
                break;
            case 8:
                change(oData.m_fMeleeCriticalDamage);
                change(oData.m_fRangedCriticalDamage);
                break;
            case 9:
                change(oData.m_fSunder);
                break;
        }
    });
}

EquipDataTable::EquipData& SkillDataTable::SkillEnhanceOfEquipFullStar(
    int /*skillID*/, int skillLevel, const SkillItemData& Item, EquipDataTable::EquipData& oData) const {
    const StatChange change = ChangeOf(Item, skillLevel);
    ByStatCode(Item.m_strParameter1, [&](int code) {
        switch (code) {
            // Equipment has a single damage range, so the melee code 1 and the ranged code 2 both
            // land on it. The other codes likewise change one field where the player data has a
            // melee and a ranged one.
            case 1:
            case 2:
                change(oData.m_fMinATK);
                change(oData.m_fMaxATK);
                break;
            case 3:
                change(oData.m_fHP);
                break;
            case 4:
                change(oData.m_fDefense);
                break;
            case 5:
                change(oData.m_fExtraHitPercent);
                break;
            case 6:
                change(oData.m_fExtraAvoidPercent);
                break;
            case 7:
                change(oData.m_fExtraCriticalPercent);
                break;
            case 8:
                change(oData.m_fExtraCriticalDamage);
                break;
            case 9:
                change(oData.m_fSunder);
                break;
        }
    });
    // This is the caller's own object, already changed, not a copy.
    return oData;
}

void SkillDataTable::FullStarSkillEnhance(EquipDataTable::EquipData& oEquip) const {
    const int id = oEquip.m_iSkillID;
    const SkillItemData* item = FindSkillData(id);
    // Equipment whose skill has no row or lies outside the full-star range is left as it is,
    // without a message.
    if (!item || id < FIRST_FULL_STAR_SKILL || id > LAST_FULL_STAR_SKILL) return;
    // The row was found above, so GetSkillIndexByID cannot miss here. Without game data the level
    // counts as 0 and the skill stays without effect.
    const int level = oGameData ? oGameData->GetSkillLevel(GetSkillIndexByID(id), TablePath(TABLE_NAME)) : 0;
    if (level > 0) {
        SkillEnhanceOfEquipFullStar(id, level, *item, oEquip);
    } else {
        engine::Log::Info("SKILL IS UNLOCK");
    }
}

std::unique_ptr<EquipDataTable::EquipData> SkillDataTable::WeaponSkillEnhance(
    EuWeaponType /*weaponType*/, const EquipDataTable::EquipData* oEquip) const {
    // The weapon type plays no part; weapons and armour follow the same full-star rule.
    return ArmorsSkillEnhance(oEquip);
}

std::unique_ptr<EquipDataTable::EquipData> SkillDataTable::ArmorsSkillEnhance(
    const EquipDataTable::EquipData* oEquip) const {
    if (!oEquip) return nullptr;
    // The change goes to a copy because the table row is shared: altering it would enhance the
    // item again on each call. The caller owns the result, and a null input gives null.
    auto copy = std::make_unique<EquipDataTable::EquipData>(*oEquip);
    FullStarSkillEnhance(*copy);
    return copy;
}

std::string SkillDataTable::SkillItemData::GetSkillBuff(int skillLevel) const {
    if (m_iSkillID < FIRST_PLAYER_SKILL || m_iSkillID > LAST_PLAYER_SKILL) {
        engine::Log::Error("not deal id " + std::to_string(m_iSkillID) + " in " + TablePath(TABLE_NAME) +
                           "; its buff shows no text");
        return {};
    }
    // The parameter is made whole before it is multiplied: "10" at level 2 shows "20%".
    if (IsPercentSkill(m_iSkillID)) return Times(WholeNumber(m_strParameter1), skillLevel) + "%";
    const int amount = WholeNumber(m_strParameter2);
    const int percent = WholeNumber(m_strParameter3);
    // A fixed amount wins over a percentage, so a skill with both shows only the amount: 5 and 10
    // at level 3 give "15". A parameter cut to 0, such as "0.5", counts as absent here.
    if (amount != 0) return Times(amount, skillLevel);
    if (percent != 0) return Times(percent, skillLevel) + "%";
    engine::Log::Error("error deal type " + std::to_string(m_iSkillID) + " in " + TablePath(TABLE_NAME) +
                       "; its buff shows no text");
    return {};
}

}  // namespace QDX_DATA_TABLE
