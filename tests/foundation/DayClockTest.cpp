// The sign-in calendar, the daily free dollar draw and the survival tries on the local clock.
#include <gtest/gtest.h>

#include "StoreFixture.h"

using engine::Prefs;

class DayClockTest : public StoreTest {
  protected:
    // The store as a sign-in at `when` left it, with `days` signed this month; then the game opens at
    // `later`.
    void SignedThenOpen(const std::string& when, int days, const std::string& later) {
        Prefs::SetInt("signinTimes", days);
        Prefs::SetInt("todaySignFlag", 1);
        Prefs::SetString("lastSignTime", std::to_string(Seconds(when)));
        DropStores();
        SetClock(later);
        Store()->InitDailyBonus();
    }
};

TEST_F(DayClockTest, SignInOpensOnANewDayAndResetsOnANewMonth) {
    struct Case {
        const char* signedAt;
        int days;
        const char* openedAt;
        bool open;
        int daysAfter;
    };
    const Case cases[] = {
        {"2026-03-10T09:00:00", 4, "2026-03-10T23:59:59", false, 4},    // same day: done
        {"2026-03-10T23:59:00", 4, "2026-03-11T00:01:00", true, 4},     // across midnight
        {"2026-01-31T23:59:00", 12, "2026-02-01T00:01:00", true, 0},    // across a month
        {"2025-03-10T12:00:00", 7, "2026-03-12T12:00:00", true, 7},     // the same month a year later
        {"2026-03-09T12:00:00", 24, "2026-03-10T12:00:00", true, 24},   // past the calendar's 20 cells
        {"2026-12-31T22:00:00", 20, "2027-01-01T08:00:00", true, 0},    // across a year
        {"2026-03-09T12:00:00", 30, "2026-03-10T12:00:00", false, 30},  // the month is complete
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.signedAt) + " -> " + c.openedAt);
        SignedThenOpen(c.signedAt, c.days, c.openedAt);
        EXPECT_EQ(Store()->IsSignComplete(), !c.open);
        EXPECT_EQ(Store()->GetHaveSignedDays(), c.daysAfter);
        EXPECT_EQ(Prefs::GetInt("signinTimes"), c.daysAfter);
        Prefs::DeleteAll();
        DropStores();
    }
}

TEST_F(DayClockTest, SigningWritesTodayAndFlushes) {
    SetClock("2026-03-10T08:30:00");
    Store()->InitDailyBonus();
    ASSERT_FALSE(Store()->IsSignComplete());  // first start ever
    Store()->SaveSignData();
    EXPECT_TRUE(Store()->IsSignComplete());
    EXPECT_EQ(Store()->GetHaveSignedDays(), 1);
    EXPECT_EQ(Prefs::GetString("lastSignTime"), std::to_string(Seconds("2026-03-10T08:30:00")));
    EXPECT_EQ(Prefs::GetInt("todaySignFlag"), 1);
    EXPECT_FALSE(Prefs::dirty());

    // Time runs on from the set date with the game.
    Restart();
    SetClock("2026-03-10T23:59:58");
    engine::Engine::StepSeconds(3);
    Store()->InitDailyBonus();
    EXPECT_FALSE(Store()->IsSignComplete());
}

TEST_F(DayClockTest, OfflineCountsAsSignedWithoutTouchingTheStore) {
    SetOnline(false);
    SignedThenOpen("2026-01-31T12:00:00", 9, "2026-02-02T12:00:00");
    EXPECT_TRUE(Store()->IsSignComplete());
    EXPECT_EQ(Store()->GetHaveSignedDays(), 9);  // no new-month reset offline either
    EXPECT_EQ(Prefs::GetInt("signinTimes"), 9);
    SetOnline(true);
    Store()->InitDailyBonus();
    EXPECT_FALSE(Store()->IsSignComplete());
    EXPECT_EQ(Store()->GetHaveSignedDays(), 0);
}

TEST_F(DayClockTest, EquipmentSignInAnswersFromItsFirstEntry) {
    SetClock("2026-01-15T10:00:00");
    Store()->SaveEquipSignedTime(101);
    SetClock("2026-02-03T10:00:00");
    Store()->SaveEquipSignedTime(401);
    Store()->SaveEquipSignedTime(101);
    EXPECT_EQ(Prefs::GetString("signinEquipTime"),
              "101," + std::to_string(Seconds("2026-01-15T10:00:00")) + ",401," +
                  std::to_string(Seconds("2026-02-03T10:00:00")) + ",101," +
                  std::to_string(Seconds("2026-02-03T10:00:00")) + ",");
    EXPECT_FALSE(Store()->IsSigninInCurMonth(101));  // the January entry decides
    EXPECT_TRUE(Store()->IsSigninInCurMonth(401));
    EXPECT_FALSE(Store()->IsSigninInCurMonth(102));
    Prefs::Save();
    Restart();
    SetClock("2027-02-10T10:00:00");
    EXPECT_TRUE(Store()->IsSigninInCurMonth(401));  // the same month a year later
    SetClock("2027-03-10T10:00:00");
    EXPECT_FALSE(Store()->IsSigninInCurMonth(401));
}

