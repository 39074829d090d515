#include "foundation/stores/GameDataMgr.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "foundation/tables/EnemyDataTable.h"
#include "foundation/tables/EquipInfoTable.h"
#include "foundation/tables/LevelInfoDataTable.h"
#include "foundation/tables/SkillDataTable.h"
#include "foundation/tables/SkillInfoTable.h"
#include "foundation/tables/TextTable.h"
#include "levels/NormalModeLevel.h"
#include "levels/SurviveModeLevel.h"
#include "menus/AchievementProgress.h"
#include "menus/DailyTaskProgressMgr.h"
#include "menus/RaffleDataTable.h"
#include "menus/SignInTable.h"

using engine::Prefs;

GameDataMgr* GameDataMgr::GetInstance() {
    // Published only once the constructor has returned: nothing built inside it may ask for it.
    if (!_instance) _instance = std::make_unique<GameDataMgr>();
    return _instance.get();
}

void GameDataMgr::ResetInstance() {
    _instance.reset();
}

GameDataMgr::GameDataMgr() {
    ClassifyDevice();
    LoadDataTable();
    InitAchievementData();
    Init();
    UpdateSelectedWeaponEquipment();
}

GameDataMgr::~GameDataMgr() = default;

void GameDataMgr::InitAchievementData() {
    m_iKillNpcCount = Prefs::GetInt(KILL_NPC_COUNT, 0);
    m_iKillNpcCountByPistol = Prefs::GetInt(KILL_NPC_BY_PISTOL, 0);
    m_iKillNpcCountByMeleeAttack = Prefs::GetInt(KILL_NPC_BY_MELEEATTACK, 0);
    m_iKillNpcCountByRangedAttack = Prefs::GetInt(KILL_NPC_BY_RANGEDATTACK, 0);
    m_iKillNpcCountByMolotov = Prefs::GetInt(KILL_NPC_BY_MOLOTOV, 0);
    m_iKillNPCCountByThrowItems = Prefs::GetInt(KILL_NPC_BY_THROWITEMS, 0);
    m_iKillNpcCountBySneak = Prefs::GetInt(KILL_NPC_BY_SNEAK, 0);
    m_iUseMedikitTimes = Prefs::GetInt(USE_MEDIKIT_TIMES, 0);
    m_iNeedleUnlockTimes = Prefs::GetInt(NEEDLE_UNLOCK_TIMES, 0);
    m_iGuessDataTimes = Prefs::GetInt(GUESS_DATA_TIMES, 0);
    m_iPasswordUnlockTimes = Prefs::GetInt(PASSWORD_UNLOCK_TIMES, 0);
    m_iCloseMonotorTimes = Prefs::GetInt(CLOSE_MONITOR_TIMES, 0);
    m_iTrimThreadTimes = Prefs::GetInt(TRIM_THREAD_TIMES, 0);
    m_iRotateDataGameTimes = Prefs::GetInt(ROTATE_DATA_GAME_TIMES, 0);
    m_iEquipUpgradeTimes = Prefs::GetInt(EQUIP_UPGRADE_TIMES, 0);
}

