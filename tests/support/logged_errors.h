// For tests of what the game reports: the errors, or all the lines, logged while one of these lives.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/list.h"
#include "engine/base/log.h"
#include "engine/fwd.h"

namespace gorvanth {

/// Collects the errors logged while it lives.
class LoggedErrors {
public:
    LoggedErrors()
        : listener_(addLogListener([this](LogLevel level, std::string_view text) {
              if (level == LogLevel::Error) {
                  errors.add(std::string(text));
              }
          })) {}
    ~LoggedErrors() { removeLogListener(listener_); }
    LoggedErrors(const LoggedErrors&) = delete;
    LoggedErrors& operator=(const LoggedErrors&) = delete;

    List<std::string> errors;

private:
    int listener_;
};

/// Collects every line logged while it lives, errors and the rest, or only those of `least` and graver.
class LoggedLines {
public:
    explicit LoggedLines(LogLevel least = LogLevel::Info)
        : listener_(addLogListener([this, least](LogLevel level, std::string_view text) {
              if (level >= least) {
                  lines.add(std::string(text));
              }
          })) {}
    ~LoggedLines() { removeLogListener(listener_); }
    LoggedLines(const LoggedLines&) = delete;
    LoggedLines& operator=(const LoggedLines&) = delete;

    /// Whether a line begins with `start`.
    bool has(std::string_view start) const {
        return lines.any([&](const std::string& line) { return line.starts_with(start); });
    }
    /// Whether a line holds `piece` anywhere.
    bool anyHolds(std::string_view piece) const {
        return !piece.empty() &&
               lines.any([&](const std::string& line) { return line.find(piece) != std::string::npos; });
    }
    /// How many lines hold `piece` somewhere.
    int countHolding(std::string_view piece) const {
        return lines.count([&](const std::string& line) { return line.find(piece) != std::string::npos; });
    }

    List<std::string> lines;

private:
    int listener_;
};

/// Hands every line logged while it lives to a listener of the test's own. A test that stops early at a failed check
/// thus leaves no listener behind on its locals; `stop` ends the listening sooner.
class LogListening {
public:
    explicit LogListening(std::function<void(LogLevel, std::string_view)> listener)
        : listener_(addLogListener(std::move(listener))) {}
    ~LogListening() { stop(); }
    LogListening(const LogListening&) = delete;
    LogListening& operator=(const LogListening&) = delete;

    void stop() {
        if (listener_ != 0) {
            removeLogListener(listener_);
            listener_ = 0;
        }
    }

private:
    int listener_;
};

}  // namespace gorvanth
