/*
 * Loads the player's saved values into fields when the store is built, and afterwards keeps each
 * field and its preference key in step. Getters answer from the fields, while setters go through a
 * few small helpers that change the field and write the key together. Currency setters then tell
 * the subscribed listeners which unit changed. One-time flags work the other way round: a query
 * reads the key, on each call or just once, and a separate Save call marks the flag as done. The
 * constructor's order matters, since later steps use the device class, tables and loadout prepared
 * by earlier ones.
 */
#include "foundation/stores/GameDataMgr.h"

#include <cmath>
#include <string>

#include "engine/core/Globals.h"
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
#include "menus/rewards/AchievementProgress.h"
#include "menus/rewards/DailyTaskProgressMgr.h"
#include "menus/rewards/RaffleDataTable.h"
#include "menus/rewards/SignInTable.h"

using engine::Prefs;

namespace {

// The store and its statics start afresh with each engine.
RESET_WITH_ENGINE(&GameDataMgr::ResetInstance);
RESET_WITH_ENGINE(GameDataMgr::g_euInitShowUI);
RESET_WITH_ENGINE(GameDataMgr::g_iUpgradeShowWeaponId);
RESET_WITH_ENGINE(GameDataMgr::m_euLevelMode);
RESET_WITH_ENGINE(GameDataMgr::g_euPhoneConfig);
RESET_WITH_ENGINE(GameDataMgr::g_iMaxSignDays);

}  // namespace

// A call from inside the constructor would still find _instance null and start building another
// store, which would do the same again without end.
GameDataMgr* GameDataMgr::GetInstance() {
    // Published only once the constructor has returned: nothing built inside it may ask for it.
    if (!_instance) _instance = std::make_unique<GameDataMgr>();
    return _instance.get();
}

// Pointers obtained from GetInstance dangle after this. Values already set are not lost with the
// object, because the setters wrote their keys at once.
void GameDataMgr::ResetInstance() {
    _instance.reset();
}

// The order is fixed: Init picks the fallback volume by device class and loads equipment whose
// ranges come from the catalogue, so both must be ready first. The selected weapons are derived
// from the loadout and so come last.
GameDataMgr::GameDataMgr() {
    ClassifyDevice();
    LoadDataTable();
    InitAchievementData();
    Init();
    UpdateSelectedWeaponEquipment();
}

// Defaulted here and not in the header, because the unique_ptr members hold types the header only
// forward-declares, and destroying them needs the full definitions included above.
GameDataMgr::~GameDataMgr() = default;

void GameDataMgr::InitAchievementData() {
    m_iKillNpcCount = KILL_NPC_COUNT.Read(0);
    m_iKillNpcCountByPistol = KILL_NPC_BY_PISTOL.Read(0);
    m_iKillNpcCountByMeleeAttack = KILL_NPC_BY_MELEEATTACK.Read(0);
    m_iKillNpcCountByRangedAttack = KILL_NPC_BY_RANGEDATTACK.Read(0);
    m_iKillNpcCountByMolotov = KILL_NPC_BY_MOLOTOV.Read(0);
    m_iKillNPCCountByThrowItems = KILL_NPC_BY_THROWITEMS.Read(0);
    m_iKillNpcCountBySneak = KILL_NPC_BY_SNEAK.Read(0);
    m_iUseMedikitTimes = USE_MEDIKIT_TIMES.Read(0);
    m_iNeedleUnlockTimes = NEEDLE_UNLOCK_TIMES.Read(0);
    m_iGuessDataTimes = GUESS_DATA_TIMES.Read(0);
    m_iPasswordUnlockTimes = PASSWORD_UNLOCK_TIMES.Read(0);
    m_iCloseMonotorTimes = CLOSE_MONITOR_TIMES.Read(0);
    m_iTrimThreadTimes = TRIM_THREAD_TIMES.Read(0);
    m_iRotateDataGameTimes = ROTATE_DATA_GAME_TIMES.Read(0);
    m_iEquipUpgradeTimes = EQUIP_UPGRADE_TIMES.Read(0);
}

// Fills the fields directly and not through the setters, so loading raises no currency event.
void GameDataMgr::Init() {
    m_iTutorialCompleteFlag = TUTORIAL_COMPLETE_FLAG.Read(0);
    m_iDollarRaffleLuckyValue = DOLLAR_RAFFLE_LUCKY_VALUE.Read(0);
    m_iDiamondRaffleLuckyValue = DIAMOND_RAFFLE_LUCKY_VALUE.Read(0);
    // Only the fallback for a player with no saved volume: a small phone starts silent, other
    // devices at full volume. A saved choice wins over it.
    const float volume = g_euPhoneConfig == EuPhoneConfiguration::eu_config_smallphone ? 0.0f : 1.0f;
    m_fSound = SOUND.Read(volume);
    m_fMusic = MUSIC.Read(volume);
    m_iNotificationFlag = NOTIFICATION.Read(1);
    // Every level-dependent lookup needs a row of 1 to 50.
    m_iPlayerLevel = PLAYER_LEVEL.Read(1);
    m_iPlayerExp = PLAYER_EXP.Read(0);
    m_iUnlockLevelId = UNLOCK_LEVEL_ID.Read(0);
    m_iPlayerHonor = PLAYER_HONOR.Read(0);
    m_iShowRateUIFlag = SHOW_RATE_FLAG.Read(0);
    m_iDollar = CURRENCY_DOLLAR.Read(1030);
    m_iGoldBar = CURRENCY_GOLDBAR.Read(0);
    InitEquipData();
    m_strSiginEquipData = Prefs::GetString(SIGNIN_EQUIP_TIME, "");
    // The loop below only appends, so without the clear a second run would double the entries.
    m_arrSiginData.clear();
    for (const auto& piece : QDX_DATA_TABLE::TextTable::Split(m_strSiginEquipData, ','))
        m_arrSiginData.emplace_back(piece);
    m_iShowMoreGameHint = MOREGAME_HINT.Read(0);
    InitLevelData();
    InitSurviveModeData();
    m_iSurviveModeHighScore = SURVIVE_MODE_HIGH_SCORE.Read(0);
}

