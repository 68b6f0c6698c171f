// gorvanth-kill-check: starts the game again and again in child processes that write one kind of file after
// another (the settings, the unlocks in the background, the saved run with its delayed backup, the cloud archive's
// copy of the run), kills each with SIGKILL at a random moment of its writing, and starts the game once more to see
// that every file or its backup is read, that nothing good was set aside and that the saved run is still there.
// It ends with one line: rounds=N failures=N.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

#include <CLI/CLI.hpp>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/start.h"
#include "core/game_controller.h"
#include "engine/io/files.h"
#include "engine/scene/frame.h"
#include "menus/menu_gui.h"
#include "progression/unlocks.h"
#include "save/archives_manage.h"
#include "save/record_stream.h"
#include "save/save_game.h"
#include "save/save_load.h"

namespace gorvanth::killcheck {

namespace {

constexpr int kBadUsage = 2;
constexpr int kFailed = 1;
/// Frames that the game may take to come up.
constexpr int kLongestStart = 1800;
/// Real time a child may take before it counts as stuck.
constexpr auto kChildLimit = std::chrono::seconds(30);
/// The latest moment of a kill after the writer said it was writing.
constexpr int kLatestKillMs = 400;
/// What the first start unlocks, to be found again by every later start.
constexpr const char* kMarkUnlock = "Shopkeeper";
constexpr int kMarkProgress = 1500;

const char* const kKinds[] = {"settings", "unlocks", "run", "archive"};

// In a child: the game, started on the job's data folder.

/// Every start after the first takes up the saved run, as a player would: a new run would give it up.
bool startGame(const std::string& folder, bool continueRun) {
    setDataFolder(folder);
    setLogLevel(LogLevel::Off);
    launchGame(continueRun ? StartOptions{.continueRun = true} : StartOptions{.seed = "kill"});
    for (int frame = 0; frame < kLongestStart && !levelIsPlayable(); ++frame) {
        runFrame();
    }
    return levelIsPlayable();
}

void tellParent(const char* line) {
    std::fputs(line, stdout);
    std::fflush(stdout);
}

/// Writes its kind of file without end, with a few frames between, so that delayed backups and background writes
/// are under way when the kill comes.
[[noreturn]] void writeForever(const std::string& kind, std::uint32_t seed) {
    std::mt19937 draw(seed);
    const Shared<Record> run = readRecordStream(readFile(gc->MyDataPath() + "/CloudData/SavedGame.dat"));
    tellParent("writing\n");
    while (true) {
        if (kind == "settings") {
            gc->saveLoad->SaveSettings();
            gc->saveLoad->SaveTechSettings();
        } else if (kind == "unlocks") {
            gc->unlocks->SaveUnlockData();
        } else if (kind == "run") {
            gc->saveGame->Save();
        } else {
            ArchivesManage::InstallDownloadedRun(run, "kill check");
        }
        for (int frames = std::uniform_int_distribution(0, 6)(draw); frames > 0; --frames) {
            runFrame();
        }
    }
}

/// What every later start must find: the marked unlock and a saved run to continue.
int setUp() {
    gc->unlocks->DoUnlockProgress(kMarkUnlock, "Agent", kMarkProgress);
    gc->unlocks->SaveUnlockData();
    gc->saveGame->Save();
    gc->saveLoad->SaveSettings();
    // The unlock file goes in the background and the backups a moment later.
    for (int frame = 0; frame < 180; ++frame) {
        runFrame();
    }
    finishBackgroundJobs();
    resetEngine();
    return EXIT_SUCCESS;
}

bool readable(const std::string& path) {
    try {
        return static_cast<bool>(readRecordStream(readFile(path)));
    } catch (const std::exception&) {
        return false;
    }
}

/// One line for each thing found wrong; none when all is well.
List<std::string> check() {
    List<std::string> wrong;
    const std::string root = gc->MyDataPath();
    if (!gc->unlocks->IsUnlocked(kMarkUnlock, "Agent")) {
        wrong.add("the unlocks were lost");
    }
    gc->saveGame->IsValid(false, false);
    if (gc->menuGUI->offlineSaveValid != MenuGUI::kSaveValid) {
        wrong.add("the saved run was lost");
    }
    for (const std::string name : listFiles(root + "/Corrupted")) {
        if (readable(root + "/Corrupted/" + name)) {
            wrong.add("a good file was set aside: " + name);
        }
    }
    const std::pair<const char*, const char*> files[] = {
        {"/CloudData/GameSettings.dat", "/BackupData/BackupGameSettings.dat"},
        {"/TechSettings.dat", "/BackupData/BackupTechSettings.dat"},
        {"/CloudData/GameUnlocks.dat", "/BackupData/BackupGameUnlocks.dat"},
        {"/CloudData/SavedGame.dat", "/BackupData/BackupSavedGame.dat"},
    };
    for (const auto& [main, backup] : files) {
        if (!readable(root + main) && !readable(root + backup)) {
            wrong.add(std::string("neither the file nor its backup can be read: ") + main);
        }
    }
    return wrong;
}

int child(const std::string& mode, const std::string& kind, const std::string& folder, std::uint32_t seed) {
    if (!startGame(folder, mode != "setup")) {
        tellParent("the game did not come up\n");
        return kFailed;
    }
    if (mode == "setup") {
        return setUp();
    }
    if (mode == "write") {
        writeForever(kind, seed);
    }
    const List<std::string> wrong = check();
    for (const std::string line : wrong) {
        tellParent((line + "\n").c_str());
    }
    finishBackgroundJobs();
    resetEngine();
    return wrong.empty() ? EXIT_SUCCESS : kFailed;
}

// In the parent: children started and ended by their process ids.

struct Child {
    pid_t pid = -1;
    FILE* output = nullptr;
};

Child spawn(const std::string& self, List<std::string> arguments) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        fail("cannot make a pipe");
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<char*> argv{const_cast<char*>(self.c_str())};
        for (int index = 0; index < arguments.size(); ++index) {
            argv.push_back(arguments[index].data());
        }
        argv.push_back(nullptr);
        execv(self.c_str(), argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    return {.pid = pid, .output = fdopen(pipeEnds[0], "r")};
}

/// Its lines until it ends; a child that outlives the limit is killed.
std::string finish(Child& child) {
    std::string lines;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, child.output) != nullptr) {
        lines += buffer;
    }
    std::fclose(child.output);
    int status = 0;
    waitpid(child.pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        lines += fmt::format("the child ended with status {}\n", status);
    }
    return lines;
}

