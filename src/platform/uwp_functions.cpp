// The Windows store facade of this build: the shapes of the store's operations, with no store beneath them.
#include "platform/uwp_functions.h"

#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "save/record_stream.h"
#include "save/save_load.h"

namespace gorvanth {

// New names belong at the end, because an insertion or a removal shifts the id of every name after
// it. The list is built on the first call and handed out by reference from then on.
const List<std::string>& PlatformAchievementNames() {
    // The id of each is its place in this list, counting from 1; "CompleteLevel6" came late and is 45.
    static const List<std::string> kNames = {
        "CompleteTutorial",
        "CompleteAnyLevel",
        "CompleteLevel1",
        "CompleteLevel2",
        "CompleteLevel3",
        "CompleteLevel4",
        "CompleteLevel5",
        "Floor_Floor2",
        "Floor_Floor3",
        "Floor_Floor4",
        "Floor_Floor5",
        "Agent_GangbangerB",
        "Agent_Comedian",
        "Agent_Businessman",
        "Agent_Shopkeeper",
        "Agent_Assassin",
        "Agent_Athlete",
        "Agent_Bartender",
        "Agent_Cop",
        "Agent_Gorilla",
        "Agent_Scientist",
        "Agent_ShapeShifter",
        "Agent_Vampire",
        "Agent_Werewolf",
        "Agent_Wrestler",
        "Agent_Cannibal",
        "Agent_Slavemaster",
        "Agent_Zombie",
        "Agent_Firefighter",
        "KilledKillerRobot",
        "FoundAlien",
        "RefrigeratorRun",
        "KillVampireAsWerewolf",
        "FallOffLevelEdge",
        "CreateCustomCharacter",
        "PutResurrectionInWater",
        "HaveFourStatusEffects",
        "EnslaveSlavemaster",
        "WinArenaFight",
        "KillEveryoneInLevel",
        "AskNPCLeaveLevel",
        "ElectrocuteInWater",
        "KillWithGravestone",
        "GiveCyanideCocktail",
        "CompleteLevel6",
        "WinElection",
        "KillMayor",
        "NonViolentWin",
        "BadEnding",
        "CompleteAnyBigQuest",
    };
    return kNames;
}

void UWPFunctions::onDestroy() {}

void UWPFunctions::RealAwake() {}

// The record goes unused and nothing is written: the call logs both names and raises savingData.
void UWPFunctions::SaveData(Shared<Record> /*saveData*/, std::string saveFileName, std::string saveFileContainer) {
    logInfo("SaveDataInitial: " + saveFileName + " - " + saveFileContainer);
    savingData = true;
}

// Keeps the shape of a load that runs over several frames, but the routine only waits one frame.
// It calls neither LoadDataCompleted nor LoadDataFailed, and the purpose and the extra values go
// no further.
void UWPFunctions::LoadData(std::string myBlobName, std::string /*myPurposeName*/, bool /*secondTry*/, int /*extraNum*/,
                            std::string /*extraString*/) {
    logInfo("LoadDataInitial: " + myBlobName);
    start(WaitOneFrame(), "LoadData");
}

// loadingMultipleData is not raised, so this call does not hold up a caller that waits for it to
// fall below 1.
void UWPFunctions::LoadMultipleData(std::string /*loadedFileName*/, std::string /*loadedFileContainer*/) {
    start(WaitOneFrame(), "LoadMultipleData");
}

// The shared body of both loads; it ends without a result.
Routine UWPFunctions::WaitOneFrame() {
    co_await nextFrame();
}

Shared<Record> UWPFunctions::ConvertBytesToObject(std::string_view blobLoadResult) {
    return readRecordStream(blobLoadResult);
}

// Passes the record to the save code together with the purpose, the retry mark and the extra
// values, by which the answer can be matched to its request. The strings are moved on, so nothing
// may read them here afterwards.
void UWPFunctions::LoadDataCompleted(Shared<Record> o, std::string loadedFileName, std::string purposeName,
                                     bool secondTry, int extraNum, std::string extraString) {
    gc->saveLoad->ConsoleDataLoadCompleted(std::move(o), std::move(loadedFileName), std::move(purposeName), secondTry,
                                           extraNum, std::move(extraString));
}

// The counterpart for a failed load: the same details go back, without a record.
void UWPFunctions::LoadDataFailed(std::string loadedFileName, std::string purposeName, bool secondTry, int extraNum,
                                  std::string extraString) {
    gc->saveLoad->ConsoleDataLoadFailed(std::move(loadedFileName), std::move(purposeName), secondTry, extraNum,
                                        std::move(extraString));
}

void UWPFunctions::DeleteData() {
    // The slot's container would be emptied; no store holds it in this build.
    [[maybe_unused]] const std::string slot = gc->sessionDataBig->GetSaveSlotText();
}

void UWPFunctions::DeleteDataUWP(int /*saveSlot*/) {}

void UWPFunctions::SaveDataUWP() {}

void UWPFunctions::LoadDataUWP() {}

void UWPFunctions::LoadMultipleDataUWP() {}

void UWPFunctions::DeleteIndividualDataUWP(std::string /*myData*/) {}

void UWPFunctions::InitializeSaveSystem() {}

void UWPFunctions::GetContainerInfo() {}

void UWPFunctions::LogSaveContainerInfoList() {}

void UWPFunctions::SetAchievement(std::string achievementName) {
    // Names missing from achievementList are passed over in silence, so FillAchievementList has to
    // run before this finds anything. The id is looked up but sent nowhere.
    if (achievementList.contains(achievementName)) {
        [[maybe_unused]] const std::string id = GetAchievementId(achievementName);
    }
}

void UWPFunctions::ClearAchievement(std::string /*achievementName*/) {}

// Expects a name that is already in achievementList, which SetAchievement checks first. Once the
// list is filled, "CompleteTutorial" gives "1".
std::string UWPFunctions::GetAchievementId(std::string_view achievementName) const {
    return achievementList[achievementName];
}

void UWPFunctions::FillAchievementList() {
    logError("FillAchievementList");
    const List<std::string>& names = PlatformAchievementNames();
    // The ids are texts counted from 1, so index 0 becomes "1" and the last name, at index 49,
    // becomes "50".
    for (int index = 0; index < names.size(); ++index) {
        achievementList.set(names[index], std::to_string(index + 1));
    }
}

}  // namespace gorvanth