void GameDataMgr::Init() {
    m_iTutorialCompleteFlag = Prefs::GetInt(TUTORIAL_COMPLETE_FLAG, 0);
    m_iDollarRaffleLuckyValue = Prefs::GetInt(DOLLAR_RAFFLE_LUCKY_VALUE, 0);
    m_iDiamondRaffleLuckyValue = Prefs::GetInt(DIAMOND_RAFFLE_LUCKY_VALUE, 0);
    const float volume = g_euPhoneConfig == EuPhoneConfiguration::eu_config_smallphone ? 0.0f : 1.0f;
    m_fSound = Prefs::GetFloat(SOUND, volume);
    m_fMusic = Prefs::GetFloat(MUSIC, volume);
    m_iNotificationFlag = Prefs::GetInt(NOTIFICATION, 1);
    m_iPlayerLevel = Prefs::GetInt(PLAYER_LEVEL, 1);
    if (m_iPlayerLevel < 1 || m_iPlayerLevel > 50) {
        // Every level-dependent lookup needs a row of 1 to 50; keep the nearest valid level.
        engine::Log::Error("bad preference " + std::string(PLAYER_LEVEL) + " " +
                           std::to_string(m_iPlayerLevel));
        m_iPlayerLevel = m_iPlayerLevel < 1 ? 1 : 50;
    }
    m_iPlayerExp = Prefs::GetInt(PLAYER_EXP, 0);
    m_iUnlockLevelId = Prefs::GetInt(UNLOCK_LEVEL_ID, 0);
    m_iPlayerHonor = Prefs::GetInt(PLAYER_HONOR, 0);
    m_iShowRateUIFlag = Prefs::GetInt(SHOW_RATE_FLAG, 0);
    m_iDollar = Prefs::GetInt(CURRENCY_DOLLAR, 1030);
    m_iGoldBar = Prefs::GetInt(CURRENCY_GOLDBAR, 0);
    InitEquipData();
    m_strSiginEquipData = Prefs::GetString(SIGNIN_EQUIP_TIME, "");
    m_arrSiginData.clear();
    for (const auto& piece : QDX_DATA_TABLE::TextTable::Split(m_strSiginEquipData, ','))
        m_arrSiginData.emplace_back(piece);
    m_iShowMoreGameHint = Prefs::GetInt(MOREGAME_HINT, 0);
    InitLevelData();
    InitSurviveModeData();
    m_iSurviveModeHighScore = Prefs::GetInt(SURVIVE_MODE_HIGH_SCORE, 0);
}

// ---- plain properties ----

void GameDataMgr::RaiseCurrencyEvent(int unit) {
    UpdateCurrencyHandler.Raise(unit);
}

void GameDataMgr::SetDollar(int value) {
    m_iDollar = value;
    Prefs::SetInt(CURRENCY_DOLLAR, value);
    RaiseCurrencyEvent(1);
}

void GameDataMgr::SetGoldBar(int value) {
    m_iGoldBar = value;
    Prefs::SetInt(CURRENCY_GOLDBAR, value);
    RaiseCurrencyEvent(2);
}

void GameDataMgr::SetPlayerHonor(int value) {
    m_iPlayerHonor = value;
    Prefs::SetInt(PLAYER_HONOR, value);
    RaiseCurrencyEvent(4);
}

void GameDataMgr::SetPlayerLevel(int value) {
    m_iPlayerLevel = value > 50 ? 50 : value;
    Prefs::SetInt(PLAYER_LEVEL, m_iPlayerLevel);
}

void GameDataMgr::SetUnlockLevelId(int value) {
    m_iUnlockLevelId = value;
    Prefs::SetInt(UNLOCK_LEVEL_ID, value);
}

void GameDataMgr::SetSound(float value) {
    m_fSound = value;
    Prefs::SetFloat(SOUND, value);
}

void GameDataMgr::SetMusic(float value) {
    m_fMusic = value;
    Prefs::SetFloat(MUSIC, value);
}

void GameDataMgr::SetNotification(int value) {
    m_iNotificationFlag = value;
    Prefs::SetInt(NOTIFICATION, value);
}

void GameDataMgr::SetSurviveModeHighScore(int value) {
    m_iSurviveModeHighScore = value;
    Prefs::SetInt(SURVIVE_MODE_HIGH_SCORE, value);
}

void GameDataMgr::SetDollarRaffleLuckyValue(int value) {
    m_iDollarRaffleLuckyValue = value;
    Prefs::SetInt(DOLLAR_RAFFLE_LUCKY_VALUE, value);
}

void GameDataMgr::SetDiamondRaffleLuckyValue(int value) {
    m_iDiamondRaffleLuckyValue = value;
    Prefs::SetInt(DIAMOND_RAFFLE_LUCKY_VALUE, value);
}

