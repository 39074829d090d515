#pragma once
// The player-progress store: everything the player keeps between runs, each value mirrored under its
// preference key (a setter writes the key at once; the store reaches the disk at the flush points),
// plus the data tables, the current level objects and the statics that carry choices across scenes.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/common/Delegates.h"
#include "foundation/common/EuBullet.h"
#include "foundation/common/EuProp.h"
#include "foundation/common/EuWeaponType.h"
#include "foundation/flow/EuScene.h"
#include "foundation/stores/GameDataKeys.h"
#include "foundation/stores/GameDataStatics.h"
#include "foundation/tables/EquipDataTable.h"
#include "foundation/tables/PlayerDataTable.h"

namespace QDX_DATA_TABLE {
class EnemyDataTable;
class EquipInfoTable;
class LevelInfoDataTable;
class SkillDataTable;
class SkillInfoTable;
}  // namespace QDX_DATA_TABLE

class AchievementProgress;
class DailyTaskProgressMgr;
class NormalModeLevel;
class RaffleDataTable;
class SignInTable;
class SurviveModeLevel;

class GameDataMgr : public GameDataKeys, public GameDataStatics {
  public:
    using EquipData = QDX_DATA_TABLE::EquipDataTable::EquipData;
    using LevelDataOfPlayerPerLevel = PlayerDataTable::LevelDataOfPlayerPerLevel;

    // One NPC group of a survival scene that is due to come back.
    struct SurviveModeDataNode {
        std::string m_strGroupName;  // the group's object name
        float m_fRebornTime = 0;     // real time since start-up, seconds
    };

    // The store, built on the first call (device class, every table, every preference key).
    static GameDataMgr* GetInstance();
    // Drops the store; the next GetInstance builds a fresh one from the preference store (tests, and
    // after the engine has been reset).
    static void ResetInstance();
    // The store while one exists, without making one.
    static GameDataMgr* PeekInstance() { return _instance.get(); }

    GameDataMgr();
    ~GameDataMgr();
    GameDataMgr(const GameDataMgr&) = delete;
    GameDataMgr& operator=(const GameDataMgr&) = delete;

    // The process-wide statics (g_euInitShowUI, m_euLevelMode, g_euPhoneConfig ...) are GameDataStatics'.

    // ---- plain properties: a setter stores the value as given and writes its key, without a flush;
    // a value off its key's range is brought back to it when the key is next read ----
    int GetDollar() const { return m_iDollar; }
    void SetDollar(int value);  // raises the currency event with 1
    int GetGoldBar() const { return m_iGoldBar; }
    void SetGoldBar(int value);  // 2
    int GetPlayerHonor() const { return m_iPlayerHonor; }
    void SetPlayerHonor(int value);  // 4
    int GetPlayerLevel() const { return m_iPlayerLevel; }
    void SetPlayerLevel(int value);  // above 50 stores 50
    int GetPlayerExp() const { return m_iPlayerExp; }
    void SetPlayerExp(int value);  // stored as given; levels up past the level's need (3 on a level-up)
    int GetUnlockLevelId() const { return m_iUnlockLevelId; }
    void SetUnlockLevelId(int value);
    float GetSound() const { return m_fSound; }  // volume 0 to 1
    void SetSound(float value);                  // a value that is not finite is refused
    float GetMusic() const { return m_fMusic; }
    void SetMusic(float value);
    int GetNotification() const { return m_iNotificationFlag; }
    void SetNotification(int value);
    int GetSurviveModeHighScore() const { return m_iSurviveModeHighScore; }
    void SetSurviveModeHighScore(int value);
    int GetDollarRaffleLuckyValue() const { return m_iDollarRaffleLuckyValue; }
    void SetDollarRaffleLuckyValue(int value);
    int GetDiamondRaffleLuckyValue() const { return m_iDiamondRaffleLuckyValue; }
    void SetDiamondRaffleLuckyValue(int value);
    int GetHaveSignedDays() const { return m_iHaveSignedDays; }
    void SetHaveSignedDays(int value);
    int GetUseDollarFreeRaffleTimes() const { return m_iFreeRaffleTimesUseDollar; }
    void SetUseDollarFreeRaffleTimes(int value);
    int GetSurviveLeftTimes() const { return m_iSurviveLeftTimes; }
    void SetSurviveLeftTimes(int value);  // at 2 or fewer may restart the refill period

