// The testers' panel for the live events' time windows: show them in local time against the server's clock, and
// retype them.
#include "hud/widgets/simple_time_editor.h"

#include <charconv>
#include <ctime>
#include <stdexcept>

#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "progression/game_event_manager.h"
#include "progression/game_event_so.h"

namespace gorvanth {
namespace {

constexpr std::int64_t kMillis = 1000;
constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

/// The parts of a date and time, in one time zone.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// A std::tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1; toTm
// reverses this.
DateTime fromTm(const std::tm& parts) {
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

std::tm toTm(const DateTime& at) {
    std::tm parts{};
    parts.tm_year = at.year - 1900;
    parts.tm_mon = at.month - 1;
    parts.tm_mday = at.day;
    parts.tm_hour = at.hour;
    parts.tm_min = at.minute;
    parts.tm_sec = at.second;
    // A negative value makes mktime work out whether daylight saving applies on that date. Left at
    // 0, summer times would come out shifted in zones that use it.
    parts.tm_isdst = -1;
    return parts;
}

// The division drops the part below a second, so a timestamp loaded into the fields and saved
// again comes back as whole seconds.
DateTime localOf(std::int64_t millis) {
    const std::time_t seconds = static_cast<std::time_t>(millis / kMillis);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return fromTm(parts);
}

DateTime utcOf(std::int64_t millis) {
    const std::time_t seconds = static_cast<std::time_t>(millis / kMillis);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    return fromTm(parts);
}

std::int64_t millisOfLocal(const DateTime& at) {
    std::tm parts = toTm(at);
    return static_cast<std::int64_t>(std::mktime(&parts)) * kMillis;
}

std::string full(const DateTime& at) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", at.year, at.month, at.day, at.hour, at.minute, at.second);
}

std::string shortForm(const DateTime& at) {
    return fmt::format("{:02}-{:02} {:02}:{:02}", at.month, at.day, at.hour, at.minute);
}

// The month must be 1 to 12, as it indexes the table; readFields clamps it first. 2000 and 2024
// are leap years, 1900 is not.
int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// The number must fill the whole text: an empty field, "12a", " 5" and a value too big for an int
// all throw, and SaveTimeChanges catches it. A minus sign is accepted here and left to the
// caller's clamp.
int parseWhole(const Ref<InputField>& field) {
    const std::string& text = field->text();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        throw std::invalid_argument("\"" + text + "\" is not a whole number");
    }
    return value;
}

/// The six fields as a date and time, each clamped to its range; a day beyond its month is refused.
DateTime readFields(const std::array<Ref<InputField>, 6>& fields) {
    // Hour 30 becomes 23 and month 13 becomes 12, but the day is clamped only to 31. The check
    // below then refuses 31 April instead of letting mktime roll it over to 1 May.
    DateTime at{clamp(parseWhole(fields[0]), 1, 9999), clamp(parseWhole(fields[1]), 1, 12),
                clamp(parseWhole(fields[2]), 1, 31),   clamp(parseWhole(fields[3]), 0, 23),
                clamp(parseWhole(fields[4]), 0, 59),   clamp(parseWhole(fields[5]), 0, 59)};
    if (at.day > daysInMonth(at.year, at.month)) {
        throw std::invalid_argument(fmt::format("{}-{:02} has no day {}", at.year, at.month, at.day));
    }
    return at;
}

// Fields that are not set are skipped. All but the year are padded to two digits, so 5 is written
// as "05".
void writeFields(const std::array<Ref<InputField>, 6>& fields, const DateTime& at) {
    const int parts[] = {at.year, at.month, at.day, at.hour, at.minute, at.second};
    for (int i = 0; i < 6; ++i) {
        if (fields[i]) {
            fields[i]->setText(i == 0 ? std::to_string(parts[i]) : fmt::format("{:02}", parts[i]));
        }
    }
}

void setText(const Ref<Label>& label, std::string text) {
    if (label) {
        label->text = std::move(text);
    }
}

}  // namespace

