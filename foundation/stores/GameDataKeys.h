/*
 * Pairs the text under which a piece of progress is saved with the range a reader may get back, so
 * the bounds travel with the key instead of being repeated by its callers. GameDataMgr inherits
 * the struct and uses the constants unqualified: its load steps call Read with a fallback, and its
 * setters pass the constant as the key to write. Keys for text, and those whose range comes from a
 * catalogue, are plain string views without bounds. Some entries are only prefixes, completed with
 * a slot, row or level number.
 */
#pragma once
// The preference keys and fixed figures of the player's store, apart from the store itself so that
// a caller that only names a key does not pull in the store and its tables.
#include <climits>
#include <cstdint>
#include <string_view>

#include "foundation/stores/StoredValue.h"

struct GameDataKeys {
    // A tick count needs 64 bits: one 1200-second refill is 12,000,000,000 ticks, beyond INT_MAX.
    static constexpr int64_t TICKS_PER_SECOND = 10000000;  // 100-ns clock ticks
    // Doubles as the upper bound of SURVIVE_LEFT_TIMES, so it must stay declared above that key.
    static constexpr int SurviveModeTotalTimes = 3;
    static constexpr int RecovertyDurationTime = 1200;  // seconds to refill one survival try
    // Story level ids run from 1 to 30 and array indexes from 0 to 29. This sizes the per-level
    // arrays in GameDataMgr and bounds UNLOCK_LEVEL_ID, so a change here moves both.
    static constexpr int MAX_LEVEL_ITEM = 30;