    // Lifetime counters: a caller raises one by reading it and setting it one higher; stored as given,
    // as the properties above.
    int GetKillNPCCount() const { return m_iKillNpcCount; }
    void SetKillNPCCount(int value);
    int GetKillNPCCountByPistol() const { return m_iKillNpcCountByPistol; }
    void SetKillNPCCountByPistol(int value);
    int GetKillNPCCountByMeleeAttack() const { return m_iKillNpcCountByMeleeAttack; }
    void SetKillNPCCountByMeleeAttack(int value);
    int GetKillNPCCountByRangedAttack() const { return m_iKillNpcCountByRangedAttack; }
    void SetKillNPCCountByRangedAttack(int value);
    int GetKillNPCCountByMolotov() const { return m_iKillNpcCountByMolotov; }
    void SetKillNPCCountByMolotov(int value);
    int GetKillNPCCountByThrowItems() const { return m_iKillNPCCountByThrowItems; }
    void SetKillNPCCountByThrowItems(int value);
    int GetKillNPCCountBySneaking() const { return m_iKillNpcCountBySneak; }
    void SetKillNPCCountBySneaking(int value);
    int GetUseMedikitTimes() const { return m_iUseMedikitTimes; }
    void SetUseMedikitTimes(int value);
    int GetNeedleUnlockTimes() const { return m_iNeedleUnlockTimes; }
    void SetNeedleUnlockTimes(int value);
    int GetGuessDataTimes() const { return m_iGuessDataTimes; }
    void SetGuessDataTimes(int value);
    int GetInputPasswordUnlockTimes() const { return m_iPasswordUnlockTimes; }
    void SetInputPasswordUnlockTimes(int value);
    int GetCloseMonitorTimes() const { return m_iCloseMonotorTimes; }
    void SetCloseMonitorTimes(int value);
    int GetTrimThreadTimes() const { return m_iTrimThreadTimes; }
    void SetTrimThreadTimes(int value);
    int GetRotateDataGameTimes() const { return m_iRotateDataGameTimes; }
    void SetRotateDataGameTimes(int value);
    int GetEquipUpgradeTimes() const { return m_iEquipUpgradeTimes; }
    void SetEquipUpgradeTimes(int value);

    // ---- flags ----
    bool IsNotification() const { return m_iNotificationFlag == 1; }
    bool IsActiveRate() const { return m_iShowRateUIFlag == 0; }
    void SaveActiveRate();
    bool IsShowMoreGameHint() const { return m_iShowMoreGameHint == 0; }
    void SaveEnterMoreGame();
    bool IsFinishedTutorial() const { return m_iTutorialCompleteFlag == 1; }
    void SetFinishTutorialFlag();  // flushes

    // One-time flags: true until marked; the mark writes 1 without a flush. These read the key at
    // every query...
    bool IsFirstShowLoading();
    void SaveFirstShowLoading();
    bool IsFirstStartupGame();
    void SaveFirstStartupGame();
    bool IsFirstUpgradeEquip();
    void SaveFirstUpgradeEquip();
    bool IsFirstSlot();
    void SaveFirstSlot();
    bool IsFirstSkillUpgrade();
    void SaveFirstSkillUpgrade();
    bool IsFirstEnterSurviveMode();
    void SaveFirstEnterSurviveMode();
    bool IsFirstClaimAchievement();
    void SaveFirstClaimAchievement();
    // ...these two read it once and keep the answer.
    bool IsFirstUseHealPackage();
    void SaveFirstUseHealPackage();
    bool IsFirstUseGrenade();
    void SaveFirstUseGrenade();

    // ---- currency-changed event: the unit that changed (1 dollars, 2 gold bars, 3 a level-up,
    // 4 honor; 0 only to a listener that has just subscribed) ----
    // Calls `act` once with 0, then keeps it until it is removed or its owner is destroyed; returns
    // the subscription for RemoveUpdateCurrencyEvent.
    int AddUpdateCurrencyEvent(engine::OwnerRef owner, ActionIntDelegate act);
    void RemoveUpdateCurrencyEvent(int subscription);
    engine::Event<int> UpdateCurrencyHandler;

