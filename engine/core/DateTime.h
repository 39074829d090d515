#pragma once
// Calendar date and time (proleptic Gregorian), and the device's injectable local clock.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Globals.h"

namespace engine {

struct DateTime {
    int year = 1;
    int month = 1;  // 1-12
    int day = 1;    // 1-31
    int hour = 0;
    int minute = 0;
    int second = 0;

    // The calendar's last moment, 9999-12-31T23:59:59, in seconds; its first is 0.
    static constexpr int64_t kMaxSeconds = 315537897599;

    // Whole seconds since 0001-01-01 00:00:00.
    int64_t ToSeconds() const;
    // A moment outside the calendar is taken as its nearer end.
    static DateTime FromSeconds(int64_t seconds);
    // 0 = Sunday.
    int DayOfWeek() const;
    int DayOfYear() const;
    static int DaysInMonth(int year, int month);
    // "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM:SS"; none when malformed or out of range.
    static std::optional<DateTime> Parse(std::string_view text);
    std::string ToString() const;
    bool operator==(const DateTime&) const = default;
};

// The device's local clock: a starting date that runs on with real time since start-up.
class LocalClock {
  public:
    static DateTime Now();
    static int64_t NowSeconds();
    // Sets the clock to this date at the current moment; time runs on from there.
    static void Set(const DateTime& now);

  private:
    static inline int64_t baseSeconds_ = 0;
    RESET_WITH_ENGINE(baseSeconds_);
    static inline double baseRealtime_ = 0;
    RESET_WITH_ENGINE(baseRealtime_);
    static inline bool set_ = false;
    RESET_WITH_ENGINE(set_);
};

}  // namespace engine
