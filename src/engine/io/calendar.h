// The wall clock: the date and time of day, in universal and in local time. Tests may stand it still at a moment of
// their choosing.
#pragma once

#include <chrono>
#include <optional>

namespace gorvanth::engine {

struct CalendarTime {
    int year = 1970;
    int month = 1;  ///< 1 to 12
    int day = 1;    ///< 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

std::chrono::system_clock::time_point calendarNow();
/// Empty lets the real clock run again.
void setCalendarNow(std::optional<std::chrono::system_clock::time_point> moment);

CalendarTime universalTime();
CalendarTime localTime();

}  // namespace gorvanth::engine