    // ---- device class, tables, player level and skills ----
    void LoadDataTable();
    // Each sign-in day and raffle prize whose reward names neither a currency nor an item of the
    // equipment catalogue, told with its table: it gives nothing.
    void TellRewardsNamingNothing() const;
    int GetUpExp() const;            // experience from the current level to the next, 0 without a row
    int UpRewardSkillPoint() const;  // honor for leaving the current level
    const LevelDataOfPlayerPerLevel* GetCurLevelDataOfPlayer() const;
    bool UpdateSkill(int skillIndex);  // raises one level when the catalogue takes the price
    bool IsUnlockSkill(int skillIndex) const;
    // -1 outside the rows, logged with `from`, the file whose skill id gave the index (when known).
    int GetSkillLevel(int skillIndex, std::string_view from = {}) const;
    bool IsExistCanUpgradeSkillItem() const;

    // ---- level results and per-level counters (level index 0 to 29 = level id - 1) ----
    void InitLevelData();
    bool IsFirstEnter(int levelIndex) const;
    bool IsFirstFail(int levelIndex) const;
    bool IsFirstWin(int levelIndex) const;
    void SaveEnterTimes(int levelIndex);
    void SaveLevelFailTimes(int levelIndex);
    // Books a won level (-1: a won survival run).
    void SaveLevelData(int levelIndex, int getExp, int getDollar);
    bool IsFirstWinSurviveMode() const { return m_iSurviveModeSuccessTimes == 0; }
    // Whether level `strLevelId` (empty: all levels together) was won `times` times; progress gets
    // "count/times" with the count capped at times.
    bool IsFinishLevel(const std::string& strLevelId, int times, std::string& progress) const;
    void Restart();
    void ReadSurviveModeData(int chapterID, int levelID);
    void SaveSurviveModeNPCGroupData(EuScene scene, const std::string& groupName, float rebornTime);
    // -1: nothing remembered; 0: due now; else the remembered time. A found record is used up.
    float GetSurviveModeNPCGroupRebornTime(EuScene scene, const std::string& groupName);

    // ---- equipment inventory and loadout (table id = catalogue row id; equipment id = table id x 10
    // + level; equipIndex = catalogue row index) ----
    static std::string CombineEquipItemKey(int equipId);
    int GetWeaponEquipIdInDataTable(int equipIndex) const;
    const EquipData* GetEquipData(int equipIndex) const;
    // Bare hands (1000) when the slot is empty or its weapon has no stats row.
    const EquipData* GetMeleeEquipData() const;
    const EquipData* GetRangedEquipData() const;
    const EquipData* GetEquipBulletData() const;
    std::array<const EquipData*, 3> GetArmorsEquipData() const;
    std::array<const EquipData*, 3> GetPropEquipData() const;
    std::array<int, 3> GetSelectedWeaponIndex() const;  // melee, ranged, bullets; -1 = none
    std::array<int, 3> GetSelectedArmorsIndex() const;
    std::array<int, 3> GetSelectedItemsIndex() const;
    bool IsBullet(int equipIndex) const;
    bool IsProp(int equipIndex) const;
    bool IsUnlockEquip(int index) const;
    int GetEquipLevel(int index) const;      // -1 for an item without levels
    int GetEquipItemCount(int index) const;  // -1 for a levelled item
    bool IsMaxLevelOfEquip(int index) const;
    int GetLevelMoreThanNStarsEquipCount(int nstars) const;
    bool IsEquipped(int equipId) const;
    bool IsEquippedByIndex(int equipIndex) const;
    static bool IsMatchOfGunAndBullet(int weaponId, int bulletId);
    static int GetDefaultBulletIdOfGun(int weaponId);
    EuProp GetCurSlotPropId(int slotIndex) const;
    int GetBulletsCount(EuBullet euBullet) const;
    void SetBulletsCount(EuBullet euBullet, int count);
    int GetPropCount(EuProp euProp) const;
    void SetPropCount(EuProp euProp, int value);  // flushes
    EuProp UseProp(int slotIndex);
    void AddPickEquipCount(int equipId, int count);
    // Adds to the owned level or count of table id `id`; a levelled item stops at its MaxLevel.
    void BuyOrUpgradeEquip(int id, int buyUpgradeDelta);
    // Pays `count` (unit 1 dollars, else gold bars) and adds the delta; flushes on success.
    bool IsBuyOrUpgradeEquipComplete(int unit, int count, int buyUpgradeDelta, int equipIndex);
    void SaveSelectedWeapon(const std::array<int, 3>& arrWeaponIndex,
                            const std::array<int, 3>& arrArmorsIndex,
                            const std::array<int, 3>& arrItemsIndex);
    void UpdateSelectedWeaponEquipment();
    // False when the saved melee weapon names no stats row.
    bool HasMeleeEquipRow() const;