// The order of the tests matters: a disabled event says so whatever its times, and the last return
// is reached only when a known time lies past the end.
std::pair<std::string, std::string> SimpleTimeEditor::describeState(const GameEventSO& event, std::int64_t now) {
    if (!event.isEnabled) {
        return {"<color=#9E9E9E>已禁用</color>", ""};
    }
    // Both ends count as running. The test for 1 keeps an unknown time of 0 from falling inside a
    // window that starts at 0.
    if (now >= 1 && event.startTimeStamp <= now && now <= event.endTimeStamp) {
        const std::int64_t left = (event.endTimeStamp - now) / kMillis;
        const std::int64_t days = left / kSecondsPerDay;
        const std::string dayPart = days >= 1 ? fmt::format("{}天 ", days) : "";
        // With 93784 seconds left, days is 1 and rest is 7384, which prints as 02:03:04 after the
        // day part.
        const std::int64_t rest = left % kSecondsPerDay;
        return {"<color=#4CAF50>进行中</color>",
                fmt::format("剩余: {}{:02}:{:02}:{:02}", dayPart, rest / 3600, rest / 60 % 60, rest % 60)};
    }
    // Without a server time the clock stands at its very beginning, before every event.
    if (now < 1 || now < event.startTimeStamp) {
        return {"<color=#FFC107>未开始</color>", fmt::format("将在 {} 开始", shortForm(localOf(event.startTimeStamp)))};
    }
    return {"<color=#9E9E9E>已结束</color>", fmt::format("已于 {} 结束", shortForm(localOf(event.endTimeStamp)))};
}

// The fields are filled before the buttons are wired, and a panel may lack any of the buttons.
void SimpleTimeEditor::onStart() {
    LoadCurrentTime();
    if (saveButton) {
        saveButton->onClick.add([this] { SaveTimeChanges(); });
    }
    if (refreshButton) {
        refreshButton->onClick.add([this] { RefreshDisplay(); });
    }
    if (NextButton) {
        NextButton->onClick.add([this] { NextEvent(); });
    }
}

// Overwrites all the typed fields with the selected event's stored times, so edits that were not
// saved are lost here.
void SimpleTimeEditor::LoadCurrentTime() {
    if (targetEvent.empty()) {
        return;
    }
    const GameEventSO& event = *targetEvent[index];
    setText(indexText, std::to_string(index));
    writeFields({startYearInput, startMonthInput, startDayInput, startHourInput, startMinuteInput, startSecondInput},
                localOf(event.startTimeStamp));
    writeFields({endYearInput, endMonthInput, endDayInput, endHourInput, endMinuteInput, endSecondInput},
                localOf(event.endTimeStamp));
    RefreshDisplay();
}

// Rewrites only the labels, so the refresh button leaves whatever has been typed in the fields.
void SimpleTimeEditor::RefreshDisplay() {
    if (targetEvent.empty()) {
        return;
    }
    const GameEventSO& event = *targetEvent[index];
    setText(timeRangeText,
            fmt::format("{} 至 {}", full(localOf(event.startTimeStamp)), full(localOf(event.endTimeStamp))));
    refreshState();
}

// Does not check for an empty list; its callers must. It runs on each update, which keeps the
// countdown moving.
void SimpleTimeEditor::refreshState() {
    const auto [status, remaining] = describeState(*targetEvent[index], GameEventManager::GetServerTime());
    setText(statusText, status);
    setText(remainingTimeText, remaining);
}

// Both times are read and compared before either is stored, so a field that throws or a window in
// the wrong order leaves the event as it was.
void SimpleTimeEditor::SaveTimeChanges() {
    if (targetEvent.empty()) {
        logError("未指定目标SO");
        return;
    }
    try {
        const std::int64_t start = millisOfLocal(readFields(
            {startYearInput, startMonthInput, startDayInput, startHourInput, startMinuteInput, startSecondInput}));
        const std::int64_t end = millisOfLocal(
            readFields({endYearInput, endMonthInput, endDayInput, endHourInput, endMinuteInput, endSecondInput}));
        // Equal times are refused too, so a saved window lasts at least a second.
        if (end <= start) {
            logError("结束时间必须晚于开始时间");
            return;
        }
        GameEventSO& event = *targetEvent[index];
        event.startTimeStamp = start;
        event.endTimeStamp = end;
        RefreshDisplay();
        // The log gives UTC while the panel shows local time: at UTC+8, a typed 08:00 is logged as
        // 00:00.
        logInfo(fmt::format("时间已更新: {} → {}", full(utcOf(start)), full(utcOf(end))));
    } catch (const std::exception& failure) {
        // The typed fields are outside input: a bad one is reported and changes nothing.
        logError(std::string("保存失败: ") + failure.what());
    }
}

void SimpleTimeEditor::NextEvent() {
    if (targetEvent.empty()) {
        return;
    }
    // Wraps to the first event after the last: of three, 2 goes to 0. The check above also keeps
    // the remainder from dividing by zero.
    index = (index + 1) % targetEvent.size();
    LoadCurrentTime();
}

void SimpleTimeEditor::onUpdate() {
    if (!targetEvent.empty()) {
        refreshState();
    }
}

}  // namespace gorvanth
