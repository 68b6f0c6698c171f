// The console account facade of the desktop edition: containers by save slot, loads reported back by purpose, and
// achievements by id. The wrapper beneath it returns at once in this build.
#include "platform/gdk_functions.h"

#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "platform/steam_gog.h"
#include "platform/uwp_functions.h"
#include "save/record_stream.h"
#include "save/save_load.h"

namespace gorvanth {
namespace {

// Name parts that mark data as the device's own. GetSaveSlot looks for them anywhere in the name,
// so "Ch_" also matches "Ch_3".
constexpr std::string_view kDeviceFiles[] = {"LoadCharacter",  "Ch_", "RewardConfigs", "TraitConfigs",
                                             "MutatorConfigs", "RC_"};

// The separator depends on the text so far, not on the position: an empty part at the front leaves
// no trace, while one further on still gets its " - ".
std::string joined(std::initializer_list<std::string> parts) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : " - ") + part;
    }
    return text;
}

std::string yesNo(bool value) {
    return value ? "True" : "False";
}

// Slots 0 and 1 therefore share "playerSlot_1", which also holds the device's own files. The
// session data must exist before any save or load asks for a slot.
int currentSlot() {
    const int slot = gc->sessionDataBig->saveSlot;
    return slot == 0 ? 1 : slot;
}

}  // namespace

void GDKFunctions::RealAwake() {
    // The work is done once, and only where the GDK is in use. The wrapper is looked up on this
    // object's own node and may be absent, which is why the methods below test xboxSdk before
    // calling it.
    if (!gc->usingGDK || didEstablish) {
        return;
    }
    xboxSdk = node()->get<XboxServicesWrapper>();
    fillAchievementList();
    didEstablish = true;
}

void GDKFunctions::SignInGDK() {
    xboxSdk = node()->get<XboxServicesWrapper>();
}

// The two settings names must match exactly, the others only in part. With save slot 3,
// "MutatorConfigs" gives "playerSlot_1" and a name that matches nothing gives "playerSlot_3".
std::string GDKFunctions::GetSaveSlot(std::string_view myType) const {
    bool device = myType == "LoadTechSettings" || myType == "TechSettings";
    for (const std::string_view part : kDeviceFiles) {
        device = device || myType.find(part) != std::string_view::npos;
    }
    return "playerSlot_" + std::to_string(device ? 1 : currentSlot());
}

void GDKFunctions::SaveData(Shared<Record> saveData, std::string saveFileName) {
    // This flag only chooses the number in the log line; the container comes from GetSaveSlot.
    const bool device = saveFileName == "TechSettings" || saveFileName.find("Ch_") != std::string::npos ||
                        saveFileName.find("RC_") != std::string::npos;
    logInfo("SaveDataInitial1: " + saveFileName + " - " + std::to_string(device ? 1 : currentSlot()));
    // Worked out on its own line because the next call moves the name away, and the order in which
    // arguments are evaluated is not fixed.
    std::string container = GetSaveSlot(saveFileName);
    SaveData(std::move(saveData), std::move(saveFileName), std::move(container));
}

void GDKFunctions::SaveData(Shared<Record> /*saveData*/, std::string saveFileName, std::string saveFileContainer) {
    logInfo("SaveDataInitial2: " + saveFileName + " - " + saveFileContainer);
    savingData = true;
}

void GDKFunctions::SaveDataGDK() {}

void GDKFunctions::LoadData(std::string loadFileName, std::string purposeName, bool secondTry, int extraNum,
                            std::string extraString) {
    // A load finds its container by purpose, whereas a save goes by file name. That is why the
    // list of device names holds purposes such as "LoadCharacter" as well as file prefixes.
    std::string container = GetSaveSlot(purposeName);
    LoadData(std::move(loadFileName), std::move(purposeName), secondTry, extraNum, std::move(extraString),
             std::move(container));
}

void GDKFunctions::LoadData(std::string loadFileName, std::string purposeName, bool /*secondTry*/, int /*extraNum*/,
                            std::string /*extraString*/, std::string /*loadFileContainer*/) {
    logInfo("LoadDataInitial: " + loadFileName);
    start(LoadDataWait(std::move(loadFileName), std::move(purposeName)), "LoadData");
}

// The strings are taken by value so that the coroutine keeps its own copies; references could
// outlive the caller's strings once the routine is suspended.
Routine GDKFunctions::LoadDataWait(std::string loadFileName, std::string purposeName) {
    // A service that is not there yet counts as "False" in the log instead of being dereferenced.
    const bool loggedOn = gc->steamGog && gc->steamGog->LoggedOn();
    const bool saveSystem = xboxSdk && xboxSdk->saveSystemInitialized;
    const bool techSettings = gc->saveLoad && gc->saveLoad->loadedTechSettings;
    logError("EH: " + joined({loadFileName, purposeName, yesNo(loggedOn), yesNo(saveSystem), yesNo(loadingData),
                              yesNo(savingData), yesNo(techSettings)}));
    co_await nextFrame();
}

void GDKFunctions::LoadMultipleData(std::string /*loadedFileName*/, std::string /*purposeName*/,
                                    std::string /*loadedFileContainer*/) {
    start(WaitOneFrame(), "LoadMultipleData");
}

