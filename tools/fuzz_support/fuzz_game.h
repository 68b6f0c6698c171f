// What the fuzz targets that need the running game share: the game started once, in a data folder of its own, with
// its log off, and a check that a tripped guard counts as a finding.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "app/start.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/scene/frame.h"

namespace gorvanth::fuzzing {

/// More than any start takes, in frames.
inline constexpr int kLongestLoad = 3600;

/// Starts the game as the options say and runs it until its level, or the editor, is up.
inline void startGameForFuzzing(const StartOptions& options) {
    static std::string folder = "/tmp/gorvanth-fuzz-XXXXXX";
    if (mkdtemp(folder.data()) == nullptr) {
        std::abort();
    }
    // The fuzzing engine ends a run that found nothing by exiting; one that found something keeps the folder.
    std::atexit([] { removeFolder(folder); });
    setDataFolder(folder);
    setBackgroundInStep(true);
    setLogLevel(LogLevel::Off);
    launchGame(options);
    for (int frame = 0; frame < kLongestLoad && !levelIsPlayable(); ++frame) {
        runFrame();
    }
    runFrame();
}

/// The first folder that the fuzzing engine was given, where a target writes the seeds it makes; empty for none.
inline std::string firstCorpusFolder(int argc, char** argv) {
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        if (!argument.starts_with("-")) {
            return folderExists(argument) ? argument : std::string();
        }
    }
    return {};
}

/// A guard that trips while the game takes an input is a finding: the game logged an error it did not expect.
inline void stopOnTrippedGuard(int before, const char* target) {
    if (guardsTripped() != before) {
        std::fprintf(stderr, "%s: finding: a guard tripped\n", target);
        std::abort();
    }
}

}  // namespace gorvanth::fuzzing
