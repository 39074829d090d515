#pragma once
// The preference keys and fixed figures of the player's store, apart from the store itself so that
// a caller that only names a key does not pull in the store and its tables.
#include <cstdint>
#include <string_view>

struct GameDataKeys {
    static constexpr int64_t TICKS_PER_SECOND = 10000000;  // 100-ns clock ticks
    static constexpr int SurviveModeTotalTimes = 3;
    static constexpr int RecovertyDurationTime = 1200;  // seconds to refill one survival try
    static constexpr int MAX_LEVEL_ITEM = 30;

    // ---- preference keys ----
    static constexpr std::string_view CURRENCY_DOLLAR = "dollar";
    static constexpr std::string_view CURRENCY_GOLDBAR = "goldBar";
    static constexpr std::string_view PLAYER_LEVEL = "playerLevel";
    static constexpr std::string_view PLAYER_EXP = "playerExp";
    static constexpr std::string_view PLAYER_HONOR = "playerHonor";
    static constexpr std::string_view UNLOCK_LEVEL_ID = "UNLOCK_LEVEL_ID";
    static constexpr std::string_view SOUND = "sound";
    static constexpr std::string_view MUSIC = "music";
    static constexpr std::string_view NOTIFICATION = "notification";
    static constexpr std::string_view SHOW_RATE_FLAG = "showRateFlag";
    static constexpr std::string_view MOREGAME_HINT = "moregameHint";
    static constexpr std::string_view TUTORIAL_COMPLETE_FLAG = "tutorialCompleteFlag";
    static constexpr std::string_view DOLLAR_RAFFLE_LUCKY_VALUE = "dollarRaffleLuckyValue";
    static constexpr std::string_view DIAMOND_RAFFLE_LUCKY_VALUE = "diamondRaffleLuckyValue";
    static constexpr std::string_view FREE_RAFFLE_TIMES_USE_DOLLAR = "freeRaffleTimesUseDollar";
    static constexpr std::string_view LAST_FREE_RAFFLE_TIME_USE_DOLLAR = "lastFreeRaffleTimeUseDollar";
    static constexpr std::string_view SIGNIN_TIMES = "signinTimes";
    static constexpr std::string_view TODAY_SIGN_FLAG = "todaySignFlag";
    static constexpr std::string_view LAST_SIGN_TIME = "lastSignTime";
    static constexpr std::string_view SIGNIN_EQUIP_TIME = "signinEquipTime";
    static constexpr std::string_view SURVIVE_LEFT_TIMES = "surviveLeftTimes";
    static constexpr std::string_view SURVIVE_RECOVERY_TIMES_BEGIN_TIME = "surviveRecoveryTimesBeginTime";
    static constexpr std::string_view SURVIVE_MODE_HIGH_SCORE = "SurviveModeHighScore";
    static constexpr std::string_view SURVIVE_MODE_SUCCESS_TIMES = "SurviveModeSuccessTimes";
    static constexpr std::string_view EQUIPPED_MELEE_ID = "equippedMeleeId";
    static constexpr std::string_view EQUIPPED_RANGED_ID = "equippedRangedId";
    static constexpr std::string_view EQUIPPED_BULLETS = "equippedBullets";
    static constexpr std::string_view EQUIPPED_ARMORS = "EquippedArmors_";    // + slot 0 to 2
    static constexpr std::string_view EQUIPPED_PROPS = "EquippedProps_";      // + slot 0 to 2
    static constexpr std::string_view EQUIP_ITEM_LEVEL = "EquipItemLevel";    // + table id
    static constexpr std::string_view SKILL_KEY = "skillkey_";                // + skill row index
    static constexpr std::string_view LEVEL_FIRST_ENTER = "levelFirstEnter";  // + level index
    static constexpr std::string_view LEVEL_FAIL_TIMES = "levelFailTimes";
    static constexpr std::string_view LEVEL_SUCCESS_TIMES = "levelSuccessTimes";
    // Lifetime counters.
    static constexpr std::string_view KILL_NPC_COUNT = "KillNpcCount";
    static constexpr std::string_view KILL_NPC_BY_PISTOL = "killNPCByPistol";
    static constexpr std::string_view KILL_NPC_BY_MELEEATTACK = "killNPCByMeleeAttack";
    static constexpr std::string_view KILL_NPC_BY_RANGEDATTACK = "killnpcByRangedAttack";
    static constexpr std::string_view KILL_NPC_BY_MOLOTOV = "killnpcByMolotov";
    static constexpr std::string_view KILL_NPC_BY_THROWITEMS = "killNPCByThrowItems";
    static constexpr std::string_view KILL_NPC_BY_SNEAK = "killNpcBySneak";
    static constexpr std::string_view USE_MEDIKIT_TIMES = "useMedikitTimes";
    static constexpr std::string_view NEEDLE_UNLOCK_TIMES = "needUnlockTimes";
    static constexpr std::string_view GUESS_DATA_TIMES = "guessDataTimes";
    static constexpr std::string_view PASSWORD_UNLOCK_TIMES = "passwordUnlockTimes";
    static constexpr std::string_view CLOSE_MONITOR_TIMES = "closeMonitorTimes";
    static constexpr std::string_view TRIM_THREAD_TIMES = "trimThreadTimes";
    static constexpr std::string_view ROTATE_DATA_GAME_TIMES = "rotateDataGameTimes";
    static constexpr std::string_view EQUIP_UPGRADE_TIMES = "equipUpgradeTimes";
    // One-time flags.
    static constexpr std::string_view FIRST_SHOW_LOADING = "firstShowLoading";
    static constexpr std::string_view FIRST_STARTUP_GAME = "firstStartupGame";
    static constexpr std::string_view FIRST_UPGRADE_EQUIP = "firstUpgradeEquip";
    static constexpr std::string_view FIRST_SLOT = "firstSlot";
    static constexpr std::string_view FIRST_SKILL_UPGRADE = "firstSkillUpgrade";
    static constexpr std::string_view FIRST_ENTER_SURVIVE_MODE = "firstEnterSurviveMode";
    static constexpr std::string_view ACHIEVE_CLAIM_FLAG = "AchieveClaimFlag";
    static constexpr std::string_view FIRST_USE_HEAL_PACKAGE = "firstUseHealPackage";
    static constexpr std::string_view FIRST_USE_GRENADE = "firstUseGrenade";
};