void GameDataMgr::SetHaveSignedDays(int value) {
    m_iHaveSignedDays = value;
    Prefs::SetInt(SIGNIN_TIMES, value);
}

void GameDataMgr::SetUseDollarFreeRaffleTimes(int value) {
    m_iFreeRaffleTimesUseDollar = value;
    Prefs::SetInt(FREE_RAFFLE_TIMES_USE_DOLLAR, value);
}

// ---- lifetime counters ----

namespace {

void StoreCounter(int& field, std::string_view key, int value) {
    field = value;
    Prefs::SetInt(key, value);
}

}  // namespace

void GameDataMgr::SetKillNPCCount(int value) {
    StoreCounter(m_iKillNpcCount, KILL_NPC_COUNT, value);
}
void GameDataMgr::SetKillNPCCountByPistol(int value) {
    StoreCounter(m_iKillNpcCountByPistol, KILL_NPC_BY_PISTOL, value);
}
void GameDataMgr::SetKillNPCCountByMeleeAttack(int value) {
    StoreCounter(m_iKillNpcCountByMeleeAttack, KILL_NPC_BY_MELEEATTACK, value);
}
void GameDataMgr::SetKillNPCCountByRangedAttack(int value) {
    StoreCounter(m_iKillNpcCountByRangedAttack, KILL_NPC_BY_RANGEDATTACK, value);
}
void GameDataMgr::SetKillNPCCountByMolotov(int value) {
    StoreCounter(m_iKillNpcCountByMolotov, KILL_NPC_BY_MOLOTOV, value);
}
void GameDataMgr::SetKillNPCCountByThrowItems(int value) {
    StoreCounter(m_iKillNPCCountByThrowItems, KILL_NPC_BY_THROWITEMS, value);
}
void GameDataMgr::SetKillNPCCountBySneaking(int value) {
    StoreCounter(m_iKillNpcCountBySneak, KILL_NPC_BY_SNEAK, value);
}
void GameDataMgr::SetUseMedikitTimes(int value) {
    StoreCounter(m_iUseMedikitTimes, USE_MEDIKIT_TIMES, value);
}
void GameDataMgr::SetNeedleUnlockTimes(int value) {
    StoreCounter(m_iNeedleUnlockTimes, NEEDLE_UNLOCK_TIMES, value);
}
void GameDataMgr::SetGuessDataTimes(int value) {
    StoreCounter(m_iGuessDataTimes, GUESS_DATA_TIMES, value);
}
void GameDataMgr::SetInputPasswordUnlockTimes(int value) {
    StoreCounter(m_iPasswordUnlockTimes, PASSWORD_UNLOCK_TIMES, value);
}
void GameDataMgr::SetCloseMonitorTimes(int value) {
    StoreCounter(m_iCloseMonotorTimes, CLOSE_MONITOR_TIMES, value);
}
void GameDataMgr::SetTrimThreadTimes(int value) {
    StoreCounter(m_iTrimThreadTimes, TRIM_THREAD_TIMES, value);
}
void GameDataMgr::SetRotateDataGameTimes(int value) {
    StoreCounter(m_iRotateDataGameTimes, ROTATE_DATA_GAME_TIMES, value);
}
void GameDataMgr::SetEquipUpgradeTimes(int value) {
    StoreCounter(m_iEquipUpgradeTimes, EQUIP_UPGRADE_TIMES, value);
}

// ---- flags ----

void GameDataMgr::SaveActiveRate() {
    StoreCounter(m_iShowRateUIFlag, SHOW_RATE_FLAG, 1);
}

void GameDataMgr::SaveEnterMoreGame() {
    if (m_iShowMoreGameHint == 0) StoreCounter(m_iShowMoreGameHint, MOREGAME_HINT, 1);
}

void GameDataMgr::SetFinishTutorialFlag() {
    StoreCounter(m_iTutorialCompleteFlag, TUTORIAL_COMPLETE_FLAG, 1);
    Prefs::Save();
}

