// The game's log, with three levels. A line at error level is only a line: tripped guards are counted in error.h.
#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace gorvanth::engine {

enum class LogLevel { Info, Warning, Error, Off };

void logLine(LogLevel level, std::string_view text);
/// Lines below this level are not printed.
void setLogLevel(LogLevel level);

/// Listeners get every line that the main thread logs, printed or not. The result removes the listener again.
int addLogListener(std::function<void(LogLevel, std::string_view)> listener);
void removeLogListener(int id);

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
