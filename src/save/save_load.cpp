// The settings file and the technical-settings file: written from the session at the end of the frame in which they
// were asked for, read back into it at start-up, and replaced by defaults when they are missing or unreadable.
#include "save/save_load.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "editor/custom_map_data_groups.h"
#include "engine/io/files.h"
#include "engine/window/screen.h"
#include "hud/widgets/mouse_cursor_set.h"
#include "input/controller_scheme.h"
#include "input/player_control.h"
#include "menus/menu_gui.h"
#include "platform/steam_gog.h"
#include "progression/unlocks.h"
#include "save/record_stream.h"
#include "save/save_files.h"
#include "save/save_game.h"
#include "save/save_notices.h"
#include "save/settings_save_data.h"
#include "save/settings_secrets.h"

namespace gorvanth {
namespace {

// Passed to DelayedBackup by both save routines as the wait before the second backup pass.
constexpr float kBackupDelay = 1.0f;
// Bounds the create-then-load recursion. CreateSettingsFile and LoadSettings can call each other,
// so with a file that keeps failing the defaults are written four times and loaded three times
// before the session is filled without a file.
constexpr int kMostLoadRounds = 3;
// Compared with <=, so LoadTechSettings2 still creates a file at a count of 4 and stops at 5.
// Failures of both kinds of settings file add to the same count.
constexpr int kMostCreateFailures = 4;

std::string settingsPath(const std::string& prefix) {
    return "/CloudData/" + prefix + "GameSettings.dat";
}
std::string settingsBackup(const std::string& prefix) {
    return "/BackupData/" + prefix + "BackupGameSettings.dat";
}
std::string settingsBackup2(const std::string& prefix) {
    return "/BackupData/" + prefix + "BackupGameSettings2.dat";
}
// These paths take no slot prefix, because the record inside holds saveSlot itself and so has to
// be found without knowing the slot.
constexpr const char* kTechPath = "/TechSettings.dat";
constexpr const char* kTechBackup = "/BackupData/BackupTechSettings.dat";
constexpr const char* kTechBackup2 = "/BackupData/BackupTechSettings2.dat";

std::string prefix() {
    return gc->sessionDataBig->GetSaveSlotText();
}

const char* trueOrFalse(bool value) {
    return value ? "True" : "False";
}

// Only raises a flag on the player control, and does nothing while no player control exists.
void resetControls() {
    if (gc->playerControl) {
        gc->playerControl->resetControls = true;
    }
}

/// The index of the last supported resolution that is the screen's size, or the given value when none is.
int currentResolution(int otherwise) {
    // The caller chooses the fallback: a new technical record passes 0, while the session passes
    // its own resNum and so keeps it when no entry fits.
    int index = otherwise;
    for (int i = 0; i < static_cast<int>(Screen::resolutions.size()); ++i) {
        const Resolution& entry = Screen::resolutions[static_cast<std::size_t>(i)];
        if (entry.width == Screen::width() && entry.height == Screen::height()) {
            // The loop goes on after a match, so a later entry of the same size wins: if entries 3
            // and 4 both fit the screen, the result is 4.
            index = i;
        }
    }
    return index;
}

/// The cursor's own failure never makes a good file count as unreadable.
void setupCursors() {
    try {
        if (gc->mouseCursorSet) {
            gc->mouseCursorSet->SetupCursors();
        }
    } catch (const std::exception& error) {
        logError(std::string("SetupCursors: ") + error.what());
    }
}

// Like setupCursors, this keeps its own exceptions. LoadTechSettings2 calls it inside its try
// block, where a menu failure would otherwise send a good file to the corrupted copies and start
// the backup attempt.
void flagFirstStartup(bool firstStartup) {
    try {
        if (gc->menuGUI) {
            // specialShowVersion overrides the argument, so with it set the menu is told false
            // even when a new file has just been made.
            gc->menuGUI->firstStartup = gc->specialShowVersion ? false : firstStartup;
        }
    } catch (const std::exception& error) {
        logError(std::string("firstStartup: ") + error.what());
    }
}

// Takes a snapshot of the session as a record. The member list is expanded here, in
// settingsToSession and in Defaults, so a member added to the list is saved, loaded and given a
// default together. Members outside it, such as the two secrets and multFilter, must be handled by
// hand in each place.
Shared<SettingsSaveData> settingsFromSession() {
    SessionDataBig& session = *gc->sessionDataBig;
    if (gc->phoneVersion) {
        // Changes the live session as well as the record that is about to be filled from it.
        session.autoSortInventory = false;
    }
    const auto data = makeShared<SettingsSaveData>();
#define GORVANTH_FROM_SESSION(type, name, value) data->name = session.name;
    GORVANTH_SETTINGS_MEMBERS(GORVANTH_FROM_SESSION)
#undef GORVANTH_FROM_SESSION
    data->twitchOAuth = protectSecret(session.twitchOAuth);
    data->multPassword = protectSecret(session.multPassword);
    data->multFilter = session.multFilter;
    // The choice goes into the record only. The session keeps chosenLanguage until
    // settingsToSession clears it at the next load, so later saves go on writing the same choice.
    if (session.chosenLanguage) {
        data->gameLanguage = *session.chosenLanguage;
    }
    return data;
}

// The reverse of settingsFromSession, used both for a record read from a file and for a default
// one. The corrections at the end therefore apply to either kind.
void settingsToSession(const SettingsSaveData& data) {
    SessionDataBig& session = *gc->sessionDataBig;
#define GORVANTH_TO_SESSION(type, name, value) session.name = data.name;
    GORVANTH_SETTINGS_MEMBERS(GORVANTH_TO_SESSION)
#undef GORVANTH_TO_SESSION
    session.chosenLanguage.reset();
    session.twitchOAuth = revealSecret(data.twitchOAuth);
    session.multPassword = revealSecret(data.multPassword);
    // The filter may be absent from a record, while the session holds a plain string, so absence
    // becomes an empty string.
    session.multFilter = data.multFilter.value_or("");
    if (gc->phoneVersion) {
        session.autoSortInventory = false;
        // On phones every value but MatchRuleNoPass turns into MatchRuleAll. A default phone
        // record has no filter, which becomes an empty string above and then MatchRuleAll here.
        if (session.multFilter != "MatchRuleNoPass") {
            session.multFilter = "MatchRuleAll";
        }
    }
    // A stored "Full" is taken as "On", and the next save then writes "On" to the file.
    if (session.autoAim == "Full") {
        session.autoAim = "On";
    }
}

// Fills the session directly, without a record. The controller, keyboard and gamepad choices and
// setupFirstTime are left as they are.
void techDefaultsToSession() {
    SessionDataBig& session = *gc->sessionDataBig;
    session.lightingType = gc->consoleVersion ? "Med" : "Full";
    session.vSyncEnabled = true;
    session.softwareCursor = gc->usingUWP;
    // Runs after softwareCursor is assigned, here and in LoadTechSettings2, so the cursors are set
    // up with the new value already in the session.
    setupCursors();
    session.monitorNum = 0;
    session.resNum = currentResolution(session.resNum);
    session.fullScreen = true;
    session.saveSlot = 1;
}

/// A damaged file goes aside and the newest whole backup takes its place; with none whole, the reader goes on to
/// its defaults, of which the player is told.
void repairFile(const List<SavedCopy>& copies, const std::function<bool(const Shared<Record>&)>& usable) {
    // Must be worked out before the copies are touched, since the damaged file may be moved aside
    // by the next call. It separates a damaged file from a first start: with nothing at the path,
    // defaults are normal and the player is told nothing. The first entry of copies has to be the
    // main file.
    const bool there = fileExists(savePath(copies[0].relative)) || folderExists(savePath(copies[0].relative));
    if (putNewestWholeCopyInPlace(copies, "", usable) < 0 && there) {
        tellSaveFault("SaveFaultSettingsLost");
    }
}

void settingsDefaultsToSession() {
    settingsToSession(*SettingsSaveData::CreateDefault(*gc));
    gc->sessionDataBig->finishedEarlyProTips = false;
}

}  // namespace

// Builds the record from the list's default values, then overrides what depends on the machine or
// platform. The phone case is tested first, so it wins over usingUWP.
Shared<SettingsSaveData> SettingsSaveData::Defaults(bool phoneVersion, bool usingUWP) {
    const auto data = makeShared<SettingsSaveData>();
#define GORVANTH_DEFAULT(type, name, value) data->name = value;
    GORVANTH_SETTINGS_MEMBERS(GORVANTH_DEFAULT)
#undef GORVANTH_DEFAULT
    data->multIPAddress = SaveLoad::FindIPAddress();
    if (phoneVersion) {
        data->autoSortInventory = false;
        // Left absent on purpose of the phone rule in settingsToSession, which turns an absent
        // filter into MatchRuleAll.
        data->multFilter.reset();
    } else {
        data->multFilter = usingUWP ? "VersionNum" : "None";
    }
    return data;
}

// Besides returning a record, this changes the session on phones: the record carries no filter
// there, so the filter is put into the session directly.
Shared<SettingsSaveData> SettingsSaveData::CreateDefault(GameController& game) {
    if (game.phoneVersion) {
        game.sessionDataBig->multFilter = "MatchRuleAll";
    }
    return Defaults(game.phoneVersion, game.usingUWP);
}

// Fields not assigned here, such as monitorNum and the controller choices, keep the initial values
// of the record type.
Shared<TechSettingsSaveData> TechSettingsSaveData::CreateDefault(GameController& game) {
    const auto data = makeShared<TechSettingsSaveData>();
    data->lightingType = game.consoleVersion ? "Med" : "Full";
    data->vSyncEnabled = true;
    data->softwareCursor = game.usingUWP;
    data->resNum = currentResolution(0);
    data->fullScreen = true;
    // Stamping the running version matters: when the new file is read back, LoadTechSettings2
    // finds a matching version and does not start clearing again.
    data->currentVersion = game.version;
    data->saveSlot = 1;
    return data;
}

// Builds the two lists that LoadTechSettings2 compares with the stored version, so it has to run
// before that load. Matching is by the whole string: "Alpha 15b3" is listed, plain "Alpha 15" is
// not. Clearing first makes a repeated call give the same lists.
void SaveLoad::SetBuildsToBeCleared() {
    buildsToBeCleared.clear();
    for (const char* build :
         {"Alpha 1", "Alpha 2", "Alpha 3", "Alpha 4", "Alpha 5", "Alpha 6", "Alpha 7", "Alpha 8", "Alpha 9", "Alpha 10",
          "Alpha 11", "Alpha 12", "Alpha 13", "Alpha 14", "Alpha 14.9", "Alpha 14.91"}) {
        buildsToBeCleared.add(build);
    }
    // Adds "Alpha 15b1" up to and including "Alpha 15b17".
    for (int beta = 1; beta <= 17; ++beta) {
        buildsToBeCleared.add("Alpha 15b" + std::to_string(beta));
    }
    for (const char* build : {"Free 16", "Free 19", "Free 28", "Free 31", "Free 36", "Free 55"}) {
        buildsToBeCleared.add(build);
    }
    // The copy is taken after the first list is complete and before the later builds are added.
    // Every build whose files are cleared thus has its controls reset too, while a build such as
    // "Alpha 21" has only its controls reset.
    controlsToBeCleared = buildsToBeCleared;
    for (const char* build :
         {"Alpha 20",  "Alpha 20b", "Alpha 20c", "Alpha 20d", "Alpha 20e",  "Alpha 20f", "Alpha 20g", "Alpha 20h",
          "Alpha 20i", "Alpha 21",  "Alpha 21b", "Alpha 22f", "Alpha 23",   "Alpha 23b", "Alpha 23c", "Alpha 23d",
          "Alpha 23e", "Alpha 23f", "Alpha 24",  "Alpha 24b", "Alpha 24c",  "Alpha 25",  "Alpha 25b", "Alpha 25c",
          "Alpha 26",  "Alpha 27",  "Alpha 28",  "Alpha 28b", "Alpha 28c",  "Alpha 28d", "Alpha 29",  "Alpha 29b",
          "Alpha 29c", "Alpha 29d", "Alpha 29e", "Alpha 29f", "Alpha 29f1", "Alpha 29f2"}) {
        controlsToBeCleared.add(build);
    }
}

// Any number of calls in one frame lead to one write, because the flag stays up until the routine
// wakes at the end of that frame. Nothing is written in debug mode.
void SaveLoad::SaveSettings() {
    if (savingSettings || gc->debugMode) {
        return;
    }
    savingSettings = true;
    start(SaveSettings2(), "SaveSettings2");
}

Routine SaveLoad::SaveSettings2() {
    co_await endOfFrame();
    // Lowered before the work starts, so neither the early return nor an exception can leave it up
    // and block later saves.
    savingSettings = false;
    if (!UsesPlatformSaves()) {
        makeFolder(savePath("/CloudData/"));
        if (!folderExists(savePath("/CloudData/"))) {
            logError("Could not create directory");
            co_return;
        }
    }
    try {
        const Shared<SettingsSaveData> data = settingsFromSession();
        // Taken once, so the file and both backups belong to the same slot even if the session's
        // slot changes before the delayed backup runs.
        const std::string slot = prefix();
        if (UsesPlatformSaves()) {
            SaveToPlatform(data, slot + "GameSettings");
        } else {
            // The returned stream is moved into the delayed backup, so changes made to the session
            // during the delay do not reach that backup.
            std::string stream = writeKeepingBackup(settingsPath(slot), settingsBackup(slot), data);
            start(DelayedBackup(std::move(stream), settingsBackup(slot), settingsBackup2(slot), kBackupDelay, nullptr),
                  "BackupGameSettings");
        }
        if (gc->steamGog) {
            gc->steamGog->CloudSave(savePath(settingsPath(slot)));
        }
        // The chosen campaign and the chosen chunk packs are remembered each on its own.
        if (gc->customCampaign) {
            CustomMapDataGroups::SaveCustomKeyCampaign();
        }
        if (gc->sessionDataBig->useCustomLevelChunks) {
            CustomMapDataGroups::SaveCustomKeyChunkPack();
        }
    } catch (const std::exception& error) {
        logError(std::string("Couldn't save settings data! ") + error.what());
        tellSaveFault("SaveFaultNotSaved", faultReason(error.what()));
    }
}

void SaveLoad::SaveTechSettings(bool firstTime) {
    if (savingTechSettings || gc->debugMode) {
        return;
    }
    savingTechSettings = true;
    start(SaveTechSettings2(firstTime), "SaveTechSettings2");
}

// Copies the session at the end of the frame, so changes made after the request but in the same
// frame are included.
Routine SaveLoad::SaveTechSettings2(bool firstTime) {
    co_await endOfFrame();
    savingTechSettings = false;
    try {
        SessionDataBig& session = *gc->sessionDataBig;
        const auto data = makeShared<TechSettingsSaveData>();
        // Once true in the session, setupFirstTime is written as true by later saves too, whatever
        // they pass for firstTime.
        if (firstTime || session.setupFirstTime) {
            data->setupFirstTime = true;
            session.setupFirstTime = true;
        }
        data->lightingType = session.lightingType;
        data->vSyncEnabled = session.vSyncEnabled;
        data->softwareCursor = session.softwareCursor;
        data->monitorNum = session.monitorNum;
        data->resNum = session.resNum;
        data->fullScreen = session.fullScreen;
        data->player1Controller = session.player1Controller;
        data->player2Controller = session.player2Controller;
        data->player1Keyboard = session.player1Keyboard;
        data->player1Gamepad = session.player1Gamepad;
        data->player2Gamepad = session.player2Gamepad;
        // Records which version wrote the file. LoadTechSettings2 compares it at the next start to
        // decide whether anything must be cleared.
        data->currentVersion = gc->version;
        data->saveSlot = session.saveSlot;
        if (UsesPlatformSaves()) {
            SaveToPlatform(data, "TechSettings");
        } else {
            std::string stream = writeKeepingBackup(kTechPath, kTechBackup, data);
            start(DelayedBackup(std::move(stream), kTechBackup, kTechBackup2, kBackupDelay, nullptr),
                  "BackupTechSettings");
        }
    } catch (const std::exception& error) {
        logError(std::string("Couldn't save tech settings data! ") + error.what());
        tellSaveFault("SaveFaultNotSaved", faultReason(error.what()));
    }
}

// The first try repairs the main file from its backups and reads it. The second try goes straight
// to the second backup without a repair, as it is reached only after the main file has failed to
// load.
void SaveLoad::LoadSettings(bool secondTry) {
    const std::string path = secondTry ? settingsBackup2(prefix()) : settingsPath(prefix());
    if (UsesPlatformSaves()) {
        LoadFromPlatform(prefix() + "GameSettings", "LoadSettings", secondTry);
        return;
    }
    if (!secondTry) {
        // The main file comes first, as repairFile expects. The test also rejects a copy that can
        // be read but holds some other kind of record.
        repairFile({{settingsPath(prefix()), "GameSettings.dat"},
                    {settingsBackup(prefix()), "BackupGameSettings.dat"},
                    {settingsBackup2(prefix()), "BackupGameSettings2.dat"}},
                   [](const Shared<Record>& record) { return bool(record.as<SettingsSaveData>()); });
    }
    // The empty record tells LoadSettings2 to read the file itself.
    LoadSettings2(secondTry, fileExists(savePath(path)), {});
}

// Takes a record that is already in memory, or reads the file when given none. A missing file
// leads to new defaults, a failing main file to the second backup, and a failing second backup to
// new defaults as well.
void SaveLoad::LoadSettings2(bool secondTry, bool foundFile, Shared<Record> mySaveObject) {
    logInfo(std::string("LOADSETTINGS2: ") + trueOrFalse(foundFile));
    if (!foundFile) {
        // These two services answer again for the file that is created now, and that answer counts.
        if (!gc->usingUWP && !gc->usingGDK) {
            loadedSettings = true;
        }
        CreateSettingsFile();
        return;
    }
    // Set before the read, so settings count as loaded even when the outcome is a set of defaults.
    loadedSettings = true;
    const std::string path = secondTry ? settingsBackup2(prefix()) : settingsPath(prefix());
    try {
        Shared<Record> record = mySaveObject;
        if (record) {
            logInfo("SET LOAD SETTINGS DATA");
        } else {
            record = readRecordFile(path);
        }
        const auto data = record.as<SettingsSaveData>();
        // A record of the wrong type is handled as an unreadable file, through the same catch
        // block.
        if (!data) {
            fail("the settings file holds no settings record");
        }
        settingsToSession(*data);
    } catch (const std::exception& error) {
        if (gc->consoleVersion) {
            // A console's save service keeps no backups of its own, and no file is written here.
            logError(std::string("Failed to Load GameSettings, loading default settings: ") + error.what());
            LoadNormalSettingsNoFile();
        } else if (!secondTry) {
            logError(std::string("Failed to Load GameSettings, Trying Backup: ") + error.what());
            // The copy is made before the retry, because a failing retry ends in
            // CreateSettingsFile, which writes defaults over the main file.
            gc->unlocks->CopyToCorrupted(path, "GameSettings.dat", "");
            LoadSettings(true);
        } else {
            logError(std::string("Failed to Load GameSettings, Creating New One: ") + error.what());
            gc->unlocks->CopyToCorrupted(path, "BackupGameSettings2.dat", "");
            CreateSettingsFile();
        }
    }
}

void SaveLoad::LoadTechSettings(bool secondTry) {
    logInfo("------------LoadTechSettings------------");
    if (UsesPlatformSaves()) {
        LoadFromPlatform("TechSettings", "LoadTechSettings", secondTry);
        return;
    }
    if (!secondTry) {
        repairFile({{kTechPath, "TechSettings.dat"},
                    {kTechBackup, "BackupTechSettings.dat"},
                    {kTechBackup2, "BackupTechSettings2.dat"}},
                   [](const Shared<Record>& record) { return bool(record.as<TechSettingsSaveData>()); });
    }
    LoadTechSettings2(secondTry, fileExists(savePath(secondTry ? kTechBackup2 : kTechPath)), {});
}

void SaveLoad::LoadTechSettings2(bool secondTry, bool foundFile, Shared<Record> mySaveObject) {
    logInfo("------------LoadTechSettings2------------");
    logInfo(std::string("LOADTECHSETTINGS2: ") + trueOrFalse(foundFile));
    if (!foundFile) {
        if (!gc->usingUWP && !gc->usingGDK) {
            loadedTechSettings = true;
        }
        // Creating the file leads back here through LoadTechSettings, so the failure count is what
        // ends repeated attempts on a disk that refuses writes. Consoles do not create the file
        // from here.
        if (couldNotCreateFile <= kMostCreateFailures && !gc->consoleVersion) {
            CreateTechSettingsFile();
        }
        return;
    }
    loadedTechSettings = true;
    const std::string path = secondTry ? kTechBackup2 : kTechPath;
    try {
        Shared<Record> record = mySaveObject ? mySaveObject : readRecordFile(path);
        const auto data = record.as<TechSettingsSaveData>();
        if (!data) {
            fail("the technical-settings file holds no technical-settings record");
        }
        SessionDataBig& session = *gc->sessionDataBig;
        session.setupFirstTime = data->setupFirstTime;
        session.lightingType = data->lightingType;
        session.vSyncEnabled = data->vSyncEnabled;
        session.softwareCursor = data->softwareCursor;
        setupCursors();
        session.monitorNum = data->monitorNum;
        session.fullScreen = data->fullScreen;
        // The stored resNum is not used. The index is looked up again from the screen's present
        // size, and the session's own value stays if no entry fits.
        session.resNum = currentResolution(session.resNum);
        session.player1Controller = data->player1Controller.value_or("");
        session.player2Controller = data->player2Controller.value_or("");
        session.player1Keyboard = data->player1Keyboard;
        session.player1Gamepad = data->player1Gamepad;
        session.player2Gamepad = data->player2Gamepad;
        // A stored 0 becomes slot 1; other values are kept.
        session.saveSlot = data->saveSlot == 0 ? 1 : data->saveSlot;
        const std::optional<std::string>& stored = data->currentVersion;
        // A different version always asks for a new save, and the lists decide the rest. From
        // "Alpha 9" the files are cleared and the controls reset; from "Alpha 21" only the
        // controls are reset; an empty string is in neither list, so it is only saved again. An
        // absent version is treated like the oldest builds.
        if (!stored || stored->empty() || *stored != gc->version) {
            // The write waits for the end of the frame, so it stores the session as it stands
            // after any clearing below.
            SaveTechSettings(false);
            if (!stored || buildsToBeCleared.contains(*stored)) {
                CreateSettingsFile();
                CreateTechSettingsFile();
                gc->saveGame->Invalidate(false);
                gc->saveGame->Invalidate(true);
            }
            if (!stored || controlsToBeCleared.contains(*stored)) {
                resetControls();
            }
        }
        // Looks at the record read by this call, not at the session, which the clearing above may
        // have reloaded.
        if (!data->setupFirstTime) {
            flagFirstStartup(true);
        }
    } catch (const std::exception& error) {
        if (gc->consoleVersion) {
            logError(std::string("Failed to Load TechSettings, loading default settings: ") + error.what());
            LoadTechSettingsNoFile();
        } else if (!secondTry) {
            logError(std::string("Failed to Load TechSettings, Trying Backup: ") + error.what());
            gc->unlocks->CopyToCorrupted(path, "TechSettings.dat", "");
            LoadTechSettings(true);
        } else {
            logError(std::string("Failed to Load TechSettings, Creating New One: ") + error.what());
            gc->unlocks->CopyToCorrupted(path, "BackupTechSettings2.dat", "");
            CreateTechSettingsFile();
        }
    }
}

// Writes default settings and then loads them by the normal route, so the session is filled from
// the file just made. If the write fails, the defaults go into the session directly.
void SaveLoad::CreateSettingsFile() {
    logInfo("CREATE SETTINGS FILE");
    logInfo("CreateSettings -5");
    if (!folderExists(savePath("/CloudData/"))) {
        makeFolder(savePath("/CloudData/"));
        logInfo("CreateSettings -4");
    }
    logInfo("CreateSettings -3");
    if (!folderExists(savePath("/CloudData/"))) {
        logInfo("CreateSettings -2");
        logError("Could not create directory");
        LoadSettingsNoFile();
    }
    logInfo("CreateSettings -1");
    try {
        const Shared<SettingsSaveData> data = SettingsSaveData::CreateDefault(*gc);
        if (UsesPlatformSaves()) {
            SaveToPlatform(data, prefix() + "GameSettings");
        } else {
            // A plain write, unlike the one in SaveSettings2: the defaults do not go through the
            // backup step.
            writeFile(savePath(settingsPath(prefix())), writeRecordStream(data));
        }
        logInfo("CreateSettings 3");
        logInfo("CreateSettings 4");
        if (gc->steamGog) {
            gc->steamGog->CloudSave(savePath(settingsPath(prefix())));
        }
    } catch (const std::exception& error) {
        logError(std::string("Couldn't create new file! ") + error.what());
        tellSaveFault("SaveFaultNotSaved", faultReason(error.what()));
        LoadSettingsNoFile();
        ++couldNotCreateFile;
        resetControls();
        return;
    }
    // The count goes up before the call because LoadSettings may come back here before returning.
    // Rounds 0, 1 and 2 load again; at 3 the defaults are used without a file.
    if (settingsLoadTries < kMostLoadRounds) {
        ++settingsLoadTries;
        LoadSettings(false);
    } else {
        LoadSettingsNoFile();
    }
    // Reset once the nested rounds have returned, so a later creation has its full number of
    // rounds again.
    settingsLoadTries = 0;
    resetControls();
}

void SaveLoad::CreateTechSettingsFile() {
    logInfo("--------------------CreateTechSettingsFile--------------------");
    try {
        const Shared<TechSettingsSaveData> data = TechSettingsSaveData::CreateDefault(*gc);
        if (UsesPlatformSaves()) {
            SaveToPlatform(data, "TechSettings");
        } else {
            writeFile(savePath(kTechPath), writeRecordStream(data));
        }
    } catch (const std::exception& error) {
        logError(std::string("Couldn't create new file! ") + error.what());
        tellSaveFault("SaveFaultNotSaved", faultReason(error.what()));
        // Puts both groups of defaults into the session, so it is usable even if the load rounds
        // below bring nothing.
        LoadSettingsNoFile();
        ++couldNotCreateFile;
    }
    // With no file or backup and every write failing, four attempts run: three load again and the
    // fourth falls through to the defaults. That leaves the failure count at 4 if it began at 0,
    // so one more attempt is still allowed by LoadTechSettings2.
    if (techSettingsLoadTries < kMostLoadRounds) {
        ++techSettingsLoadTries;
        LoadTechSettings(false);
    } else {
        LoadTechSettingsNoFile();
    }
    techSettingsLoadTries = 0;
    // Comes after the load, so the menu is told of a first start whatever the record that was read
    // back says.
    flagFirstStartup(true);
    resetControls();
}

// Fills both groups of defaults. The two functions after it fill one group each, for when only
// that file failed and the other group in the session must stay as it is.
void SaveLoad::LoadSettingsNoFile() {
    logError("LoadSettingsNoFile");
    techDefaultsToSession();
    settingsDefaultsToSession();
}

void SaveLoad::LoadNormalSettingsNoFile() {
    settingsDefaultsToSession();
}

void SaveLoad::LoadTechSettingsNoFile() {
    logError("LoadTechSettingsNoFile");
    techDefaultsToSession();
}

// Returns the first IPv4 address, outside loopback, whose text contains "192". A machine with only
// an address such as a 10-range one without those digits gets the fixed fallback, as does one
// where the interface list cannot be read.
std::string SaveLoad::FindIPAddress() {
    std::string found;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) == 0) {
        for (const ifaddrs* entry = interfaces; entry && found.empty(); entry = entry->ifa_next) {
            // An interface may have no address at all, so the pointer is tested before the family
            // is read. The family test is also what makes the cast to sockaddr_in below valid.
            if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || (entry->ifa_flags & IFF_LOOPBACK)) {
                continue;
            }
            // INET_ADDRSTRLEN has room for the longest IPv4 text and its ending zero.
            char text[INET_ADDRSTRLEN] = {};
            const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
            if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text) &&
                std::string_view(text).find("192") != std::string_view::npos) {
                found = text;
            }
        }
        // getifaddrs allocates the list and leaves it to the caller to free. The result is a
        // string of its own, so it outlives the list.
        freeifaddrs(interfaces);
    }
    return found.empty() ? "192.168.0.2" : found;
}

// The second argument is ignored, and a name that is not in the table gives an empty string. The
// table is built once, on the first call.
std::string SaveLoad::GetPS4SaveName(std::string_view nameType, std::string_view) {
    static const Map<std::string, std::string> kTitles = {
        {"GameUnlocks", "Game Unlocks"}, {"GameSettings", "Game Settings"},    {"TechSettings", "Tech Settings"},
        {"SavedGame", "Saved Game"},     {"SavedGameHost", "Host Saved Game"}, {"SavedGameClient", "Client Saved Game"},
    };
    const std::string* title = kTitles.find(nameType);
    return title ? *title : std::string();
}

}  // namespace gorvanth
