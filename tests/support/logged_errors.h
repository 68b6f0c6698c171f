// For tests of what the game reports: the errors, or all the lines, logged while one of these lives.
#pragma once

#include <string>
#include <string_view>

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

}  // namespace gorvanth
