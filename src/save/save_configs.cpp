// Named configurations: a player's choice of reward items, traits or challenges, kept one file per name in a folder
// of its kind. Every name that reaches a file name is checked to stay one name inside that folder.
#include "save/save_configs.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/io/files.h"
#include "hud/main_gui.h"
#include "menus/characters/character_select.h"
#include "menus/lists/scrolling_menu.h"
#include "net/object_mult.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"
#include "save/record_stream.h"
#include "save/save_files.h"

namespace gorvanth {
namespace {

// Counted in seconds. Until it has passed, the backup file still holds the former configuration
// rather than the new one.
constexpr float kBackupDelay = 1.0f;

// The result is relative to savePath and has a slash at both ends, so a file name can be appended
// directly: "RewardConfigs" gives "/CloudData/RewardConfigs/".
std::string folderOf(const std::string& configType) {
    return "/CloudData/" + configType + "/";
}

/// The unlocks that a reward or trait configuration switches, or none for challenges.
List<Shared<Unlock>>* unlocksOf(const std::string& configType) {
    if (configType == "RewardConfigs") {
        return &gc->sessionDataBig->itemUnlocks;
    }
    if (configType == "TraitConfigs") {
        return &gc->sessionDataBig->traitUnlocks;
    }
    return nullptr;
}

// The type becomes a folder name, so the methods that touch files test it here first. An unset,
// empty type fails as well.
bool isKnownType(const std::string& configType) {
    return oneOf(configType, {"RewardConfigs", "TraitConfigs", "MutatorConfigs"});
}

// A refusal is logged here, so callers simply return.
bool isSafeName(const std::string& name) {
    if (isPathComponent(name)) {
        return true;
    }
    logError("A configuration's name must be one file name: \"" + name + "\"");
    return false;
}

/// After the challenges changed: the character select, the other players and the daily run hear of it.
void challengesChanged() {
    if (const Ref<MainGUI> gui = gc->mainGUI; gui && gui->characterSelectScript) {
        gui->characterSelectScript->RefreshSuperSpecials();
    }
    if (gc->multiplayerMode && gc->serverPlayer && gc->playerAgent && gc->playerAgent->objectMult) {
        gc->playerAgent->objectMult->SendChatAnnouncement("LoadedNewChallenges", "", "");
        gc->playerAgent->objectMult->LoadedMutators();
    }
    // SaveElements reads the challenges from the session data, not from gc, so both sides must
    // agree before the next save.
    gc->sessionDataBig->challenges = gc->challenges;
    gc->sessionDataBig->originalChallenges = gc->originalChallenges;
    gc->SetDailyRunText();
}

}  // namespace

// Sets the kind that later saves, loads, clears and deletes work on, so it has to run before them.
// The list is emptied even for an unknown kind, so no entries of the former kind stay behind.
void SaveConfigs::OpenLoadConfig(std::string myConfigType) {
    configType = std::move(myConfigType);
    dataList.clear();
    if (!isKnownType(configType)) {
        return;
    }
    const std::string folder = savePath(folderOf(configType));
    makeFolder(folder);
    for (const std::string& file : listFiles(folder)) {
        // The try sits inside the loop so that one damaged file costs only its own entry and the
        // rest are still listed.
        try {
            const auto data = readRecordFile(folderOf(configType) + file).as<ConfigSaveData>();
            if (!data) {
                fail("not a configuration");
            }
            dataList.add(data);
        } catch (const std::exception& error) {
            logError(std::string("Couldn't load config data! ") + error.what());
        }
    }
}

void SaveConfigs::SaveConfig() {
    // In debug mode nothing is written, though loading still works.
    if (gc->debugMode || !isKnownType(configType) || !isSafeName(nameChosen)) {
        return;
    }
    try {
        makeFolder(gc->MyDataPath());
        makeFolder(savePath(folderOf(configType)));
        if (!folderExists(savePath(folderOf(configType)))) {
            logError("Could not create directory");
            return;
        }
        const auto data = makeShared<ConfigSaveData>();
        data->configName = nameChosen;
        // With no list menu open the type stays empty, which LoadConfig accepts as matching when
        // it looks for a usable backup.
        if (gc->mainGUI && gc->mainGUI->scrollingMenuScript) {
            data->configType = gc->mainGUI->scrollingMenuScript->menuType;
        }
        SaveElements(data, 0);
        const std::string main = folderOf(configType) + nameChosen + ".dat";
        const std::string backup = "/BackupData/Backup" + nameChosen + ".dat";
        if (fileExists(savePath(main))) {
            // The bytes just written come back and are reused for the backup. Say A is on disk and
            // B is saved: the main file becomes B and the backup A. After the delay A moves on to
            // the "2" file and the backup becomes B.
            std::string stream = writeKeepingBackup(main, backup, data);
            start(DelayedBackup(std::move(stream), backup, "/BackupData/Backup" + nameChosen + "2.dat", kBackupDelay,
                                nullptr),
                  "DelayedBackup");
        } else {
            // A first save under a name has no former file to keep, so no backup is made.
            writeFile(savePath(main), writeRecordStream(data));
        }
    } catch (const std::exception& error) {
        logError(std::string("Couldn't save config data! ") + error.what());
    }
}

// For rewards and traits the list holds the names of the unlocks whose notActive flag is set, and
// LoadElements sets the same flag again. The slot number is ignored.
void SaveConfigs::SaveElements(Shared<ConfigSaveData> data, int) {
    data->activeElements.clear();
    if (const List<Shared<Unlock>>* unlocks = unlocksOf(configType)) {
        for (int i = 0; i < unlocks->size(); ++i) {
            if ((*unlocks)[i]->notActive) {
                data->activeElements.add((*unlocks)[i]->unlockName);
            }
        }
    } else if (configType == "MutatorConfigs") {
        data->activeElements = *gc->sessionDataBig->challenges;
    }
}

// The first try reads the main file, the second the older "2" backup. The current choice changes
// only after a record has been read whole, so a failed load leaves it as it was.
void SaveConfigs::LoadConfig(std::string configName, bool secondTry) {
    if (!isKnownType(configType) || !isSafeName(configName)) {
        return;
    }
    const std::string path =
        secondTry ? "/BackupData/Backup" + configName + "2.dat" : folderOf(configType) + configName + ".dat";
    if (!secondTry) {
        // A damaged file goes aside and its newest whole backup takes its place. The backups of two kinds that share
        // a name are one file, so only a backup of this kind will do.
        const std::string kind = configType;
        // Copies are tried in this order, and the first usable one is copied over the main file.
        // If the main file is absent nothing is restored, so a deleted configuration does not
        // return from its backups.
        putNewestWholeCopyInPlace({{path, configName + ".dat"},
                                   {"/BackupData/Backup" + configName + ".dat", "Backup" + configName + ".dat"},
                                   {"/BackupData/Backup" + configName + "2.dat", configName + "2.dat"}},
                                  "", [kind](const Shared<Record>& record) {
                                      const Shared<ConfigSaveData> config = record.as<ConfigSaveData>();
                                      return config && (config->configType == kind || config->configType.empty());
                                  });
    }
    if (!fileExists(savePath(path))) {
        return;
    }
    Shared<ConfigSaveData> data;
    try {
        data = readRecordFile(path).as<ConfigSaveData>();
        if (!data) {
            fail("not a configuration");
        }
    } catch (const std::exception&) {
        // Only the first try calls again, so the recursion ends after one retry.
        if (!secondTry) {
            logError("Failed to Load Config Data for " + configName + ", Trying Backup");
            gc->unlocks->CopyToCorrupted(path, configName + ".dat", "");
            LoadConfig(configName, true);
        } else {
            logError("Failed to Load Config Data for " + configName + "!");
            gc->unlocks->CopyToCorrupted(path, configName + "2.dat", "");
        }
        return;
    }
    LoadElements(data->activeElements);
}

void SaveConfigs::LoadConfig2(std::string myConfigType, Shared<Record> delivered) {
    const Shared<ConfigSaveData> data = delivered.as<ConfigSaveData>();
    // As with a file, a configuration that is not there changes nothing.
    if (!isKnownType(myConfigType) || !data) {
        return;
    }
    // LoadElements chooses its lists by this field, so it must be set first. It changes only once
    // both checks have passed.
    configType = std::move(myConfigType);
    LoadElements(data->activeElements);
}

void SaveConfigs::LoadElements(List<std::string> activeElements) {
    if (List<Shared<Unlock>>* unlocks = unlocksOf(configType)) {
        for (int i = 0; i < unlocks->size(); ++i) {
            (*unlocks)[i]->notActive = false;
        }
        // The flags were all cleared above, so the result depends on the saved names alone. Names
        // that match nothing or are not unlocked are skipped: with A and B saved and B locked,
        // only A is flagged.
        for (const std::string& name : activeElements) {
            for (int i = 0; i < unlocks->size(); ++i) {
                if ((*unlocks)[i]->unlockName == name && (*unlocks)[i]->unlocked) {
                    (*unlocks)[i]->notActive = true;
                }
            }
        }
        return;
    }
    if (configType != "MutatorConfigs") {
        return;
    }
    gc->challenges->clear();
    gc->originalChallenges->clear();
    for (const std::string& name : activeElements) {
        // A saved challenge may be unknown or still locked here, and is then dropped from both
        // lists.
        const Shared<Unlock> challenge = gc->unlocks->GetUnlock(name, "Challenge");
        if (challenge && challenge->unlocked) {
            gc->challenges->add(name);
            gc->originalChallenges->add(name);
        }
    }
    // Called once after the loop, so the others hear of the finished list and not of each
    // challenge.
    challengesChanged();
}

// Has the same effect as loading an empty configuration of the current kind, and leaves the saved
// files alone.
void SaveConfigs::ClearElements() {
    if (List<Shared<Unlock>>* unlocks = unlocksOf(configType)) {
        for (int i = 0; i < unlocks->size(); ++i) {
            (*unlocks)[i]->notActive = false;
        }
        return;
    }
    if (configType != "MutatorConfigs") {
        return;
    }
    gc->challenges->clear();
    gc->originalChallenges->clear();
    challengesChanged();
}

void SaveConfigs::DeleteConfigData() {
    if (!isKnownType(configType) || !isSafeName(curDeleting)) {
        return;
    }
    // Only the main file goes. Its backups stay in their folder, shared by all kinds.
    removeFile(savePath(folderOf(configType) + curDeleting + ".dat"));
}

}  // namespace gorvanth