// ---- plain properties ----

namespace {

// Clamps before storing, so field and key hold the same in-range number; for a flag with range 0
// to 1, a 5 would be kept as 1.
void StoreCounter(int& field, const StoredInt& key, int value) {
    field = key.Clamp(value);
    Prefs::SetInt(key, field);
}

// Stored as given; a read brings a value off the key's range back to it.
void StoreValue(int& field, std::string_view key, int value) {
    // The field keeps an off-range number for the rest of the run: an honor of -5 stays -5 here
    // and becomes 0 when Init next reads the key.
    field = value;
    Prefs::SetInt(key, value);
}

void StoreVolume(float& field, std::string_view key, float value) {
    // The preference store refuses a number that is not finite; the volume stays as it was, so the
    // field never tells another value than its key.
    if (!std::isfinite(value)) return;
    // Only finiteness is checked above, so 1.5 is stored as 1.5 and comes back within 0 to 1 at
    // the next read.
    field = value;
    Prefs::SetFloat(key, value);
}

}  // namespace

// Listeners receive the unit, not the amount, and have to fetch the new balance through the
// getters.
void GameDataMgr::RaiseCurrencyEvent(int unit) {
    UpdateCurrencyHandler.Raise(unit);
}

void GameDataMgr::SetDollar(int value) {
    StoreValue(m_iDollar, CURRENCY_DOLLAR, value);
    // Raised after the store, so a listener that calls GetDollar sees the new balance. It is
    // raised even when the value did not change.
    RaiseCurrencyEvent(1);
}

void GameDataMgr::SetGoldBar(int value) {
    StoreValue(m_iGoldBar, CURRENCY_GOLDBAR, value);
    RaiseCurrencyEvent(2);
}

void GameDataMgr::SetPlayerHonor(int value) {
    StoreValue(m_iPlayerHonor, PLAYER_HONOR, value);
    RaiseCurrencyEvent(4);
}

// Only the top is capped: 51 becomes 50, but a 0 would be kept, so callers must pass 1 or more.
void GameDataMgr::SetPlayerLevel(int value) {
    StoreValue(m_iPlayerLevel, PLAYER_LEVEL, value > PLAYER_LEVEL.max ? PLAYER_LEVEL.max : value);
}

// Nothing compares the value with the present one, so a caller must check that it is higher or the
// player loses unlocked progress.
void GameDataMgr::SetUnlockLevelId(int value) {
    StoreValue(m_iUnlockLevelId, UNLOCK_LEVEL_ID, value);
}

void GameDataMgr::SetSound(float value) {
    StoreVolume(m_fSound, SOUND, value);
}

void GameDataMgr::SetMusic(float value) {
    StoreVolume(m_fMusic, MUSIC, value);
}

void GameDataMgr::SetNotification(int value) {
    StoreValue(m_iNotificationFlag, NOTIFICATION, value);
}

// Overwrites without comparing; deciding whether a score is a record is left to the caller.
void GameDataMgr::SetSurviveModeHighScore(int value) {
    StoreValue(m_iSurviveModeHighScore, SURVIVE_MODE_HIGH_SCORE, value);
}

void GameDataMgr::SetDollarRaffleLuckyValue(int value) {
    StoreValue(m_iDollarRaffleLuckyValue, DOLLAR_RAFFLE_LUCKY_VALUE, value);
}

void GameDataMgr::SetDiamondRaffleLuckyValue(int value) {
    StoreValue(m_iDiamondRaffleLuckyValue, DIAMOND_RAFFLE_LUCKY_VALUE, value);
}

// Sets the number of signed days only; the flag for having signed today is a separate field and
// key.
void GameDataMgr::SetHaveSignedDays(int value) {
    StoreValue(m_iHaveSignedDays, SIGNIN_TIMES, value);
}

void GameDataMgr::SetUseDollarFreeRaffleTimes(int value) {
    StoreValue(m_iFreeRaffleTimesUseDollar, FREE_RAFFLE_TIMES_USE_DOLLAR, value);
}

// ---- lifetime counters ----

