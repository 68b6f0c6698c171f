// Feeds the saved-record reader damaged streams for as long as asked, and stops at the first finding: a crash, a
// stream that takes more than a few seconds, or a record that the reader accepts but cannot take back after the
// writer has written it again. The streams start from records that the game itself writes, and from any files
// given, such as the saves of a played run.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <unistd.h>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/math/random.h"
#include "items/inv_item_light.h"
#include "menus/characters/save_character_data.h"
#include "progression/unlock.h"
#include "progression/unlock_save_data.h"
#include "save/record_stream.h"
#include "save/save_configs.h"
#include "save/save_game_data.h"
#include "save/settings_save_data.h"
#include "support/sample_saved_run.h"

namespace {

using namespace gorvanth;
using WallClock = std::chrono::steady_clock;

constexpr int kSlowSeconds = 5;

// What the crash handler and the watchdog write out: the stream in hand when the process died or stalled.
std::string current;
std::atomic<long> inputsTried{0};
std::atomic<long> inputStartedAt{0};
const char* crashPath = "record-fuzz-crash.bin";

long secondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(WallClock::now().time_since_epoch()).count();
}

/// Only calls that are safe in a signal handler.
void keepTheInput() {
    const int file = ::open(crashPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(file, current.data(), current.size());
        ::close(file);
    }
}

void onCrash(int signal) {
    keepTheInput();
    constexpr char kLine[] = "record-fuzz: finding: the reader crashed; the stream is in the crash file\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, kLine, sizeof kLine - 1);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void watchForStalls() {
    std::thread([] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const long started = inputStartedAt.load();
            if (started != 0 && secondsNow() - started > kSlowSeconds) {
                keepTheInput();
                std::fprintf(stderr, "record-fuzz: finding: one stream took more than %d s\n", kSlowSeconds);
                std::_Exit(2);
            }
        }
    }).detach();
}

// Seeds: one record of each kind, filled so that every form of member occurs

Shared<Record> unlockFile() {
    const auto data = makeShared<UnlockSaveData>();
    const auto soldier = makeShared<Unlock>("Soldier", "Agent", true, 10, 2, 3);
    soldier->cancellations = {"NoGuns", ""};
    soldier->prerequisites = {"Floor2"};
    data->unlocks = {soldier, makeShared<Unlock>("Floor2", "Floor", false), soldier};
    data->loadoutList = {{soldier, nullptr, nullptr, nullptr}, {}};
    data->customCharacterSlots = {"", "Hero", "Hero"};
    data->storedItem = makeShared<InvItemLight>();
    data->storedItem->invItemName = "Pistol";
    data->storedItem->hierarchy = 2.5f;
    data->storedItem->chunks = {3, -4};
    data->nuggets = 12;
    data->currentVersion = "1";
    return data;
}

Shared<Record> configuration() {
    const auto config = makeShared<ConfigSaveData>();
    config->configName = "Mine";
    config->configType = "TraitConfigs";
    config->activeElements = {"Addict", "", "Addict"};
    return config;
}

Shared<Record> character() {
    const auto custom = makeShared<SaveCharacterData>();
    custom->characterName = "Bo";
    custom->traits = {"Addict", "Addict"};
    custom->items = {"Banana"};
    custom->publishedFileID.m_PublishedFileId = 0x1234567890ull;
    return custom;
}

Shared<Record> techSettings() {
    const auto tech = makeShared<TechSettingsSaveData>();
    tech->lightingType = "Full";
    tech->player1Controller = "Keyboard";
    tech->currentVersion = "1";
    return tech;
}

List<std::string> builtInSeeds() {
    List<std::string> seeds;
    for (const Shared<Record>& record :
         {unlockFile(), Shared<Record>(sampleSavedRun()), configuration(), character(), techSettings(),
          Shared<Record>(SettingsSaveData::Defaults(false)), Shared<Record>(SettingsSaveData::Defaults(true))}) {
        seeds.add(writeRecordStream(record));
    }
    seeds.add(writeTextStream("0;c;4;edd791e04"));
    seeds.add(writeTextStream(std::nullopt));
    return seeds;
}

void addSeedFiles(List<std::string>& seeds, const std::string& path) {
    namespace fs = std::filesystem;
    if (fs::is_directory(path)) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path)) {
            if (entry.is_regular_file() && (entry.path().extension() == ".dat" || entry.path().extension() == ".tit")) {
                seeds.add(readFile(entry.path().string()));
            }
        }
    } else {
        seeds.add(readFile(path));
    }
}

// Mutations

/// Numbers that lengths, counts and ids are likely to trip over.
constexpr std::int32_t kAwkward[] = {0, 1, -1, 2, 127, 128, 255, 256, 0x7fff, 0xffff, 0x7fffffff, -0x7fffffff - 1};

void putInt(std::string& bytes, std::size_t at, std::int32_t value) {
    for (int i = 0; i < 4 && at + i < bytes.size(); ++i) {
        bytes[at + i] = static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xff);
    }
}

