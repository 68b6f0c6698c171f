#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Achievement names and the platform ids they go by, in the platforms' own order. Shared by the Windows store's and
/// the desktop console accounts' facades.
const List<std::string>& PlatformAchievementNames();

/// The services of the Windows store edition: saves under a file name, loads reported back by purpose, the stored
/// files and achievements. This build has no store service beneath it.
class UWPFunctions : public Component {
public:
    bool initializing = false;
    bool loadingData = false;
    int loadingMultipleData = 0;  ///< loads still pending; callers wait until it is below 1
    bool savingData = false;
    bool gettingContainerInfo = false;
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

    void onDestroy() override;
    void RealAwake();

    // Saves
    void SaveData(Shared<Record> saveData, std::string saveFileName, std::string saveFileContainer = {});
    void LoadData(std::string myBlobName, std::string myPurposeName, bool secondTry, int extraNum = 0,
                  std::string extraString = {});
    void LoadMultipleData(std::string loadedFileName, std::string loadedFileContainer);
    static Shared<Record> ConvertBytesToObject(std::string_view blobLoadResult);
    void LoadDataCompleted(Shared<Record> o, std::string loadedFileName, std::string purposeName, bool secondTry,
                           int extraNum, std::string extraString);
    void LoadDataFailed(std::string loadedFileName, std::string purposeName, bool secondTry, int extraNum,
                        std::string extraString);
    void DeleteData();
    void DeleteDataUWP(int saveSlot);
    void SaveDataUWP();
    void LoadDataUWP();
    void LoadMultipleDataUWP();
    void DeleteIndividualDataUWP(std::string myData);
    void InitializeSaveSystem();
    void GetContainerInfo();
    void LogSaveContainerInfoList();

    // Achievements
    void SetAchievement(std::string achievementName);
    void ClearAchievement(std::string achievementName);
    std::string GetAchievementId(std::string_view achievementName) const;
    void FillAchievementList();

    Routine WaitOneFrame();
};

}  // namespace gorvanth