namespace {

// A flag read from the store at every query: true while it is 0.
bool ReadFlag(int& field, std::string_view key) {
    field = Prefs::GetInt(key, 0);
    return field == 0;
}

// A flag read once: -1 until then.
bool ReadFlagOnce(int& field, std::string_view key) {
    if (field == -1) field = Prefs::GetInt(key, 0);
    return field == 0;
}

}  // namespace

bool GameDataMgr::IsFirstShowLoading() {
    return ReadFlag(m_iFirstShowLoadingFlag, FIRST_SHOW_LOADING);
}
void GameDataMgr::SaveFirstShowLoading() {
    StoreCounter(m_iFirstShowLoadingFlag, FIRST_SHOW_LOADING, 1);
}
bool GameDataMgr::IsFirstStartupGame() {
    return ReadFlag(m_iFirstStartUpGame, FIRST_STARTUP_GAME);
}
void GameDataMgr::SaveFirstStartupGame() {
    StoreCounter(m_iFirstStartUpGame, FIRST_STARTUP_GAME, 1);
}
bool GameDataMgr::IsFirstUpgradeEquip() {
    return ReadFlag(m_iFirstUpgradeEquip, FIRST_UPGRADE_EQUIP);
}
void GameDataMgr::SaveFirstUpgradeEquip() {
    StoreCounter(m_iFirstUpgradeEquip, FIRST_UPGRADE_EQUIP, 1);
}
bool GameDataMgr::IsFirstSlot() {
    return ReadFlag(m_iFirstSlot, FIRST_SLOT);
}
void GameDataMgr::SaveFirstSlot() {
    StoreCounter(m_iFirstSlot, FIRST_SLOT, 1);
}
bool GameDataMgr::IsFirstSkillUpgrade() {
    return ReadFlag(m_iFirstSkillUpgrade, FIRST_SKILL_UPGRADE);
}
void GameDataMgr::SaveFirstSkillUpgrade() {
    StoreCounter(m_iFirstSkillUpgrade, FIRST_SKILL_UPGRADE, 1);
}
bool GameDataMgr::IsFirstEnterSurviveMode() {
    return ReadFlag(m_iFirstEnterSurviveMode, FIRST_ENTER_SURVIVE_MODE);
}
void GameDataMgr::SaveFirstEnterSurviveMode() {
    StoreCounter(m_iFirstEnterSurviveMode, FIRST_ENTER_SURVIVE_MODE, 1);
}
bool GameDataMgr::IsFirstClaimAchievement() {
    return ReadFlag(m_iAchieveClaimFlag, ACHIEVE_CLAIM_FLAG);
}
void GameDataMgr::SaveFirstClaimAchievement() {
    StoreCounter(m_iAchieveClaimFlag, ACHIEVE_CLAIM_FLAG, 1);
}
bool GameDataMgr::IsFirstUseHealPackage() {
    return ReadFlagOnce(m_iFirstUseHealPackage, FIRST_USE_HEAL_PACKAGE);
}
void GameDataMgr::SaveFirstUseHealPackage() {
    StoreCounter(m_iFirstUseHealPackage, FIRST_USE_HEAL_PACKAGE, 1);
}
bool GameDataMgr::IsFirstUseGrenade() {
    return ReadFlagOnce(m_iFirstUseGrenade, FIRST_USE_GRENADE);
}
void GameDataMgr::SaveFirstUseGrenade() {
    StoreCounter(m_iFirstUseGrenade, FIRST_USE_GRENADE, 1);
}

// ---- currency-changed event ----

int GameDataMgr::AddUpdateCurrencyEvent(engine::OwnerRef owner, ActionIntDelegate act) {
    if (!act) return 0;
    act(0);
    return UpdateCurrencyHandler.Subscribe(owner, std::move(act));
}

void GameDataMgr::RemoveUpdateCurrencyEvent(int subscription) {
    UpdateCurrencyHandler.Unsubscribe(subscription);
}