    // ---- sign-in, free raffle and survival-try clocks (local device time) ----
    // IntervalDay and IsSameMonth are GameDataStatics'.
    void InitDailyBonus();
    bool IsSignComplete() const { return m_iTodaySignFlag == 1; }
    void SaveSignData();  // flushes
    void SaveEquipSignedTime(int equipId);
    bool IsSigninInCurMonth(int equipId) const;
    void InitDataNeedServiveTime();
    void SaveUseDollarFreeRaffleTime();  // flushes
    void InitSurviveModeData();
    void SetSurviveModeTimesBeginRecoveryTime();
    std::string UpdateSurviveTimesTime();
    int64_t GetSurviveModeUseTime() const;  // now, ticks
    static int64_t GetNowTicks();

    // ---- tables and progress records, built once by the constructor ----
    std::unique_ptr<PlayerDataTable> m_oPlayerLevelDataTable;
    std::unique_ptr<QDX_DATA_TABLE::EnemyDataTable> m_oEnemyDataTable;
    std::unique_ptr<QDX_DATA_TABLE::EquipInfoTable> m_oEquipInfoDataTable;
    std::unique_ptr<QDX_DATA_TABLE::EquipDataTable> m_oEquipAttackDataTable;
    std::unique_ptr<SignInTable> m_oSignInDataTable;
    std::unique_ptr<QDX_DATA_TABLE::SkillDataTable> m_oSkillDataTable;
    std::unique_ptr<QDX_DATA_TABLE::SkillInfoTable> m_oSkillInfoTable;
    std::unique_ptr<QDX_DATA_TABLE::LevelInfoDataTable> m_oLevelInfoTable;
    std::unique_ptr<RaffleDataTable> m_oRaffleDataTable;
    std::unique_ptr<AchievementProgress> m_oAchievementProgress;
    std::unique_ptr<DailyTaskProgressMgr> m_oDailyTaskMgr;

    // The level objects the next level scene plays; either may be null.
    std::unique_ptr<NormalModeLevel> m_oNormalModeLevel;
    std::unique_ptr<SurviveModeLevel> m_oSurviveModeLevel;

    // ---- values ----
    int m_iDollar = 1030;
    int m_iGoldBar = 0;
    int m_iPlayerLevel = 1;  // 1 to 50
    int m_iPlayerExp = 0;
    int m_iPlayerHonor = 0;
    int m_iUnlockLevelId = 0;  // highest story level id won
    float m_fSound = 1;
    float m_fMusic = 1;
    int m_iNotificationFlag = 1;
    int m_iShowRateUIFlag = 0;
    int m_iShowMoreGameHint = 0;
    int m_iTutorialCompleteFlag = 0;
    int m_iDollarRaffleLuckyValue = 0;
    int m_iDiamondRaffleLuckyValue = 0;
    int m_iFreeRaffleTimesUseDollar = 0;  // decided when the menu scene starts
    int m_iHaveSignedDays = 0;
    int m_iTodaySignFlag = 0;
    std::string m_strLastSignTime = "0";  // seconds, decimal
    int64_t m_lLastSignTime = 0;
    std::string m_strSiginEquipData;  // "id,seconds," entries
    std::vector<std::string> m_arrSiginData;
    int m_iSurviveLeftTimes = SurviveModeTotalTimes;
    int64_t m_lRecoveryTimesBeginTime = 0;  // ticks
    int m_iSurviveModeHighScore = 0;
    int m_iSurviveModeSuccessTimes = 0;

