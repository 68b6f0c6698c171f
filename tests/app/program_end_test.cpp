// The program ends when it is asked to, in every state it can be in, and a start where the disk is nearly full
// plays and ends by itself.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/game_processes.h"
#include "support/services_process.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

/// How long a game may take to end after SIGTERM.
constexpr auto kEndLimit = 5s;

struct State {
    const char* name;
    List<std::string> options;
};

TEST(ProgramEndTest, SigtermEndsTheGameWithinFiveSecondsInEveryState) {
    GameProcesses games;
    const List<State> states = {
        {"title", {}},
        {"level", {"--floor", "1"}},
        {"home base", {"--floor", "0"}},
        {"phone level", {"--edition", "phone", "--floor", "1"}},
        {"editor", {"--editor"}},
        {"lan host", {"--host-lan", "0"}},
    };
    for (const State& state : states) {
        List<std::string> options = state.options;
        if (options.contains("--host-lan")) {
            options.addAll({"--port-file", games.folder(state.name) + "/port"});
        }
        games.start(state.name, options);
    }
    // Each is well into its state: loading, playing or waiting on its menu.
    std::this_thread::sleep_for(3s);
    for (const State& state : states) {
        const auto asked = std::chrono::steady_clock::now();
        EXPECT_TRUE(games.stop(state.name, kEndLimit)) << state.name << " did not end\n" << games.log(state.name);
        EXPECT_LE(std::chrono::steady_clock::now() - asked, kEndLimit + 1s) << state.name;
    }
}

/// Runs the game in a mount namespace of its own on a small memory disk that has only `freeKilobytes` left, and
/// gives its status (-1 when it had to be ended) and what it printed.
std::pair<int, std::string> playOnNearlyFullDisk(int freeKilobytes, const std::string& folder) {
    constexpr int kDiskKilobytes = 4096;
    const std::string disk = folder + "/disk";
    const std::string output = folder + "/out.txt";
    std::filesystem::create_directories(disk);
    const std::string script = fmt::format(
        "mount -t tmpfs -o size={}k tmpfs {} && head -c {} /dev/zero > {}/filler; exec {} --headless --frames 60 "
        "--edition phone --data-dir {}/data",
        kDiskKilobytes, disk, (kDiskKilobytes - freeKilobytes) * 1024, disk, programBeside("gorvanth"), disk);
    const pid_t pid = fork();
    if (pid == 0) {
        const int log = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        execl("/usr/bin/unshare", "unshare", "-rm", "sh", "-c", script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = -1;
    const auto limit = std::chrono::steady_clock::now() + 60s;
    while (waitpid(pid, &status, WNOHANG) != pid) {
        if (std::chrono::steady_clock::now() > limit) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            status = -1;
            break;
        }
        std::this_thread::sleep_for(20ms);
    }
    std::ifstream file(output);
    std::stringstream printed;
    printed << file.rdbuf();
    return {status == -1 || !WIFEXITED(status) ? -1 : WEXITSTATUS(status), printed.str()};
}

TEST(ProgramEndTest, AFreshStartOnANearlyFullDiskPlaysItsFramesAndEndsSayingWhatCouldNotBeWritten) {
    const std::string base = testing::TempDir() + "gorvanth-full-" + std::to_string(getpid());
    std::filesystem::create_directories(base);
    if (system("unshare -rm true > /dev/null 2>&1") != 0) {
        std::filesystem::remove_all(base);
        GTEST_SKIP() << "this machine gives no mount namespace for a small disk";
    }
    for (const int free : {40, 100, 150, 300, 1000}) {
        SCOPED_TRACE(fmt::format("{} kB free", free));
        const std::string folder = base + "/" + std::to_string(free);
        const auto [status, printed] = playOnNearlyFullDisk(free, folder);
        ASSERT_NE(status, -1) << "it did not end by itself\n" << printed;
        EXPECT_NE(printed.find("frames=60"), std::string::npos) << printed;
        if (free <= 100) {
            EXPECT_NE(printed.find("No space left on device"), std::string::npos) << printed;
        }
    }
    std::filesystem::remove_all(base);
}

}  // namespace
}  // namespace gorvanth
