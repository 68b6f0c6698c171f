#pragma once

#include <cstdint>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The console account services of the desktop edition. Every request returns at once in this build, and the user
/// id is 0; a full wrapper would answer through the flags and the save answers below.
class XboxServicesWrapper : public Component {
public:
    std::string gamerTag;
    bool saveSystemInitialized = false;
    /// Set from the second check of the multiplayer privilege; hosting needs both.
    bool hasMultiplayerPrivilege2 = false;

    std::uint64_t userID() const { return 0; }
    void DeleteContainer(std::string containerName) {}
    void DeleteFile(std::string fileName, std::string containerName) {}
    void CheckMultiplayerPrivilege() {}
    void CheckCommunicationsPrivilege() {}
    void GetMuteList() {}
};

/// The facade between the game's saves and achievements and the console account services of the desktop edition.
class GDKFunctions : public Component {
public:
    Ref<XboxServicesWrapper> xboxSdk;
    bool initializing = false;
    bool loadingData = false;
    int loadingMultipleData = 0;  ///< loads still pending; callers wait until it is below 1
    bool savingData = false;
    bool deletingData = false;
    bool gettingContainerInfo = false;
    bool didEstablish = false;
    int gettingMuteList = 0;
    int gettingMultiplayerPrivilege = 0;
    bool gettingCommunicationsPrivilege = false;
    bool hasMultiplayerPrivilege = false;
    bool hasCommunicationsPrivilege = false;
    int playerNumber = 0;
    List<std::string> fileNames;
    List<std::string> fileNamesMultiple;
    List<Shared<Record>> fileObjectsMultiple;
    // The load now running, handed back with its answer
    std::string curLoadFileName;
    std::string curPurposeName;
    bool curSecondTry = false;
    int curExtraNum = 0;
    std::string curExtraString;
    Map<std::string, std::string> achievementList;

    void RealAwake();
    void SignInGDK();
    /// "playerSlot_" and the slot: 1 for what belongs to the device, else the current save slot, 0 counting as 1.
    std::string GetSaveSlot(std::string_view myType) const;

    // Saves
    void SaveData(Shared<Record> saveData, std::string saveFileName);
    void SaveData(Shared<Record> saveData, std::string saveFileName, std::string saveFileContainer);
    void SaveDataGDK();
    void LoadData(std::string loadFileName, std::string purposeName, bool secondTry, int extraNum = 0,
                  std::string extraString = {});
    void LoadData(std::string loadFileName, std::string purposeName, bool secondTry, int extraNum,
                  std::string extraString, std::string loadFileContainer);
    void LoadMultipleData(std::string loadedFileName, std::string purposeName, std::string loadedFileContainer);
    void LoadDataGDK(std::string loadFileName, std::string loadFileContainer);
    /// The wrapper's answer with the bytes of the file asked for.
    void OnGameSaveLoaded(Ref<Node> sender, std::string_view saveData);
    void OnGameSaveLoadFailed();
    void GetContainerInfo();
    void DeleteData();
    void DeleteDataGDK(std::string saveSlot);
    void DeleteIndividualDataGDK(std::string deleteFileName, std::string deleteFileContainer);

    // Account
    void CheckMultiplayerPrivilege(std::uint64_t steamID);
    void CheckCommunicationsPrivilege(std::uint64_t steamID);
    std::uint64_t GetUserID() const;
    void GetMuteList();

    // Achievements
    void SetAchievement(std::string achievementName);
    std::string GetAchievementId(std::string_view achievementName) const;

    Routine LoadDataWait(std::string loadFileName, std::string purposeName);
    Routine WaitOneFrame();

private:
    void fillAchievementList();
};

}  // namespace gorvanth
