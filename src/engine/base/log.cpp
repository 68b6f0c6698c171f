/*
 * Routes log lines to the terminal through one spdlog logger, to an optional file through another,
 * and to registered listeners. A line from logLine first passes the gate, if one is set; logNotice
 * goes round the gate and has a printing switch of its own. The printed level filters the terminal
 * only, so the file also takes lines that are not printed. Gate and listeners run on the main
 * thread alone, and each has a flag that stops it from being re-entered by lines it logs itself.
 */
#include "engine/base/log.h"

#include <atomic>
#include <filesystem>
#include <thread>
#include <utility>

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "engine/base/map.h"

namespace gorvanth::engine {

namespace {

using Listeners = Map<int, std::function<void(LogLevel, std::string_view)>>;

const std::thread::id kMainThread = std::this_thread::get_id();
// Off ranks above Error, so with it `level >= printedLevel` fails for Info, Warning and Error
// alike.
std::atomic<LogLevel> printedLevel = LogLevel::Warning;
std::atomic<bool> noticesPrinted = true;

Listeners& listeners() {
    static Listeners all;
    return all;
}

spdlog::logger& output() {
    // Built once, on first use: stderr_color_mt registers the name with spdlog, which throws when
    // a name is registered twice.
    static const std::shared_ptr<spdlog::logger> logger = [] {
        auto made = spdlog::stderr_color_mt("gorvanth");
        made->set_pattern("[%^%l%$] %v");
        return made;
    }();
    return *logger;
}

/// Empty until a file is opened.
std::shared_ptr<spdlog::logger>& fileOutput() {
    static std::shared_ptr<spdlog::logger> logger;
    return logger;
}

spdlog::level::level_enum levelOf(LogLevel level) {
    // Indexed by the enumerator's value, so the order must follow LogLevel. Off has no entry: it
    // is a threshold, not a level to log a line at.
    constexpr Array<spdlog::level::level_enum, 3> kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return kLevels[static_cast<int>(level)];
}

void writeLine(LogLevel level, std::string_view text, bool printed) {
    // Passed as a view, the text is logged as it stands; braces in it are not taken for format
    // fields.
    const spdlog::string_view_t line(text.data(), text.size());
    if (printed) {
        output().log(levelOf(level), line);
    }
    // The loaded copy keeps the logger alive until the line is written, even if openLogFile swaps
    // in another meanwhile.
    if (const std::shared_ptr<spdlog::logger> file = std::atomic_load(&fileOutput())) {
        file->log(levelOf(level), line);
    }
}

void tellListeners(LogLevel level, std::string_view text);

LogGate gate = nullptr;

}  // namespace

void logLine(LogLevel level, std::string_view text) {
    static bool insideGate = false;
    // A line that the gate itself logs skips the gate, which would otherwise call itself without
    // end.
    if (gate != nullptr && !insideGate && std::this_thread::get_id() == kMainThread) {
        // The gate may change the line, so it gets a string of its own; file, terminal and
        // listeners then all see the changed text.
        std::string line(text);
        insideGate = true;
        const bool passes = gate(level, line);
        insideGate = false;
        if (!passes) {
            return;
        }
        writeLine(level, line, level >= printedLevel);
        tellListeners(level, line);
        return;
    }
    writeLine(level, text, level >= printedLevel);
    tellListeners(level, text);
}

LogGate setLogGate(LogGate next) {
    // The caller can put the returned gate back later; null means no gate.
    return std::exchange(gate, next);
}

void logNotice(LogLevel level, std::string_view text) {
    writeLine(level, text, noticesPrinted || level >= printedLevel);
    tellListeners(level, text);
}

namespace {

void tellListeners(LogLevel level, std::string_view text) {
    static bool insideListener = false;
    // A line logged by a listener is still written, but not told to the listeners, which would
    // recurse.
    if (std::this_thread::get_id() != kMainThread || insideListener) {
        return;
    }
    insideListener = true;
    // values() is a copy, so a listener may add or remove listeners here. The change counts from
    // the next line on.
    for (const auto& listener : listeners().values()) {
        guarded("Error in a log listener", [&] { listener(level, text); });
    }
    insideListener = false;
}

}  // namespace

void setLogLevel(LogLevel level) {
    printedLevel = level;
    noticesPrinted = level != LogLevel::Off;
}

LogLevel logLevel() {
    return printedLevel;
}

void setNoticesPrinted(bool printed) {
    noticesPrinted = printed;
}

void openLogFile(const std::string& path, const std::string& lastPath) {
    std::error_code error;
    // The error code keeps a failed rename, as when there is no earlier file, from throwing. It
    // must come before the sink is made, since the sink's `true` empties the file at `path`.
    std::filesystem::rename(path, lastPath, error);
    try {
        auto made = std::make_shared<spdlog::logger>("gorvanth-file",
                                                     std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true));
        made->set_pattern("%H:%M:%S.%e [%l] %v");
        made->set_level(spdlog::level::info);
        // A line is on the disk before the next is logged, so that a crash or a kill leaves the lines up to it.
        made->flush_on(spdlog::level::info);
        std::atomic_store(&fileOutput(), made);
    } catch (const std::exception& failure) {
        // The stored logger is untouched at this point, so the notice still reaches a file opened
        // earlier.
        logNotice(LogLevel::Error, std::string("The log file cannot be written: ") + failure.what());
    }
}

int addLogListener(std::function<void(LogLevel, std::string_view)> listener) {
    static int lastId = 0;
    // Ids count up from 1 and are not given out again after a removal, so an old id cannot remove
    // a newer listener.
    listeners().set(++lastId, std::move(listener));
    return lastId;
}

void removeLogListener(int id) {
    listeners().remove(id);
}

}  // namespace gorvanth::engine
