#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Reads and writes the settings and the technical settings. `secondTry` reads the backup.
class SaveLoad : public Component {
public:
    // Version labels of older builds
    List<std::string> buildsToBeCleared;    // their settings, technical settings and saved runs are wiped
    List<std::string> controlsToBeCleared;  // their control mappings are reset

    int couldNotCreateFile = 0;  // failed attempts so far
    int settingsLoadTries = 0;   // bound the create-then-load rounds
    int techSettingsLoadTries = 0;
    bool savingSettings = false;
    bool savingTechSettings = false;
    bool loadedSettings = false;
    bool loadedTechSettings = false;

    void SetBuildsToBeCleared();

    // Both write at the end of the frame
    void SaveSettings();
    void SaveTechSettings(bool firstTime = false);

    void LoadSettings(bool secondTry);
    void LoadTechSettings(bool secondTry);
    /// The second step of a load; the record is one that a platform save service handed in, or none.
    void LoadSettings2(bool secondTry, bool foundFile, Shared<Record> mySaveObject);
    void LoadTechSettings2(bool secondTry, bool foundFile, Shared<Record> mySaveObject);
    void CreateSettingsFile();
    void CreateTechSettingsFile();

    // The defaults, without touching a file
    void LoadSettingsNoFile();
    void LoadNormalSettingsNoFile();
    void LoadTechSettingsNoFile();

    // A platform's save service, in the builds that keep their records there instead of in files
    /// Console, Windows store and desktop console account builds.
    static bool UsesPlatformSaves();
    /// Asks the build's service for the record; the answer comes later, through one of the two answers below.
    static void LoadFromPlatform(std::string fileName, std::string purposeName, bool secondTry, int extraNum = 0,
                                 std::string extraString = {});
    /// Hands the record to the build's service under that name.
    static void SaveToPlatform(Shared<Record> record, std::string fileName);
    /// Answers of a platform's save service, each handed on by its purpose to the step that waits for it
    void ConsoleDataLoadCompleted(Shared<Record> o, std::string loadedFileName, std::string purposeName, bool secondTry,
                                  int extraNum, std::string extraString);
    void ConsoleDataLoadFailed(std::string loadedFileName, std::string purposeName, bool secondTry, int extraNum,
                               std::string extraString);

    static std::string FindIPAddress();
    /// A console save slot's title.
    static std::string GetPS4SaveName(std::string_view nameType, std::string_view myLanguage);

    Routine SaveSettings2();
    Routine SaveTechSettings2(bool firstTime);
    /// Waits 3 s, then brings back the default maps of the first two players' joysticks, keyboard and mouse.
    Routine CreateFile2();
};

}  // namespace gorvanth