    // Loadout as equipment ids, -1 = empty.
    int m_iEquippedMeleeId = -1;
    int m_iEquippedRangedId = -1;
    int m_iEquippedBulletsId = -1;
    std::array<int, 3> m_arrEquippedArmorsId = {-1, -1, -1};  // helmet, body armour, boots
    std::array<int, 3> m_arrEquippedPropsId = {-1, -1, -1};   // throwable, medkit, third item
    // Derived from the loadout.
    EuWeaponType m_euSelectedMeleeWeapon = EuWeaponType::eu_bare_handed;
    EuWeaponType m_euSelectedRangedWeapon = EuWeaponType::eu_null;
    std::array<EuProp, 3> m_arrSelectedProp = {EuProp::eu_null, EuProp::eu_null, EuProp::eu_null};

    // Skills, one entry per skill-catalogue row.
    int m_iSkillCount = 0;
    std::vector<int> m_arrSkillLevel;
    std::vector<std::string> m_arrSkillKey;

    // Per story level (index 0 to 29).
    std::array<int, MAX_LEVEL_ITEM> m_arrLevelFirstEnterFlag{};
    std::array<int, MAX_LEVEL_ITEM> m_arrLevelFailTimes{};
    std::array<int, MAX_LEVEL_ITEM> m_arrLevelSuccessTimes{};
    std::array<std::string, MAX_LEVEL_ITEM> m_arrLevelFirstEnterKey;
    std::array<std::string, MAX_LEVEL_ITEM> m_arrLevelFailTimesKey;
    std::array<std::string, MAX_LEVEL_ITEM> m_arrLevelSuccessTimesKey;

    // Lifetime counters.
    int m_iKillNpcCount = 0;
    int m_iKillNpcCountByPistol = 0;
    int m_iKillNpcCountByMeleeAttack = 0;
    int m_iKillNpcCountByRangedAttack = 0;
    int m_iKillNpcCountByMolotov = 0;
    int m_iKillNPCCountByThrowItems = 0;
    int m_iKillNpcCountBySneak = 0;
    int m_iUseMedikitTimes = 0;
    int m_iNeedleUnlockTimes = 0;
    int m_iGuessDataTimes = 0;
    int m_iPasswordUnlockTimes = 0;
    int m_iCloseMonotorTimes = 0;
    int m_iTrimThreadTimes = 0;
    int m_iRotateDataGameTimes = 0;
    int m_iEquipUpgradeTimes = 0;

    // One-time flags (1 = done); the last two are -1 until first read.
    int m_iFirstShowLoadingFlag = 0;
    int m_iFirstStartUpGame = 0;
    int m_iFirstUpgradeEquip = 0;
    int m_iFirstSlot = 0;
    int m_iFirstSkillUpgrade = 0;
    int m_iFirstEnterSurviveMode = 0;
    int m_iAchieveClaimFlag = 0;
    int m_iFirstUseHealPackage = -1;
    int m_iFirstUseGrenade = -1;

  private:
    static inline std::unique_ptr<GameDataMgr> _instance;

    void ClassifyDevice();
    void InitAchievementData();
    void Init();
    void InitEquipData();
    void RaiseCurrencyEvent(int unit);
    // Owned level or count of a table id, or null for an id without a catalogue row.
    int* FindEquipItemValue(int tableId);
    const int* FindEquipItemValue(int tableId) const;
    // A stored decimal time (seconds, or ticks); one that cannot be read is logged once and read as 0.
    int64_t ParseStoredTime(std::string_view key, const std::string& text, bool ticks = false) const;
    mutable std::set<std::string, std::less<>> m_setToldBadTimes;  // key and text already logged

    std::unordered_map<int, int> _dictEquipItemLevel;  // table id -> owned level or count
    std::map<EuScene, std::vector<SurviveModeDataNode>> _dictSurviveModeData;
};