Routine GDKFunctions::WaitOneFrame() {
    co_await nextFrame();
}

void GDKFunctions::LoadDataGDK(std::string loadFileName, std::string loadFileContainer) {
    logError("LoadDataGDK: " + loadFileName + " - " + loadFileContainer);
}

void GDKFunctions::OnGameSaveLoaded(Ref<Node> /*sender*/, std::string_view saveData) {
    // Cleared before the bytes are read, so that a record that throws does not leave the load
    // marked as running.
    loadingData = false;
    // A record that cannot be read throws back to the wrapper that brought the bytes.
    const Shared<Record> record = readRecordStream(saveData);
    // While several loads are pending, each file counts once. With two pending, the first answer
    // for a file is stored and lowers the count to 1; a second answer for the same name returns
    // without counting or reporting.
    if (loadingMultipleData > 0) {
        if (fileNamesMultiple.contains(curLoadFileName)) {
            return;
        }
        // Name and record are added together, so the same index in both lists belongs to the same
        // file.
        fileNamesMultiple.add(curLoadFileName);
        fileObjectsMultiple.add(record);
        --loadingMultipleData;
    }
    logError("Loaded GDK Data: " +
             joined({curLoadFileName, curPurposeName, yesNo(curSecondTry), std::to_string(curExtraNum), curExtraString,
                     std::to_string(loadingMultipleData)}));
    // A file of a multiple load is reported here too, after its count has gone down. The cur
    // fields tell the receiver which request this answers, so they must still describe that load
    // when the answer arrives.
    gc->saveLoad->ConsoleDataLoadCompleted(record, curLoadFileName, curPurposeName, curSecondTry, curExtraNum,
                                           curExtraString);
}

void GDKFunctions::OnGameSaveLoadFailed() {
    logError("Load GDK Data Failed: " + joined({curLoadFileName, curPurposeName, yesNo(curSecondTry),
                                                std::to_string(curExtraNum), curExtraString}));
    loadingData = false;
    // The same request details go back as on success, including whether this was already the
    // second try.
    gc->saveLoad->ConsoleDataLoadFailed(curLoadFileName, curPurposeName, curSecondTry, curExtraNum, curExtraString);
}

void GDKFunctions::GetContainerInfo() {
    gettingContainerInfo = true;
}

void GDKFunctions::DeleteData() {
    if (xboxSdk) {
        // Removes the whole container of the current slot, not a single file;
        // DeleteIndividualDataGDK is the one that takes a file name.
        xboxSdk->DeleteContainer(gc->sessionDataBig->GetSaveSlotText());
    }
}

void GDKFunctions::DeleteDataGDK(std::string saveSlot) {
    if (xboxSdk) {
        xboxSdk->DeleteContainer(std::move(saveSlot));
    }
}

void GDKFunctions::DeleteIndividualDataGDK(std::string deleteFileName, std::string deleteFileContainer) {
    logInfo("DeleteDataIndividual: " + deleteFileName + " - " + deleteFileContainer);
    // Raised before the wrapper is called, so that code running within that call already sees the
    // deletion as under way.
    deletingData = true;
    if (xboxSdk) {
        xboxSdk->DeleteFile(std::move(deleteFileName), std::move(deleteFileContainer));
    }
}

void GDKFunctions::CheckMultiplayerPrivilege(std::uint64_t /*steamID*/) {
    // Anything but 0 means that a check was already asked for, so repeated calls send one request
    // until the field is set back to 0.
    if (gettingMultiplayerPrivilege != 0) {
        return;
    }
    gettingMultiplayerPrivilege = 1;
    if (xboxSdk) {
        xboxSdk->CheckMultiplayerPrivilege();
    }
}

void GDKFunctions::CheckCommunicationsPrivilege(std::uint64_t /*steamID*/) {
    if (!gettingCommunicationsPrivilege && xboxSdk) {
        xboxSdk->CheckCommunicationsPrivilege();
    }
}

std::uint64_t GDKFunctions::GetUserID() const {
    // The answer 0 also stands for a missing wrapper, so it cannot serve as a real user's id.
    return xboxSdk ? xboxSdk->userID() : 0;
}

void GDKFunctions::GetMuteList() {
    gettingMuteList = 1;
    if (xboxSdk) {
        xboxSdk->GetMuteList();
    }
}

void GDKFunctions::SetAchievement(std::string achievementName) {
    if (achievementList.contains(achievementName)) {
        [[maybe_unused]] const std::string id = GetAchievementId(achievementName);
    }
}

// SetAchievement asks for an id only after it has found the name in the list.
std::string GDKFunctions::GetAchievementId(std::string_view achievementName) const {
    return achievementList[achievementName];
}

void GDKFunctions::fillAchievementList() {
    logError("FillAchievementList");
    const List<std::string>& names = PlatformAchievementNames();
    for (int index = 0; index < names.size(); ++index) {
        // Ids count from 1 in the order of the names: the first is "1", the tenth "10". Inserting
        // or moving a name shifts the ids of those after it.
        achievementList.set(names[index], std::to_string(index + 1));
    }
}

}  // namespace gorvanth
