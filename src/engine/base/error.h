// Failures and the guards that survive them. A broken rule (an empty handle, a bad index) throws an Error; the frame
// loop and the game's long procedures catch it with guarded(), which logs it, counts it and lets the game go on.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gorvanth::engine {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);

    /// The calls that led here, one a line. Slow: it runs the symbolizer.
    std::string trace() const;

private:
    std::array<void*, 14> frames_{};
    int frameCount_ = 0;
};

[[noreturn]] void fail(std::string_view message);
[[noreturn]] void failIndex(int index, int size);

/// Logs and counts the exception that is being handled.
void reportCaught(std::string_view message, std::string_view subject = {}) noexcept;

int guardsTripped();
/// What the first few tripped guards logged.
const std::vector<std::string>& guardReports();
void resetGuards();
/// Adds a call trace to each new kind of report. Setting GORVANTH_TRACE in the environment does the same.
void setTraceGuards(bool on);

/// Runs the step. If it throws, logs the message and the cause, and returns false.
template <class Step>
bool guarded(std::string_view message, Step&& step) {
    try {
        step();
        return true;
    } catch (...) {
        reportCaught(message);
        return false;
    }
}

/// The same, naming a subject: a text, a number, a handle or `this`.
template <class Subject, class Step>
bool guarded(std::string_view message, const Subject& subject, Step&& step) {
    try {
        step();
        return true;
    } catch (...) {
        if constexpr (std::is_convertible_v<const Subject&, std::string_view>) {
            reportCaught(message, subject);
        } else if constexpr (std::is_arithmetic_v<Subject>) {
            reportCaught(message, std::to_string(subject));
        } else {
            reportCaught(message, describe(subject));
        }
        return false;
    }
}

}  // namespace gorvanth::engine
