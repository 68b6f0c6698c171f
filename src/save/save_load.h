#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Reads and writes the settings and the technical settings. `secondTry` reads the backup.
class SaveLoad : public Component {
public:
    int couldNotCreateFile = 0;  // failed attempts so far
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
    void CreateSettingsFile();
    void CreateTechSettingsFile();

    // The defaults, without touching a file
    void LoadSettingsNoFile();
    void LoadNormalSettingsNoFile();
    void LoadTechSettingsNoFile();

    // Answers of a platform's save service
    void ConsoleDataLoadCompleted(Shared<Record> o, std::string loadedFileName, std::string purposeName, bool secondTry,
                                  int extraNum, std::string extraString);
    void ConsoleDataLoadFailed(std::string loadedFileName, std::string purposeName, bool secondTry, int extraNum,
                               std::string extraString);

    static std::string FindIPAddress();
};

}  // namespace gorvanth
