/*
 * Converts between calendar fields, text and a count of seconds from 0001-01-01T00:00:00, and runs
 * a settable clock on top. Date arithmetic goes through a day number relative to 1970, from which
 * kYear1Days shifts to the year 1 origin. Parse checks its ranges, but the other conversions trust
 * the fields they are given. LocalClock stores a starting second and the engine's real time at
 * that moment, and derives the present from the difference.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"

namespace engine {
namespace {

// Days from 1970-01-01 for a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and the leap
    // day falls at the very end.
    y -= m <= 2;
    // Rounds down for negative years too, where plain division would round towards zero; yoe then
    // stays within 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365. On the last day of a 400-year cycle, 146096
    // - 100 + 4 - 1 = 145999, which gives year 399 and not 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts months from March as 0, so 10 and 11 are January and February, and the next line
    // moves those into the following calendar year.
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

const int64_t kYear1Days = DaysFromCivil(1, 1, 1);

bool ReadInt(std::string_view s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text must be digits, but a leading minus is accepted, which is why Parse tests
    // lower bounds as well.
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

int64_t DateTime::ToSeconds() const {
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kYear1Days;
    return days * 86400 + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::FromSeconds(int64_t seconds) {
    // Out-of-range input is pinned to the nearest end, so the remainder below cannot be negative.
    // For example, 90061 is one day and 3661 seconds, giving 0001-01-02T01:01:01.
    seconds = std::clamp(seconds, int64_t{0}, kMaxSeconds);
    const int64_t days = seconds / 86400;
    const int64_t rest = seconds - days * 86400;
    DateTime t;
    CivilFromDays(days + kYear1Days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

int DateTime::DayOfWeek() const {
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // 1970-01-01 was a Thursday.
    return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

// Counts from 1: 1 March is day 60, or 61 in a leap year.
int DateTime::DayOfYear() const {
    return static_cast<int>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
                            DaysFromCivil(year, 1, 1)) +
           1;
}

int DateTime::DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    // Century years are leap only when divisible by 400: 2000 has 29 February days, 1900 has 28.
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    DateTime t;
    // The length is settled first, so the fixed positions read below exist. A date alone leaves
    // the time fields at their defaults.
    if (text.size() != 10 && text.size() != 19) return std::nullopt;
    if (text[4] != '-' || text[7] != '-') return std::nullopt;
    if (!ReadInt(text.substr(0, 4), t.year) || !ReadInt(text.substr(5, 2), t.month) ||
        !ReadInt(text.substr(8, 2), t.day))
        return std::nullopt;
    if (text.size() == 19) {
        if ((text[10] != 'T' && text[10] != ' ') || text[13] != ':' || text[16] != ':') return std::nullopt;
        if (!ReadInt(text.substr(11, 2), t.hour) || !ReadInt(text.substr(14, 2), t.minute) ||
            !ReadInt(text.substr(17, 2), t.second))
            return std::nullopt;
    }
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) ||
        t.hour > 23 || t.minute > 59 || t.second > 59 || t.hour < 0 || t.minute < 0 || t.second < 0)
        return std::nullopt;
    return t;
}

std::string DateTime::ToString() const {
    char buf[32];
    // With a four-digit year this gives the 19-character form that Parse reads back.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

DateTime LocalClock::Now() {
    return DateTime::FromSeconds(NowSeconds());
}

int64_t LocalClock::NowSeconds() {
    // A clock nobody has set starts from this fixed date at its first reading, not from the
    // system's time.
    if (!set_) Set(DateTime{2026, 1, 1, 12, 0, 0});
    // Only whole elapsed seconds count: set at real time 10.4 and read at 12.3, the clock has
    // moved by 1.
    return baseSeconds_ + static_cast<int64_t>(std::floor(Time::realtimeAsDouble() - baseRealtime_));
}

void LocalClock::Set(const DateTime& now) {
    // Both bases must be taken together, as the present is the first plus the time since the
    // second.
    baseSeconds_ = now.ToSeconds();
    baseRealtime_ = Time::realtimeAsDouble();
    set_ = true;
}

}  // namespace engine