/// Kills a writer at a random moment once it has begun writing.
std::string killWhileWriting(Child& writer, std::mt19937& draw) {
    char buffer[512];
    std::string lines;
    const auto begun = std::chrono::steady_clock::now();
    if (std::fgets(buffer, sizeof buffer, writer.output) == nullptr || std::string(buffer) != "writing\n") {
        lines = buffer[0] != 0 ? buffer : "the writer ended before writing\n";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(0, kLatestKillMs)(draw)));
    kill(writer.pid, SIGKILL);
    std::fclose(writer.output);
    int status = 0;
    waitpid(writer.pid, &status, 0);
    if (std::chrono::steady_clock::now() - begun > kChildLimit) {
        lines += "the writer took too long to begin\n";
    }
    return lines;
}

/// One data folder taken through its rounds. Tells how many went wrong.
int lane(const std::string& self, int number, int rounds, std::uint32_t seed) {
    std::string folder = fmt::format("/tmp/gorvanth-kill-check-{}-XXXXXX", number);
    if (mkdtemp(folder.data()) == nullptr) {
        fail("cannot make a data folder");
    }
    std::mt19937 draw(seed + static_cast<std::uint32_t>(number));
    int failures = 0;
    Child setup = spawn(self, {"--child", "setup", "--data-dir", folder});
    if (const std::string lines = finish(setup); !lines.empty()) {
        std::fputs(fmt::format("lane {} could not set up: {}", number, lines).c_str(), stdout);
        return rounds;
    }
    for (int round = 0; round < rounds; ++round) {
        const std::string kind = kKinds[(round + number) % std::size(kKinds)];
        Child writer =
            spawn(self, {"--child", "write", "--kind", kind, "--data-dir", folder, "--seed", std::to_string(draw())});
        const std::string killed = killWhileWriting(writer, draw);
        Child checker = spawn(self, {"--child", "check", "--data-dir", folder});
        const std::string found = killed + finish(checker);
        if (!found.empty()) {
            ++failures;
            std::fputs(
                fmt::format("lane {} round {} ({}), data in {}:\n{}", number, round, kind, folder, found).c_str(),
                stdout);
        }
    }
    // A write cut short leaves its private temporary file behind: their count shows that kills came mid-write.
    int cut = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        cut += entry.path().filename().string().find(".tmp-") != std::string::npos ? 1 : 0;
    }
    std::fputs(fmt::format("lane {} cut_writes={}\n", number, cut).c_str(), stdout);
    if (failures == 0) {
        removeFolder(folder);
    }
    return failures;
}

int parent(const std::string& self, int rounds, int jobs, std::uint32_t seed) {
    List<pid_t> lanes;
    const int perLane = (rounds + jobs - 1) / jobs;
    for (int number = 0; number < jobs; ++number) {
        const pid_t pid = fork();
        if (pid == 0) {
            const int failed = lane(self, number, perLane, seed);
            std::fflush(stdout);
            _exit(std::min(failed, 100));
        }
        lanes.add(pid);
    }
    int failures = 0;
    for (const pid_t pid : lanes) {
        int status = 0;
        waitpid(pid, &status, 0);
        failures += WIFEXITED(status) ? WEXITSTATUS(status) : perLane;
    }
    fmt::print("rounds={} failures={}\n", perLane * jobs, failures);
    return failures == 0 ? EXIT_SUCCESS : kFailed;
}

}  // namespace

}  // namespace gorvanth::killcheck

int main(int argc, char** argv) {
    using namespace gorvanth::killcheck;
    CLI::App app("Kills the game while it writes its files, and checks what the next start reads.",
                 "gorvanth-kill-check");
    int rounds = 100;
    int jobs = 4;
    std::uint32_t seed = 1;
    std::string mode;
    std::string kind;
    std::string folder;
    app.add_option("--rounds", rounds, "Kills in all")->check(CLI::PositiveNumber);
    app.add_option("--jobs", jobs, "Data folders taken through their rounds side by side")->check(CLI::Range(1, 16));
    app.add_option("--seed", seed, "The moments of the kills follow from it");
    app.add_option("--child", mode, "What a child process does")->check(CLI::IsMember({"setup", "write", "check"}));
    app.add_option("--kind", kind, "The file that a writing child writes")
        ->check(CLI::IsMember(std::vector<std::string>(std::begin(kKinds), std::end(kKinds))));
    app.add_option("--data-dir", folder, "A child's data folder");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? EXIT_SUCCESS : kBadUsage;
    }
    try {
        if (!mode.empty()) {
            return child(mode, kind, folder, seed);
        }
        return parent(std::filesystem::read_symlink("/proc/self/exe").string(), rounds, jobs, seed);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gorvanth-kill-check: %s\n", error.what());
        return kFailed;
    }
}
