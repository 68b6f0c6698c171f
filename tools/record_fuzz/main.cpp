// Feeds the saved-record reader damaged streams, driven by clang's fuzzing engine. A finding is a crash, a stream
// that takes too long, or a record that the reader accepts but cannot take back after the writer has written it
// again. The streams start from records that the game itself writes, which are put in the first corpus folder given,
// and from the kept corpus, which holds streams that reached new code.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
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

/// Reads the stream as the game would, both as a record and as a text stream. An accepted record must go round the
/// writer and the reader again unchanged; otherwise the run stops here with the stream kept.
void tryOne(const std::string& bytes) {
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
        return;
    }
    try {
        const std::string again = writeRecordStream(record);
        if (writeRecordStream(readRecordStream(again)) == again) {
            return;
        }
        std::fprintf(stderr, "record-fuzz: finding: an accepted record changed when it went round again\n");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "record-fuzz: finding: an accepted record did not go round again: %s\n", error.what());
    }
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setLogLevel(LogLevel::Off);
    for (int index = 1; index < *argc; ++index) {
        const std::string argument = (*argv)[index];
        if (argument.starts_with("-")) {
            continue;
        }
        if (folderExists(argument)) {
            const List<std::string> seeds = builtInSeeds();
            for (int seed = 0; seed < seeds.size(); ++seed) {
                writeFile(fmt::format("{}/written-{:02}", argument, seed), seeds[seed]);
            }
        }
        break;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tryOne(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
