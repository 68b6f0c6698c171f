/*
 * Splits the current moment into date and time fields, in universal or in local time. Both take
 * the moment from calendarNow, so one fixed with setCalendarNow holds for both until it is
 * cleared.
 */
#include "engine/io/calendar.h"

#include <ctime>

namespace gorvanth::engine {
namespace {

std::optional<std::chrono::system_clock::time_point> fixedMoment;

CalendarTime fromParts(const std::tm& parts) {
    // std::tm counts years from 1900 and months from 0, so 124 and 0 become January 2024.
    return {.year = parts.tm_year + 1900,
            .month = parts.tm_mon + 1,
            .day = parts.tm_mday,
            .hour = parts.tm_hour,
            .minute = parts.tm_min,
            .second = parts.tm_sec};
}

}  // namespace

std::chrono::system_clock::time_point calendarNow() {
    return fixedMoment ? *fixedMoment : std::chrono::system_clock::now();
}

void setCalendarNow(std::optional<std::chrono::system_clock::time_point> moment) {
    fixedMoment = moment;
}

CalendarTime universalTime() {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(calendarNow());
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    return fromParts(parts);
}

CalendarTime localTime() {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(calendarNow());
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return fromParts(parts);
}

}  // namespace gorvanth::engine
