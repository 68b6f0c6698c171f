/*
 * Records where a failure arose as it is thrown, and keeps a shared tally of the failures that
 * were caught. An Error stores raw return addresses, and trace() has an outside program turn them
 * into file names and lines. reportCaught() looks at the exception in flight, so it must be called
 * from within a catch block; it counts each one, but logs and keeps a limited number.
 */
#include "engine/base/error.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <unordered_map>

#include <execinfo.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/base/map.h"
#include "engine/base/strings.h"

namespace gorvanth::engine {

namespace {

constexpr std::size_t kKeptReports = 20;
/// A guard that trips in every frame would drown the log.
constexpr int kLoggedRepeats = 5;

struct Guards {
    std::mutex mutex;
    int tripped = 0;
    bool trace = std::getenv("GORVANTH_TRACE") != nullptr;
    std::vector<std::string> reports;
    std::unordered_map<std::string, int> repeats;
};

// Made on first use, so a failure while other static objects are being built finds it ready.
Guards& guards() {
    static Guards state;
    return state;
}

std::string outputOf(const std::string& command) {
    std::string output;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) {
            output += static_cast<char>(c);
        }
        pclose(pipe);
    }
    return output;
}

}  // namespace

Error::Error(const std::string& message) : std::runtime_error(message) {
    frameCount_ = backtrace(frames_.data(), static_cast<int>(frames_.size()));
}

std::string Error::trace() const {
    // The process is named by number because the command runs in another process, where /proc/self
    // would be a different program.
    std::string command = fmt::format("llvm-symbolizer-19 --pretty-print --obj=/proc/{}/exe", getpid());
    for (int i = 0; i < frameCount_; ++i) {
        // A return address points just behind its call.
        command += fmt::format(" {:#x}", reinterpret_cast<std::uintptr_t>(frames_[i]) - 1);
    }
    std::string trace;
    for (const std::string& line : split(outputOf(command + " 2>/dev/null"), '\n')) {
        const std::size_t at = line.rfind(" at ");
        if (at == std::string::npos || contains(line, "??") || contains(line, "/engine/base/") ||
            contains(line, "/include/")) {
            continue;
        }
        // Keeps what follows the last slash, as in "floor.cpp:12:5". Without the symbolizer there
        // are no lines, and the trace is empty.
        trace += fmt::format("\n    at {}", line.substr(line.rfind('/') + 1));
    }
    return trace;
}

void fail(std::string_view message) {
    throw Error(std::string(message));
}

void failIndex(int index, int size) {
    throw Error(fmt::format("index {} is outside a size of {}", index, size));
}

void detail::failKey(std::string_view key) {
    throw Error(fmt::format("no such key \"{}\"", key));
}

void reportCaught(std::string_view message, std::string_view subject) noexcept {
    Guards& state = guards();
    std::unique_lock lock(state.mutex);
    ++state.tripped;

    std::string cause = "unknown failure";
    const Error* error = nullptr;
    try {
        // Throws the caller's exception again to learn its type. The caller's handler keeps the
        // object alive, so `error` stays valid after this inner catch.
        throw;
    } catch (const std::exception& caught) {
        cause = caught.what();
        error = dynamic_cast<const Error*>(&caught);
    } catch (...) {
    }

    // The subject is left out of the key: one failure met on six objects counts as one kind,
    // logged five times and then only counted.
    const int repeats = ++state.repeats[std::string(message) + cause];
    if (repeats > kLoggedRepeats) {
        return;
    }
    std::string report = fmt::format("{}{} ({})", message, subject, cause);
    if (repeats == 1 && state.reports.size() < kKeptReports) {
        if (state.trace && error != nullptr) {
            report += error->trace();
        }
        state.reports.push_back(report);
    }
    // Let go before logging, so that guards on other threads need not wait for the log.
    lock.unlock();
    logNotice(LogLevel::Error, report);
}

int guardsTripped() {
    const std::lock_guard lock(guards().mutex);
    return guards().tripped;
}

const std::vector<std::string>& guardReports() {
    return guards().reports;
}

void resetGuards() {
    Guards& state = guards();
    const std::lock_guard lock(state.mutex);
    state.tripped = 0;
    state.reports.clear();
    state.repeats.clear();
}

void setTraceGuards(bool on) {
    guards().trace = on;
}

}  // namespace gorvanth::engine