void GameDataMgr::SetKillNPCCount(int value) {
    StoreValue(m_iKillNpcCount, KILL_NPC_COUNT, value);
}
// Does not touch the total in m_iKillNpcCount. A pistol kill that should count in both needs
// SetKillNPCCount as well, as do the other kinds of kill below.
void GameDataMgr::SetKillNPCCountByPistol(int value) {
    StoreValue(m_iKillNpcCountByPistol, KILL_NPC_BY_PISTOL, value);
}
void GameDataMgr::SetKillNPCCountByMeleeAttack(int value) {
    StoreValue(m_iKillNpcCountByMeleeAttack, KILL_NPC_BY_MELEEATTACK, value);
}
void GameDataMgr::SetKillNPCCountByRangedAttack(int value) {
    StoreValue(m_iKillNpcCountByRangedAttack, KILL_NPC_BY_RANGEDATTACK, value);
}
void GameDataMgr::SetKillNPCCountByMolotov(int value) {
    StoreValue(m_iKillNpcCountByMolotov, KILL_NPC_BY_MOLOTOV, value);
}
void GameDataMgr::SetKillNPCCountByThrowItems(int value) {
    StoreValue(m_iKillNPCCountByThrowItems, KILL_NPC_BY_THROWITEMS, value);
}
void GameDataMgr::SetKillNPCCountBySneaking(int value) {
    StoreValue(m_iKillNpcCountBySneak, KILL_NPC_BY_SNEAK, value);
}
void GameDataMgr::SetUseMedikitTimes(int value) {
    StoreValue(m_iUseMedikitTimes, USE_MEDIKIT_TIMES, value);
}
void GameDataMgr::SetNeedleUnlockTimes(int value) {
    StoreValue(m_iNeedleUnlockTimes, NEEDLE_UNLOCK_TIMES, value);
}
void GameDataMgr::SetGuessDataTimes(int value) {
    StoreValue(m_iGuessDataTimes, GUESS_DATA_TIMES, value);
}
void GameDataMgr::SetInputPasswordUnlockTimes(int value) {
    StoreValue(m_iPasswordUnlockTimes, PASSWORD_UNLOCK_TIMES, value);
}
void GameDataMgr::SetCloseMonitorTimes(int value) {
    StoreValue(m_iCloseMonotorTimes, CLOSE_MONITOR_TIMES, value);
}
void GameDataMgr::SetTrimThreadTimes(int value) {
    StoreValue(m_iTrimThreadTimes, TRIM_THREAD_TIMES, value);
}
void GameDataMgr::SetRotateDataGameTimes(int value) {
    StoreValue(m_iRotateDataGameTimes, ROTATE_DATA_GAME_TIMES, value);
}
void GameDataMgr::SetEquipUpgradeTimes(int value) {
    StoreValue(m_iEquipUpgradeTimes, EQUIP_UPGRADE_TIMES, value);
}

// ---- flags ----

void GameDataMgr::SaveActiveRate() {
    // The flag is inverted for its reader: IsActiveRate is true while this is 0, so storing 1
    // turns it off.
    StoreCounter(m_iShowRateUIFlag, SHOW_RATE_FLAG, 1);
}

void GameDataMgr::SaveEnterMoreGame() {
    // Skips the preference write once the hint has been dismissed.
    if (m_iShowMoreGameHint == 0) StoreCounter(m_iShowMoreGameHint, MOREGAME_HINT, 1);
}

void GameDataMgr::SetFinishTutorialFlag() {
    StoreCounter(m_iTutorialCompleteFlag, TUTORIAL_COMPLETE_FLAG, 1);
    // Asks for a flush now, where the other flags wait for a later flush point.
    Prefs::SaveInBackground();
}

namespace {

// A flag read from the store at every query: true while it is 0.
bool ReadFlag(int& field, const StoredInt& key) {
    // The field is overwritten on every call, so it is no cache: a key changed elsewhere shows at
    // the next query. A key never written reads as 0 and counts as a first time.
    field = key.Read(0);
    return field == 0;
}

// A flag read once: -1 until then.
bool ReadFlagOnce(int& field, const StoredInt& key) {
    // -1 lies outside the flag's range of 0 to 1, so a read can never be mistaken for "not read
    // yet".
    if (field == -1) field = key.Read(0);
    return field == 0;
}

}  // namespace

// Asking does not use the flag up; this and the queries below stay true until the matching Save
// call.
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
// 0 means nothing has been claimed yet, so the answer is true until the first claim is marked.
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
    // The field must change along with the key: once read, it alone answers IsFirstUseHealPackage,
    // and a leftover 0 would keep saying true.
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
    // An empty delegate is never subscribed, and the caller gets 0 back.
    if (!act) return 0;
    // Lets the listener show the present balances straight away. It has to run before the move
    // below, which gives the delegate away, and a currency change made inside it does not call it
    // again, as it is not yet subscribed.
    act(0);
    return UpdateCurrencyHandler.Subscribe(owner, std::move(act));
}

// Needed only to stop a listener while its owner still lives; the owner's destruction ends the
// subscription by itself.
void GameDataMgr::RemoveUpdateCurrencyEvent(int subscription) {
    UpdateCurrencyHandler.Unsubscribe(subscription);
}