std::string mutate(const List<std::string>& seeds, engine::Random& random) {
    std::string bytes = seeds[random.range(0, seeds.size())];
    const int rounds = random.range(1, 6);
    for (int round = 0; round < rounds; ++round) {
        const auto size = static_cast<int>(bytes.size());
        const auto at = static_cast<std::size_t>(random.range(0, std::max(size, 1)));
        switch (random.range(0, 8)) {
            case 0:
                if (size > 0) {
                    bytes[at] = static_cast<char>(random.range(0, 256));
                }
                break;
            case 1:
                if (size > 0) {
                    bytes[at] = static_cast<char>(bytes[at] ^ (1 << random.range(0, 8)));
                }
                break;
            case 2:
                putInt(bytes, at, kAwkward[random.range(0, static_cast<int>(std::size(kAwkward)))]);
                break;
            case 3:
                bytes.resize(at);
                break;
            case 4:
                bytes.insert(std::min(at, bytes.size()), static_cast<std::size_t>(random.range(1, 9)),
                             static_cast<char>(random.range(0, 256)));
                break;
            case 5:
                if (size > 0) {
                    bytes.erase(at, static_cast<std::size_t>(random.range(1, 17)));
                }
                break;
            case 6: {
                // A piece of this stream written again elsewhere: records and references out of place.
                const auto from = static_cast<std::size_t>(random.range(0, std::max(size, 1)));
                const std::string piece = bytes.substr(from, static_cast<std::size_t>(random.range(1, 33)));
                bytes.insert(std::min(at, bytes.size()), piece);
                break;
            }
            default: {
                // The head of one stream followed by the tail of another.
                const std::string& other = seeds[random.range(0, seeds.size())];
                const auto cut = static_cast<std::size_t>(random.range(0, static_cast<int>(other.size()) + 1));
                bytes = bytes.substr(0, at) + other.substr(cut);
                break;
            }
        }
    }
    return bytes;
}

enum class Outcome { Refused, Accepted, Finding };

/// A finding is a stream that the reader accepted but whose record it cannot take back once written again.
Outcome tryOne(const std::string& bytes) {
    Shared<Record> record;
    try {
        record = readRecordStream(bytes);
    } catch (const std::exception&) {
    }
    try {
        readTextStream(bytes);
    } catch (const std::exception&) {
    }
    if (!record) {
        return Outcome::Refused;
    }
    try {
        const std::string again = writeRecordStream(record);
        if (writeRecordStream(readRecordStream(again)) == again) {
            return Outcome::Accepted;
        }
        std::fprintf(stderr, "record-fuzz: an accepted record changed when it went round again\n");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "record-fuzz: an accepted record did not go round again: %s\n", error.what());
    }
    return Outcome::Finding;
}

/// Reads each file as the game would, and says what it holds. False when one cannot be read.
bool checkFiles(const std::vector<std::string>& files) {
    bool allRead = true;
    for (const std::string& file : files) {
        try {
            const std::string bytes = readFile(file);
            if (readRecordStream(bytes)) {
                std::printf("%s: a record\n", file.c_str());
                continue;
            }
        } catch (const std::exception& error) {
            std::printf("%s: cannot be read: %s\n", file.c_str(), error.what());
            allRead = false;
            continue;
        }
        std::printf("%s: no record\n", file.c_str());
        allRead = false;
    }
    return allRead;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Feeds the saved-record reader damaged streams and reports the first finding");
    int seconds = 60;
    int seed = 1;
    std::string crashFile = crashPath;
    std::vector<std::string> files;
    std::vector<std::string> checked;
    app.add_option("--seconds", seconds, "How long to run (60)")->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "Seed of the mutations (1)");
    app.add_option("--crash-file", crashFile, "Where the stream of a finding is written")->option_text("FILE");
    app.add_option("seeds", files, "Saved files, or folders of them, to start from as well")->option_text("PATH...");
    app.add_option("--check", checked, "Only read these saved files and say whether each holds a record")
        ->option_text("FILE...");
    CLI11_PARSE(app, argc, argv);
    if (!checked.empty()) {
        return checkFiles(checked) ? 0 : 1;
    }
    crashPath = crashFile.c_str();

    List<std::string> seeds = builtInSeeds();
    for (const std::string& file : files) {
        addSeedFiles(seeds, file);
    }
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        std::signal(signal, onCrash);
    }
    watchForStalls();

    engine::Random random(static_cast<std::uint32_t>(seed));
    const WallClock::time_point end = WallClock::now() + std::chrono::seconds(seconds);
    long accepted = 0;
    while (WallClock::now() < end) {
        for (int batch = 0; batch < 256; ++batch) {
            current = mutate(seeds, random);
            inputStartedAt = secondsNow();
            const Outcome outcome = tryOne(current);
            inputStartedAt = 0;
            ++inputsTried;
            if (outcome == Outcome::Finding) {
                keepTheInput();
                std::fprintf(stderr, "record-fuzz: finding after %ld streams; the stream is in %s\n",
                             inputsTried.load(), crashPath);
                return 1;
            }
            accepted += outcome == Outcome::Accepted ? 1 : 0;
        }
    }
    std::printf("record-fuzz: %ld streams from %d seeds in %d s, %ld accepted, no finding\n", inputsTried.load(),
                seeds.size(), seconds, accepted);
    return 0;
}
