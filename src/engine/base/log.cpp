#include "engine/base/log.h"

#include <atomic>
#include <thread>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "engine/base/map.h"

namespace gorvanth::engine {

namespace {

using Listeners = Map<int, std::function<void(LogLevel, std::string_view)>>;

const std::thread::id kMainThread = std::this_thread::get_id();
std::atomic<LogLevel> printedLevel = LogLevel::Warning;

Listeners& listeners() {
    static Listeners all;
    return all;
}

spdlog::logger& output() {
    static const std::shared_ptr<spdlog::logger> logger = [] {
        auto made = spdlog::stderr_color_mt("gorvanth");
        made->set_pattern("[%^%l%$] %v");
        return made;
    }();
    return *logger;
}

}  // namespace

void logLine(LogLevel level, std::string_view text) {
    if (level >= printedLevel) {
        constexpr Array<spdlog::level::level_enum, 3> kLevels{spdlog::level::info, spdlog::level::warn,
                                                              spdlog::level::err};
        output().log(kLevels[static_cast<int>(level)], spdlog::string_view_t(text.data(), text.size()));
    }
    static bool insideListener = false;
    if (std::this_thread::get_id() != kMainThread || insideListener) {
        return;
    }
    insideListener = true;
    for (const auto& listener : listeners().values()) {
        guarded("Error in a log listener", [&] { listener(level, text); });
    }
    insideListener = false;
}

void setLogLevel(LogLevel level) {
    printedLevel = level;
}

int addLogListener(std::function<void(LogLevel, std::string_view)> listener) {
    static int lastId = 0;
    listeners().set(++lastId, std::move(listener));
    return lastId;
}

void removeLogListener(int id) {
    listeners().remove(id);
}

}  // namespace gorvanth::engine