    // ---- preference keys, each number with the range the game can use (see StoredValue) ----
    static constexpr StoredInt CURRENCY_DOLLAR = {"dollar", 0, INT_MAX};
    static constexpr StoredInt CURRENCY_GOLDBAR = {"goldBar", 0, INT_MAX};
    // The floor is 1 because level lookups need a row; SetPlayerLevel takes its cap from max here,
    // so the cap follows this number.
    static constexpr StoredInt PLAYER_LEVEL = {"playerLevel", 1, 50};
    static constexpr StoredInt PLAYER_EXP = {"playerExp", 0, INT_MAX};
    static constexpr StoredInt PLAYER_HONOR = {"playerHonor", 0, INT_MAX};
    // 0 stands for no story level won yet, so the range holds 31 values for 30 levels.
    static constexpr StoredInt UNLOCK_LEVEL_ID = {"UNLOCK_LEVEL_ID", 0, MAX_LEVEL_ITEM};
    static constexpr StoredFloat SOUND = {"sound", 0.0f, 1.0f};
    static constexpr StoredFloat MUSIC = {"music", 0.0f, 1.0f};
    static constexpr StoredInt NOTIFICATION = {"notification", 0, 1};
    static constexpr StoredInt SHOW_RATE_FLAG = {"showRateFlag", 0, 1};
    static constexpr StoredInt MOREGAME_HINT = {"moregameHint", 0, 1};
    static constexpr StoredInt TUTORIAL_COMPLETE_FLAG = {"tutorialCompleteFlag", 0, 1};
    static constexpr StoredInt DOLLAR_RAFFLE_LUCKY_VALUE = {"dollarRaffleLuckyValue", 0, INT_MAX};
    static constexpr StoredInt DIAMOND_RAFFLE_LUCKY_VALUE = {"diamondRaffleLuckyValue", 0, INT_MAX};
    static constexpr StoredInt FREE_RAFFLE_TIMES_USE_DOLLAR = {"freeRaffleTimesUseDollar", 0, 1};
    static constexpr std::string_view LAST_FREE_RAFFLE_TIME_USE_DOLLAR = "lastFreeRaffleTimeUseDollar";
    static constexpr StoredInt SIGNIN_TIMES = {"signinTimes", 0, 31};
    static constexpr StoredInt TODAY_SIGN_FLAG = {"todaySignFlag", 0, 1};
    static constexpr std::string_view LAST_SIGN_TIME = "lastSignTime";
    // One text value holding "id,seconds," entries end to end; Init splits it at the commas, so
    // ids and times alternate.
    static constexpr std::string_view SIGNIN_EQUIP_TIME = "signinEquipTime";
    static constexpr StoredInt SURVIVE_LEFT_TIMES = {"surviveLeftTimes", 0, SurviveModeTotalTimes};
    static constexpr std::string_view SURVIVE_RECOVERY_TIMES_BEGIN_TIME = "surviveRecoveryTimesBeginTime";
    static constexpr StoredInt SURVIVE_MODE_HIGH_SCORE = {"SurviveModeHighScore", 0, INT_MAX};
    static constexpr StoredInt SURVIVE_MODE_SUCCESS_TIMES = {"SurviveModeSuccessTimes", 0, INT_MAX};
    // The range starts at -1, the mark of an empty slot; a floor of 0 would turn an empty slot
    // into id 0 on reading.
    static constexpr StoredInt EQUIPPED_MELEE_ID = {"equippedMeleeId", -1, INT_MAX};
    static constexpr StoredInt EQUIPPED_RANGED_ID = {"equippedRangedId", -1, INT_MAX};
    static constexpr StoredInt EQUIPPED_BULLETS = {"equippedBullets", -1, INT_MAX};
    static constexpr StoredInt EQUIPPED_ARMORS = {"EquippedArmors_", -1, INT_MAX};  // + slot 0 to 2
    static constexpr StoredInt EQUIPPED_PROPS = {"EquippedProps_", -1, INT_MAX};    // + slot 0 to 2
    // These two take their ranges from the catalogue rows.
    static constexpr std::string_view EQUIP_ITEM_LEVEL = "EquipItemLevel";           // + table id
    static constexpr std::string_view SKILL_KEY = "skillkey_";                       // + skill row index
    static constexpr StoredInt LEVEL_FIRST_ENTER = {"levelFirstEnter", 0, INT_MAX};  // + level index
    static constexpr StoredInt LEVEL_FAIL_TIMES = {"levelFailTimes", 0, INT_MAX};
    static constexpr StoredInt LEVEL_SUCCESS_TIMES = {"levelSuccessTimes", 0, INT_MAX};
    // Lifetime counters.
    static constexpr StoredInt KILL_NPC_COUNT = {"KillNpcCount", 0, INT_MAX};
    static constexpr StoredInt KILL_NPC_BY_PISTOL = {"killNPCByPistol", 0, INT_MAX};
    static constexpr StoredInt KILL_NPC_BY_MELEEATTACK = {"killNPCByMeleeAttack", 0, INT_MAX};
    static constexpr StoredInt KILL_NPC_BY_RANGEDATTACK = {"killnpcByRangedAttack", 0, INT_MAX};
    static constexpr StoredInt KILL_NPC_BY_MOLOTOV = {"killnpcByMolotov", 0, INT_MAX};
    static constexpr StoredInt KILL_NPC_BY_THROWITEMS = {"killNPCByThrowItems", 0, INT_MAX};
    static constexpr StoredInt KILL_NPC_BY_SNEAK = {"killNpcBySneak", 0, INT_MAX};
    static constexpr StoredInt USE_MEDIKIT_TIMES = {"useMedikitTimes", 0, INT_MAX};
    // The text, not the constant's name, finds a player's saved count. Changing the text to match
    // the name would make existing players start again from 0.
    static constexpr StoredInt NEEDLE_UNLOCK_TIMES = {"needUnlockTimes", 0, INT_MAX};
    static constexpr StoredInt GUESS_DATA_TIMES = {"guessDataTimes", 0, INT_MAX};
    static constexpr StoredInt PASSWORD_UNLOCK_TIMES = {"passwordUnlockTimes", 0, INT_MAX};
    static constexpr StoredInt CLOSE_MONITOR_TIMES = {"closeMonitorTimes", 0, INT_MAX};
    static constexpr StoredInt TRIM_THREAD_TIMES = {"trimThreadTimes", 0, INT_MAX};
    static constexpr StoredInt ROTATE_DATA_GAME_TIMES = {"rotateDataGameTimes", 0, INT_MAX};
    static constexpr StoredInt EQUIP_UPGRADE_TIMES = {"equipUpgradeTimes", 0, INT_MAX};
    // One-time flags.
    static constexpr StoredInt FIRST_SHOW_LOADING = {"firstShowLoading", 0, 1};
    static constexpr StoredInt FIRST_STARTUP_GAME = {"firstStartupGame", 0, 1};
    static constexpr StoredInt FIRST_UPGRADE_EQUIP = {"firstUpgradeEquip", 0, 1};
    static constexpr StoredInt FIRST_SLOT = {"firstSlot", 0, 1};
    static constexpr StoredInt FIRST_SKILL_UPGRADE = {"firstSkillUpgrade", 0, 1};
    static constexpr StoredInt FIRST_ENTER_SURVIVE_MODE = {"firstEnterSurviveMode", 0, 1};
    static constexpr StoredInt ACHIEVE_CLAIM_FLAG = {"AchieveClaimFlag", 0, 1};
    static constexpr StoredInt FIRST_USE_HEAL_PACKAGE = {"firstUseHealPackage", 0, 1};
    static constexpr StoredInt FIRST_USE_GRENADE = {"firstUseGrenade", 0, 1};
};
