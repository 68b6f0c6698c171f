// The game's log, with three levels. A line at error level is only a line: tripped guards are counted in error.h.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace gorvanth::engine {

enum class LogLevel { Info, Warning, Error, Off };

void logLine(LogLevel level, std::string_view text);
/// A line that the player or a developer must see in the terminal, below the printed level too: a failure of the
/// game's own, a file set aside.
void logNotice(LogLevel level, std::string_view text);
/// Lines below this level are not printed to the terminal; the log file takes them all. Off silences the notices too.
void setLogLevel(LogLevel level);
LogLevel logLevel();
/// Whether notices are printed below the printed level; setLogLevel decides it unless this is called after it.
void setNoticesPrinted(bool printed);
/// From now on every line goes to this file as well. A file left by the run before is kept under `lastPath`.
void openLogFile(const std::string& path, const std::string& lastPath);

/// Listeners get every line that the main thread logs, printed or not. The result removes the listener again.
int addLogListener(std::function<void(LogLevel, std::string_view)> listener);
void removeLogListener(int id);

/// Decides, for each line that the main thread logs with `logLine`, whether it is written at all; it may add to the
/// line. A gate that returns false holds the line back from the log, the terminal and the listeners alike. Notices
/// always pass. Returns the gate that was in place.
using LogGate = bool (*)(LogLevel level, std::string& line);
LogGate setLogGate(LogGate gate);

inline void logInfo(std::string_view text) {
    logLine(LogLevel::Info, text);
}

inline void logWarning(std::string_view text) {
    logLine(LogLevel::Warning, text);
}

inline void logError(std::string_view text) {
    logLine(LogLevel::Error, text);
}

template <class First, class... Rest>
void logInfo(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    logInfo(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void logWarning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    logWarning(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void logError(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    logError(fmt::format(format, first, rest...));
}

}  // namespace gorvanth::engine
