// The progress store's day clocks: the monthly sign-in, the daily free dollar draw and the survival
// tries, all on the device's local clock.
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/JsonParse.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "foundation/services/Platform.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/stores/StoredTime.h"
#include "foundation/tables/TextTable.h"

using engine::Prefs;

namespace {

// Both constants count whole days since the clock's zero point, the first in seconds and the
// second in ticks: 864000000000 / 86400 gives 10,000,000 ticks to a second.
constexpr int64_t SECONDS_PER_DAY = 86400;
constexpr int64_t TICKS_PER_DAY = 864000000000;

// Local device time in whole seconds; there is no server.
int64_t GetServerTime() {
    return Platform::GetServerTime(false);
}

}  // namespace

// Reads text as ticks or as seconds, depending on the flag. Text the reader rejects gives 0, the
// same time the callers' default text "0" stands for, so a damaged entry acts as one that was
// never saved. The set insert succeeds once per key and text, which keeps repeated reads from
// logging the same error again.
int64_t GameDataMgr::ParseStoredTime(std::string_view key, const std::string& text, bool ticks) const {
    if (std::optional<int64_t> value = ticks ? ReadStoredTicks(text) : ReadStoredSeconds(text)) return *value;
    // The menu start and the main menu's reward hint both read the sign-in time.
    if (m_setToldBadTimes.insert(std::string(key) + " " + text).second)
        engine::Log::Error("bad preference " + std::string(key) + " \"" + engine::TextExcerpt(text) +
                           "\", read as 0");
    return 0;
}

// Counts day boundaries crossed, not spans of 24 hours. Each time is cut to its day number first,
// so 86399 and 86400 are one second apart yet give 1 - 0 = 1, while 86400 and 172799 give 0.
int GameDataStatics::IntervalDay(int64_t lastTimeSeconds, int64_t currentTimeSeconds) {
    return static_cast<int>(currentTimeSeconds / SECONDS_PER_DAY - lastTimeSeconds / SECONDS_PER_DAY);
}

// Both arguments are passed to FromSeconds, so callers must hand over seconds, as InitDailyBonus
// does with its stored time.
bool GameDataStatics::IsSameMonth(int64_t lastTimeMillis, int64_t currentTimeMillis) {
    // The month number alone: a stored count carries over to the same month of a later year.
    const engine::DateTime last = engine::DateTime::FromSeconds(lastTimeMillis);
    const engine::DateTime now = engine::DateTime::FromSeconds(currentTimeMillis);
    return last.month == now.month;
}

// Loads the sign-in state and decides whether today can still be signed: a flag of 0 leaves today
// open, 1 closes it. The stored time has to be parsed before the day and month comparisons below.
void GameDataMgr::InitDailyBonus() {
    m_iHaveSignedDays = SIGNIN_TIMES.Read(0);
    m_iTodaySignFlag = TODAY_SIGN_FLAG.Read(0);
    m_strLastSignTime = Prefs::GetString(LAST_SIGN_TIME, "0");
    m_lLastSignTime = ParseStoredTime(LAST_SIGN_TIME, m_strLastSignTime);
    const int64_t now = GetServerTime();
    // No signing offline.
    if (!Platform::IsNetworkAccess() || now == 0 || now == -1) {
        m_iTodaySignFlag = 1;
        return;
    }
    // Already signed on this calendar day. The count stays as stored.
    if (IntervalDay(m_lLastSignTime, now) == 0) {
        m_iTodaySignFlag = 1;
        return;
    }
    m_iTodaySignFlag = 0;
    // The month test comes before the limit test, so a full count left from the previous month is
    // reset to 0 and today stays open instead of being closed by the old total.
    if (!IsSameMonth(m_lLastSignTime, now)) {
        m_iHaveSignedDays = 0;
        Prefs::SetInt(SIGNIN_TIMES, 0);
    } else if (m_iHaveSignedDays >= g_iMaxSignDays) {
        // The month is complete. Between the calendar's last cell and this, today stays open: the
        // launch still shows the calendar and its hint stays lit, with no cell left to claim.
        m_iTodaySignFlag = 1;
    }
}