TEST_F(DayClockTest, FreeDollarDrawComesBackEachDayOnlineOrOffline) {
    for (bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        SetOnline(online);
        SetClock("2026-03-10T23:00:00");
        Store()->InitDataNeedServiveTime();
        EXPECT_EQ(Store()->GetUseDollarFreeRaffleTimes(), 1);  // first start ever
        Store()->SetUseDollarFreeRaffleTimes(0);
        Store()->SaveUseDollarFreeRaffleTime();
        Restart();
        Store()->InitDataNeedServiveTime();
        EXPECT_EQ(Store()->GetUseDollarFreeRaffleTimes(), 0);  // used today
        Restart();
        SetClock("2026-03-11T00:00:01");
        Store()->InitDataNeedServiveTime();
        EXPECT_EQ(Store()->GetUseDollarFreeRaffleTimes(), 1);
        Prefs::DeleteAll();
        DropStores();
    }
}

TEST_F(DayClockTest, SurvivalTriesRefillOnePerPeriodAndFillOnANewDay) {
    const int64_t now = Seconds("2026-03-10T12:00:00") * GameDataMgr::TICKS_PER_SECOND;
    auto startWith = [&](int tries, int64_t secondsAgo) {
        Prefs::SetInt("surviveLeftTimes", tries);
        Prefs::SetString("surviveRecoveryTimesBeginTime",
                         std::to_string(now - secondsAgo * GameDataMgr::TICKS_PER_SECOND));
        DropStores();
        return Store()->GetSurviveLeftTimes();
    };
    EXPECT_EQ(startWith(1, 1200), 1);  // same day, 1200 s: no refill
    EXPECT_EQ(startWith(1, 1201), 2);  // 1201 s: one try
    // Still below the full count, so a new refill period begins now.
    EXPECT_EQ(Prefs::GetString("surviveRecoveryTimesBeginTime"), std::to_string(now));
    EXPECT_EQ(startWith(0, 5000), 1);       // at most one per start
    EXPECT_EQ(startWith(3, 5000), 3);       // never above 3
    EXPECT_EQ(startWith(0, 13 * 3600), 3);  // yesterday: full
}

TEST_F(DayClockTest, SurvivalCountdownText) {
    const int64_t now = Seconds("2026-03-10T12:00:00") * GameDataMgr::TICKS_PER_SECOND;
    struct Case {
        int64_t elapsed;
        const char* text;
    };
    for (Case c : {Case{10, "After 19:49 add 1 times"}, Case{0, "After 20:59 add 1 times"},
                   Case{655, "After 09:04 add 1 times"}, Case{1199, "After 00:00 add 1 times"}}) {
        Prefs::SetInt("surviveLeftTimes", 1);
        Prefs::SetString("surviveRecoveryTimesBeginTime",
                         std::to_string(now - c.elapsed * GameDataMgr::TICKS_PER_SECOND));
        DropStores();
        EXPECT_EQ(Store()->UpdateSurviveTimesTime(), c.text) << c.elapsed;
    }
    // A period over: one try more, a new period, its full countdown.
    Prefs::SetInt("surviveLeftTimes", 1);
    Prefs::SetString("surviveRecoveryTimesBeginTime",
                     std::to_string(now - 1000 * GameDataMgr::TICKS_PER_SECOND));
    DropStores();
    engine::Engine::StepSeconds(200);
    EXPECT_EQ(Store()->UpdateSurviveTimesTime(), "After 20:59 add 1 times");
    EXPECT_EQ(Store()->GetSurviveLeftTimes(), 2);
    Store()->SetSurviveLeftTimes(3);
    EXPECT_EQ(Store()->UpdateSurviveTimesTime(), "");
}

// Hand-edited times outside the calendar would overflow the day and month arithmetic: they are
// unreadable, read as 0 with one log line however often the menus read them.
TEST_F(DayClockTest, TimesOutsideTheCalendarReadAsZeroWithOneLogLine) {
    struct Case {
        const char* key;
        std::string stored;
        const char* text;  // the time as the log line shows it
    };
    const Case cases[] = {
        {"lastSignTime", "-9223372036854775808", "-9223372036854775808"},
        {"lastSignTime", "9223372036854775807", "9223372036854775807"},
        {"lastSignTime", "-1", "-1"},
        {"signinEquipTime", "4010,-9223372036854775808,", "-9223372036854775808"},
        {"surviveRecoveryTimesBeginTime", "-9223372036854775808", "-9223372036854775808"},
        {"lastFreeRaffleTimeUseDollar", "315537897600", "315537897600"},  // a second after 9999
        {"dailyTaskLastRefreshTime", "-9223372036854775808", "-9223372036854775808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + std::string(" ") + c.stored);
        Prefs::DeleteAll();
        DropStores();
        Prefs::SetString(c.key, c.stored);
        engine::LogCapture log;
        EXPECT_EQ(Store()->GetSurviveLeftTimes(), 3);
        Store()->SetSurviveLeftTimes(2);  // a refill period from now, measured from the stored time
        // The menu start and the main menu's reward hint both read the day clocks.
        for (int read = 0; read < 2; ++read) {
            Store()->InitDailyBonus();
            Store()->InitDataNeedServiveTime();
            EXPECT_FALSE(Store()->IsSigninInCurMonth(4010));
            EXPECT_FALSE(Store()->IsSignComplete()) << "a time read as 0 is another day";
            EXPECT_EQ(Store()->GetUseDollarFreeRaffleTimes(), 1);
        }
        EXPECT_EQ(log.Count("bad preference " + std::string(c.key) + " \"" + c.text + "\", read as 0"), 1);
    }
}
