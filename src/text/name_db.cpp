#include "text/name_db.h"

#include <span>

#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/io/files.h"
#include "text/csv.h"

namespace gorvanth {

namespace {

using FanTexts = Map<std::string, std::string>;

// The keys that the Chinese desktop edition words differently, in a row of their own that ends in "_Chinese".
constexpr std::string_view kChineseOnlyAgent[] = {"Slave",       "FormerSlave", "Slavemaster", "Cop",
                                                  "Cop2",        "Cannibal",    "Zombie",      "Gangbanger",
                                                  "GangbangerB", "DrugDealer"};
constexpr std::string_view kChineseOnlyItem[] = {"PoliceBaton", "SlaveHelmet", "SlaveHelmetRemote",
                                                 "Cigarettes",  "Syringe",     "CigaretteLighter",
                                                 "Cannibalize", "Enslave",     "ZombieSpit"};
constexpr std::string_view kChineseOnlyObject[] = {"PoliceBox", "DrugDen", "PoliceStation", "Prison"};
constexpr std::string_view kChineseOnlyStatusEffect[] = {
    "FleshFeast", "Zombify",  "Bloodlust",   "Addict",
    "Withdrawal", "Nicotine", "AboveTheLaw", "CannibalizeRestoresHealth"};
constexpr std::string_view kChineseOnlyInterface[] = {"LevelFeelingZombies_Name"};
// clang-format off
constexpr std::string_view kChineseOnlyDescription[] = {
    "Slavemaster", "Cop", "Cannibal", "Zombie", "Gangbanger", "GangbangerB", "Businessman", "PoliceBaton",
    "IdentifyWand", "Cannibalize", "Enslave", "ZombieSpit", "Zombify", "Addict", "Withdrawal", "Nicotine",
    "AboveTheLaw", "SlaveHelmet", "SlaveHelmetRemote", "LevelFeelingZombies1", "LevelFeelingZombies2", "FeelingGood",
    "CanBorrowMoney", "Handcuffs", "TheLaw"};
// clang-format on

/// Where the texts of one `type` come from.
struct Source {
    std::string_view type;
    TextTable NameTables::* table;
    FanTexts* fanTexts;
    std::span<const std::string_view> chineseOnly;
};

constexpr Source kSources[] = {
    {"Agent", &NameTables::AgentNames, &NameDB::fanAgent, kChineseOnlyAgent},
    {"Item", &NameTables::ItemNames, &NameDB::fanItem, kChineseOnlyItem},
    {"Object", &NameTables::ObjectNames, &NameDB::fanObject, kChineseOnlyObject},
    {"StatusEffect", &NameTables::StatusEffectNames, &NameDB::fanStatusEffect, kChineseOnlyStatusEffect},
    {"Interface", &NameTables::InterfaceNames, &NameDB::fanInterface, kChineseOnlyInterface},
    {"Dialogue", &NameTables::DialogueNames, &NameDB::fanDialogue, {}},
    {"Description", &NameTables::DescriptionNames, &NameDB::fanDescription, kChineseOnlyDescription},
    {"Unlock", &NameTables::UnlockNames, &NameDB::fanUnlock, {}},
};

constexpr std::pair<std::string_view, std::string NameRow::*> kLanguageColumns[] = {
    {"schinese", &NameRow::_Chinese},    {"spanish", &NameRow::_Spanish}, {"german", &NameRow::_German},
    {"brazilian", &NameRow::_Brazilian}, {"french", &NameRow::_French},   {"russian", &NameRow::_Russian},
    {"koreana", &NameRow::_Korean},
};

const std::string& textIn(const NameRow& row, std::string_view language) {
    for (const auto& [name, column] : kLanguageColumns) {
        if (name == language && !(row.*column).empty()) {
            return row.*column;
        }
    }
    return row._English;
}

bool hasChineseWording(const Source& source, std::string_view key) {
    return gc->chineseVersion && !gc->phoneVersion &&
           std::ranges::find(source.chineseOnly, key) != source.chineseOnly.end();
}

/// Speakers and tips find their lines by trying keys, so for these a miss is an answer and not a mistake.
bool isTriedOnPurpose(std::string_view dialogueKey) {
    const std::string_view owner = dialogueKey.substr(0, dialogueKey.find('_'));
    return oneOf(owner, {"Generic", "Custom", "Protip"}) || nameTables().AgentNames.rowId(owner) >= 0;
}

std::string missingText(std::string_view key, std::string_view type, bool quietly) {
    if (type != "Dialogue") {
        return fmt::format("E_{}", key);
    }
    if (!quietly && !isTriedOnPurpose(key)) {
        logError("No dialogue for {}", key);
    }
    return std::string(NameDB::kNoDialog);
}

/// Stops at the first bad record; what came before it stays usable.
void readFanTexts(std::string_view text, std::string_view fileName, FanTexts& dictionary) {
    dictionary.clear();
    const List<std::string_view> records = csv::splitRecords(text);
    for (int index = 1; index < records.size(); ++index) {
        const List<std::string_view> fields = csv::splitFields(records[index]);
        const std::string_view key = fields[0];
        if (key.empty()) {
            continue;
        }
        if (fields.size() < 3) {
            logError("{}.csv: the line of {} has fewer than three fields", fileName, key);
            return;
        }
        if (!dictionary.add(std::string(key), csv::unquote(fields[2].empty() ? fields[1] : fields[2]))) {
            logError("{}.csv: the key {} stands twice", fileName, key);
            return;
        }
    }
}

}  // namespace

void NameDB::RealAwake() {
    const auto settings = gc->sessionDataBig;
    language = settings->gameLanguage.empty() ? "english" : settings->gameLanguage;
    if ((settings->fanTranslationsOn || gc->translationFiles) && !gotFanTranslations) {
        GetTranslations();
    }
    // Until the fan files are read the switches are not found, and keep their saved values.
    const auto applySwitch = [&](bool& flag, std::string_view key) {
        flag = settings->fanTranslationsOn && (flag || oneOf(GetName(key, "Interface"), {"True", "true", "TRUE"}));
    };
    applySwitch(settings->specialCharacterSizeFitting, "SpecialCharacterSizeFitting");
    applySwitch(settings->usePolishCharacters, "PolishCharacters");
}

void NameDB::GetTranslations() {
    for (const Source& source : kSources) {
        start(GetCSV("QDX Names - " + (nameTables().*source.table).className(), source.fanTexts));
    }
    gotFanTranslations = true;
}

Routine NameDB::GetCSV(std::string csvFileName, FanTexts* dictionary) {
    co_await nextFrame();
    std::string myText;
    try {
        myText = readFile(fmt::format("{}/Localization/{}.csv", dataFolder(), csvFileName));
    } catch (const Error&) {
        logInfo("Couldn't find file {}.csv", csvFileName);
    }
    readFanTexts(myText, csvFileName, *dictionary);
}

std::string NameDB::GetName(std::string_view myName, std::string_view type) const {
    const Source* source = std::ranges::find(kSources, type, &Source::type);
    if (source == std::end(kSources)) {
        return fmt::format("E_{}", myName);
    }
    if (gc->sessionDataBig && gc->sessionDataBig->fanTranslationsOn) {
        const std::string* text = source->fanTexts->find(myName);
        return text != nullptr ? *text : missingText(myName, type, false);
    }
    const bool chinese = language == "schinese";
    std::string chineseKey;
    if (chinese && hasChineseWording(*source, myName)) {
        chineseKey = fmt::format("{}_Chinese", myName);
        myName = chineseKey;
    }
    const NameRow* row = (nameTables().*source->table).findRow(myName);
    return row != nullptr ? textIn(*row, language) : missingText(myName, type, chinese);
}

int NameDB::GetRowIndexAgent(std::string_view key) const {
    const int index = nameTables().AgentNames.rowId(key);
    if (index < 0) {
        logInfo("{} is not an agent type", key);
    }
    return index;
}

std::string NameDB::GetNameAgent(int rowIndex) const {
    const NameRow* row = nameTables().AgentNames.rowAt(rowIndex);
    return row != nullptr ? textIn(*row, "schinese") : "玩家";
}

}  // namespace gorvanth