// Records today's sign-in. Nothing here checks the flag, so the caller must know that today is
// still open: a second call on the same day would count another day. The time, flag and count are
// all set before the one save at the end.
void GameDataMgr::SaveSignData() {
    m_lLastSignTime = GetServerTime();
    m_strLastSignTime = std::to_string(m_lLastSignTime);
    Prefs::SetString(LAST_SIGN_TIME, m_strLastSignTime);
    m_iTodaySignFlag = 1;
    Prefs::SetInt(TODAY_SIGN_FLAG, m_iTodaySignFlag);
    m_iHaveSignedDays = SIGNIN_TIMES.Clamp(m_iHaveSignedDays + 1);
    Prefs::SetInt(SIGNIN_TIMES, m_iHaveSignedDays);
    Prefs::SaveInBackground();
}

// Appends an "id,time," pair; signing item 301 at second 1700000000 adds "301,1700000000,". The
// closing comma lets the next call append directly. The split list is rebuilt from the whole
// string so that IsSigninInCurMonth sees the new pair at once.
void GameDataMgr::SaveEquipSignedTime(int equipId) {
    m_strSiginEquipData += std::to_string(equipId) + "," + std::to_string(GetServerTime()) + ",";
    Prefs::SetString(SIGNIN_EQUIP_TIME, m_strSiginEquipData);
    m_arrSiginData.clear();
    for (const auto& piece : QDX_DATA_TABLE::TextTable::Split(m_strSiginEquipData, ','))
        m_arrSiginData.emplace_back(piece);
}

bool GameDataMgr::IsSigninInCurMonth(int equipId) const {
    const std::string id = std::to_string(equipId);
    // Ids sit at even positions with their times right after them, hence the step of two. The i +
    // 1 bound skips a last piece that has no partner, such as an empty one after the closing
    // comma.
    for (size_t i = 0; i + 1 < m_arrSiginData.size(); i += 2)
        if (m_arrSiginData[i] == id)
            return IsSameMonth(ParseStoredTime(SIGNIN_EQUIP_TIME, m_arrSiginData[i + 1]), GetServerTime());
    return false;
}

// A last draw on another calendar day grants one free draw and stores it. On the same day the
// stored count stands, with 1 when there is none.
void GameDataMgr::InitDataNeedServiveTime() {
    const int64_t last = ParseStoredTime(LAST_FREE_RAFFLE_TIME_USE_DOLLAR,
                                         Prefs::GetString(LAST_FREE_RAFFLE_TIME_USE_DOLLAR, "0"));
    if (IntervalDay(last, GetServerTime()) != 0) {
        m_iFreeRaffleTimesUseDollar = 1;
        Prefs::SetInt(FREE_RAFFLE_TIMES_USE_DOLLAR, 1);
    } else {
        m_iFreeRaffleTimesUseDollar = FREE_RAFFLE_TIMES_USE_DOLLAR.Read(1);
    }
}

void GameDataMgr::SaveUseDollarFreeRaffleTime() {
    Prefs::SetString(LAST_FREE_RAFFLE_TIME_USE_DOLLAR, std::to_string(GetServerTime()));
    Prefs::SaveInBackground();
}

int64_t GameDataMgr::GetSurviveModeUseTime() const {
    return GetServerTime() * TICKS_PER_SECOND;
}

// On Android a missing network gives 0 instead of a time, so callers there must treat 0 as "no
// time known". Other platforms read the clock whether or not there is a network.
int64_t GameDataMgr::GetNowTicks() {
    if (engine::Application::platform() == engine::RuntimePlatform::Android)
        return Platform::IsNetworkAccess() ? GetServerTime() * TICKS_PER_SECOND : 0;
    return GetServerTime() * TICKS_PER_SECOND;
}

