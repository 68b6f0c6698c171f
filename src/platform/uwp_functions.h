#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The services of the Windows store edition.
class UWPFunctions : public Component {
public:
    void RealAwake();
    void SetAchievement(std::string achievementName);
    void DeleteData();

    // Stored files
    void GetContainerInfo();
    void LoadMultipleData(std::string loadedFileName, std::string loadedFileContainer);
    List<std::string> fileNames;
    List<std::string> fileNamesMultiple;
    List<Shared<Record>> fileObjectsMultiple;
    int loadingMultipleData = 0;  ///< loads still pending
    bool gettingContainerInfo = false;
};

}  // namespace gorvanth
