#include "text/name_db.h"

#include <filesystem>
#include <span>

#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/io/files.h"
#include "engine/ui/text/utf8.h"
#include "menus/menu_gui.h"
#include "text/csv.h"
#include "text/fixed_texts.h"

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

template <auto table>
TextTable& tableOf(NameTables& tables) {
    return tables.*table;
}

/// Where the texts of one `type` come from.
struct Source {
    std::string_view type;
    TextTable& (*table)(NameTables& tables);
    FanTexts* fanTexts;
    std::span<const std::string_view> chineseOnly;
};

constexpr Source kSources[] = {
    {"Agent", &tableOf<&NameTables::AgentNames>, &NameDB::fanAgent, kChineseOnlyAgent},
    {"Item", &tableOf<&NameTables::ItemNames>, &NameDB::fanItem, kChineseOnlyItem},
    {"Object", &tableOf<&NameTables::ObjectNames>, &NameDB::fanObject, kChineseOnlyObject},
    {"StatusEffect", &tableOf<&NameTables::StatusEffectNames>, &NameDB::fanStatusEffect, kChineseOnlyStatusEffect},
    {"Interface", &tableOf<&NameTables::InterfaceNames>, &NameDB::fanInterface, kChineseOnlyInterface},
    {"Dialogue", &tableOf<&NameTables::DialogueNames>, &NameDB::fanDialogue, {}},
    {"Description", &tableOf<&NameTables::DescriptionNames>, &NameDB::fanDescription, kChineseOnlyDescription},
    {"Unlock", &tableOf<&NameTables::UnlockNames>, &NameDB::fanUnlock, {}},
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

std::string chineseKey(std::span<const std::string_view> chineseOnly, std::string_view key) {
    if (!gc->phoneVersion && std::ranges::find(chineseOnly, key) != chineseOnly.end()) {
        return fmt::format("{}_Chinese", key);
    }
    return std::string(key);
}

/// Decoding turns every bad byte into the replacement character, so only valid text comes back as it went in.
bool isUtf8(std::string_view text) {
    return encodeUtf8(decodeUtf8(text)) == text;
}

/// The text of a fan file, or empty for one that is missing, too large or not UTF-8 text.
std::string readFanFile(const std::string& csvFileName) {
    const std::string path = fmt::format("{}/Localization/{}.csv", dataFolder(), csvFileName);
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(path, failure);
    if (failure) {
        logInfo("Couldn't find file {}.csv", csvFileName);
        return {};
    }
    if (size > NameDB::kMaxFanFileBytes) {
        logError("{}.csv is {} bytes long, more than a translation can need; it is not read", csvFileName, size);
        return {};
    }
    std::string text;
    try {
        text = readFile(path);
    } catch (const Error&) {
        logInfo("Couldn't find file {}.csv", csvFileName);
        return {};
    }
    if (!isUtf8(text)) {
        logError("{}.csv is not UTF-8 text; it is not read", csvFileName);
        return {};
    }
    return text;
}

/// Speakers and tips find their lines by trying keys, so for these a miss is an answer and not a mistake.
bool isTriedOnPurpose(std::string_view dialogueKey) {
    const std::string_view owner = dialogueKey.substr(0, dialogueKey.find('_'));
    return oneOf(owner, {"Generic", "Custom", "Protip"}) || nameTables().AgentNames.rowId(owner) >= 0;
}

/// "E_" and the key. Many objects and items have no description, so this is made by hand rather than formatted.
std::string unknownText(std::string_view key) {
    std::string text;
    text.reserve(2 + key.size());
    text.append("E_").append(key);
    return text;
}

std::string missingText(std::string_view key, std::string_view type, bool quietly) {
    if (type != "Dialogue") {
        return unknownText(key);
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
        start(ShowFanTextsOnceRead(), "ShowFanTextsOnceRead");
    }
    // Until the fan files are read the switches are not found, and keep their saved values.
    const auto applySwitch = [&](bool& flag, std::string_view key) {
        flag = settings->fanTranslationsOn && (flag || oneOf(GetName(key, "Interface"), {"True", "true", "TRUE"}));
    };
    applySwitch(settings->specialCharacterSizeFitting, "SpecialCharacterSizeFitting");
    applySwitch(settings->usePolishCharacters, "PolishCharacters");
}

void NameDB::KeepOnlyTheLanguageInUse() const {
    std::vector<std::string NameRow::*> kept = {&NameRow::_English, &NameRow::_Chinese};
    for (const auto& [name, column] : kLanguageColumns) {
        if (name == language) {
            kept.push_back(column);
        }
    }
    for (TextTable* table : nameTables().all()) {
        table->keepOnlyColumns(kept);
    }
}

void NameDB::GetTranslations() {
    fanFileReads.clear();
    for (const Source& source : kSources) {
        fanFileReads.add(start(GetCSV("QDX Names - " + source.table(nameTables()).className(), source.fanTexts)));
    }
    gotFanTranslations = true;
}

// The start-up reads the files as it opens the title, whose menu comes up a routine before they are read: a first
// start's panel would keep the game's own words where it wrote them as it opened.
Routine NameDB::ShowFanTextsOnceRead() {
    co_await until([this] { return !fanFileReads.any([](RoutineHandle read) { return read.running(); }); });
    if (gc->menuGUI) {
        gc->menuGUI->WriteFirstStartTexts();
    }
}

Routine NameDB::GetCSV(std::string csvFileName, FanTexts* dictionary) {
    co_await nextFrame();
    readFanTexts(readFanFile(csvFileName), csvFileName, *dictionary);
}

std::string NameDB::wording() const {
    const bool fan = gc->sessionDataBig && gc->sessionDataBig->fanTranslationsOn;
    return fan ? language + "+fan" : language;
}

std::string NameDB::GetName(std::string_view myName, std::string_view type) const {
    const Source* source = std::ranges::find(kSources, type, &Source::type);
    if (source == std::end(kSources)) {
        return unknownText(myName);
    }
    // A fan file may leave texts out, or be missing or refused whole; those texts stay readable in the game's own
    // words, so that the switch that turns the fan texts off can still be found.
    if (gc->sessionDataBig && gc->sessionDataBig->fanTranslationsOn) {
        if (const std::string* text = source->fanTexts->find(myName)) {
            return *text;
        }
    }
    const bool chinese = language == "schinese";
    // Every object asks two names as it starts, so the key is looked up as given; only the Chinese edition's own
    // wordings need a key made anew.
    if (chinese && gc->chineseVersion) {
        const std::string key = chineseKey(source->chineseOnly, myName);
        const NameRow* row = source->table(nameTables()).findRow(key);
        return row != nullptr ? textIn(*row, language) : missingText(key, type, chinese);
    }
    const NameRow* row = source->table(nameTables()).findRow(myName);
    return row != nullptr ? textIn(*row, language) : missingText(myName, type, chinese);
}

const NameRow* NameDB::GetRowDialogue(std::string_view key, std::string& errorMessage) const {
    const NameRow* row = GetRowDialogue(key);
    errorMessage = row != nullptr ? std::string() : std::string(kNoDialog);
    return row;
}

std::string NameDB::ChineseOnlyAgent(std::string_view myName) const {
    return chineseKey(kChineseOnlyAgent, myName);
}

std::string NameDB::ChineseOnlyItem(std::string_view myName) const {
    return chineseKey(kChineseOnlyItem, myName);
}

std::string NameDB::ChineseOnlyObject(std::string_view myName) const {
    return chineseKey(kChineseOnlyObject, myName);
}

std::string NameDB::ChineseOnlyStatusEffect(std::string_view myName) const {
    return chineseKey(kChineseOnlyStatusEffect, myName);
}

std::string NameDB::ChineseOnlyInterface(std::string_view myName) const {
    return chineseKey(kChineseOnlyInterface, myName);
}

std::string NameDB::ChineseOnlyDescription(std::string_view myName) const {
    return chineseKey(kChineseOnlyDescription, myName);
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
    return row != nullptr ? textIn(*row, language) : fixedText("ArchivesPlayerName");
}

}  // namespace gorvanth