// Restores the survival tries at load. A start time from another calendar day refills them all;
// within the same day at most one try is added, however long the recovery has been running.
void GameDataMgr::InitSurviveModeData() {
    m_iSurviveLeftTimes = SURVIVE_LEFT_TIMES.Read(SurviveModeTotalTimes);
    m_lRecoveryTimesBeginTime = ParseStoredTime(
        SURVIVE_RECOVERY_TIMES_BEGIN_TIME, Prefs::GetString(SURVIVE_RECOVERY_TIMES_BEGIN_TIME, "0"), true);
    const int64_t now = GetSurviveModeUseTime();
    if (now / TICKS_PER_DAY != m_lRecoveryTimesBeginTime / TICKS_PER_DAY) {
        m_iSurviveLeftTimes = SurviveModeTotalTimes;
        Prefs::SetInt(SURVIVE_LEFT_TIMES, m_iSurviveLeftTimes);
        return;
    }
    if (now / TICKS_PER_SECOND - m_lRecoveryTimesBeginTime / TICKS_PER_SECOND <= RecovertyDurationTime)
        return;
    SetSurviveLeftTimes(m_iSurviveLeftTimes + 1);
    // Full tries with an old start time also reach this point. With a total of 5, say, the call
    // above stores 6, and this brings both the field and the preference back to 5.
    if (m_iSurviveLeftTimes >= SurviveModeTotalTimes + 1) {
        m_iSurviveLeftTimes = SurviveModeTotalTimes;
        Prefs::SetInt(SURVIVE_LEFT_TIMES, m_iSurviveLeftTimes);
    }
}

void GameDataMgr::SetSurviveLeftTimes(int value) {
    m_iSurviveLeftTimes = value;
    // Recovery runs only while a try is missing, so a value at or above the total leaves the start
    // time alone.
    if (value <= SurviveModeTotalTimes - 1) SetSurviveModeTimesBeginRecoveryTime();
    Prefs::SetInt(SURVIVE_LEFT_TIMES, value);
}

void GameDataMgr::SetSurviveModeTimesBeginRecoveryTime() {
    const int64_t now = GetSurviveModeUseTime();
    // A recovery still running keeps its start: using a second try a minute after the first does
    // not push back the first one's return. Only a start at least one second older than the full
    // duration is replaced.
    if (now - m_lRecoveryTimesBeginTime >= (RecovertyDurationTime + 1) * TICKS_PER_SECOND) {
        m_lRecoveryTimesBeginTime = now;
        Prefs::SetString(SURVIVE_RECOVERY_TIMES_BEGIN_TIME, std::to_string(now));
    }
}

// Returns the countdown text, or an empty string when the tries are full, and also grants the try
// once the duration has passed. It therefore changes and stores state each time a recovery ends.
std::string GameDataMgr::UpdateSurviveTimesTime() {
    if (m_iSurviveLeftTimes == SurviveModeTotalTimes) return {};
    const int64_t now = GetSurviveModeUseTime();
    int64_t elapsed = now - m_lRecoveryTimesBeginTime;
    if (elapsed > RecovertyDurationTime * TICKS_PER_SECOND - 1) {
        SetSurviveLeftTimes(m_iSurviveLeftTimes + 1);
        // Set here as well, because SetSurviveLeftTimes restarts the clock only one second after
        // the duration. At exactly the duration it would keep the old start and the next call
        // would grant another try.
        m_lRecoveryTimesBeginTime = now;
        Prefs::SetString(SURVIVE_RECOVERY_TIMES_BEGIN_TIME, std::to_string(now));
        if (m_iSurviveLeftTimes == SurviveModeTotalTimes) return {};
        elapsed = 0;
    }
    const int64_t s = elapsed / TICKS_PER_SECOND;
    // Taking 1799 for the duration and 75 seconds elapsed, the minutes are 1724 / 60 = 28 and the
    // seconds 59 - 15 = 44, shown as 28:44. Seconds need a leading zero from s % 60 = 50 on, where
    // 59 - 50 = 9.
    const int64_t m = (RecovertyDurationTime - s) / 60;
    const std::string minutes = (m <= 9 ? "0" : "") + std::to_string(m);
    const std::string seconds = (s % 60 >= 50 ? "0" : "") + std::to_string(59 - s % 60);
    return "After " + minutes + ":" + seconds + " add 1 times";
}
