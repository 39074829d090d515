// The text tables: the same bytes read as every table, then the lookups and sums the game makes.
#include <climits>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/core/Resources.h"
#include "foundation/common/CommonData.h"
#include "foundation/stores/PlayerData_QDX.h"
#include "foundation/tables/DiceGameDataTable.h"
#include "foundation/tables/EnemyDataTable.h"
#include "foundation/tables/EquipDataTable.h"
#include "foundation/tables/EquipInfoTable.h"
#include "foundation/tables/LevelInfoDataTable.h"
#include "foundation/tables/PlayerDataTable.h"
#include "foundation/tables/SkillDataTable.h"
#include "foundation/tables/SkillInfoTable.h"

using namespace QDX_DATA_TABLE;

// Copies one input into a text file for each table name, makes that scratch folder the resource
// root, and only then constructs the tables. The loops take ids and level caps from the rows the
// input produced, so lookups meet existing ids as well as odd numbers, and fixed levels add the
// edges. Results are ignored: what counts is that the calls return.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto root = fuzz::Scratch() / "tables";
    const auto folder = root / std::filesystem::path(CommonData::DATA_TABLE_FILENAME);
    for (const char* name :
         {DiceGameDataTable::TABLE_NAME, EnemyDataTable::TABLE_NAME, EquipDataTable::TABLE_NAME,
          EquipInfoTable::TABLE_NAME, LevelInfoDataTable::TABLE_NAME, PlayerDataTable::TABLE_NAME,
          SkillDataTable::TABLE_NAME, SkillInfoTable::TABLE_NAME})
        fuzz::WriteFile(folder / (std::string(name) + ".txt"), fuzz::Bytes(data, size));
    engine::Resources::SetRoot(root);

    DiceGameDataTable dice;
    dice.GetLevelData(true);
    dice.GetLevelData(false);
    EnemyDataTable enemies;
    // The id comes from the row itself, so two rows with the same id make the search run twice for
    // that id.
    for (int i = 0; i < enemies.GetCount(); ++i) enemies.GetEnemyDataByID(enemies.Item(i)->m_iID);
    EquipDataTable equip;
    EquipInfoTable infos;
    for (int i = 0; i < infos.GetCount(); ++i) {
        const EquipInfo* info = infos.Item(i);
        // For a row whose m_iMaxLevel is 5 the calls use -1, 0, 1, 5 and INT_MAX. The cap is input
        // too, so it may be negative or equal one of the fixed levels.
        for (int level : {-1, 0, 1, info->m_iMaxLevel, INT_MAX}) {
            info->GetUpgradeCost(level);
            equip.GetEquipData(info->m_iID, level);
        }
        infos.FindEquipmentIndex(info->m_iID);
    }
    LevelInfoDataTable levels;
    for (int i = 0; i < levels.GetCount(); ++i) levels.Item(i);
    PlayerDataTable players;
    for (int level : {0, 1, 30, INT_MAX}) players.FindDataByLevelID(level);
    SkillInfoTable skillInfos;
    for (int i = 0; i < skillInfos.GetSkillCount(); ++i)
        skillInfos.GetSkillIndexByID(skillInfos.Item(i)->m_iSkillID);
    SkillDataTable skills(nullptr);
    for (int i = 0; i < skills.GetCount(); ++i) {
        const auto* item = skills.Item(i);
        PlayerData_QDX player;
        for (int level : {1, 30, INT_MAX}) {
            item->GetSkillBuff(level);
            skills.DealSkill(item->m_iSkillID, level, player);
        }
        if (equip.GetCount() > 0) {
            // The skill id is replaced in a copy, so the equip table's own row stays as it was for
            // the next skill. The count check keeps Item(0) from being asked of an empty table.
            EquipDataTable::EquipData copy = *equip.Item(0);
            copy.m_iSkillID = item->m_iSkillID;
            skills.FullStarSkillEnhance(copy);
        }
    }
    return 0;
}
