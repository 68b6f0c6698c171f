/*
 * Gives the two answers of a platform's save service a NOT_BUILT() body instead of one that routes
 * by purpose.
 */
#include "save/save_load.h"

namespace gorvanth {

void SaveLoad::ConsoleDataLoadCompleted(Shared<Record> o, std::string loadedFileName, std::string purposeName,
    bool secondTry, int extraNum, std::string extraString) NOT_BUILT()

void SaveLoad::ConsoleDataLoadFailed(std::string loadedFileName, std::string purposeName, bool secondTry, int extraNum,
    std::string extraString) NOT_BUILT()

}  // namespace gorvanth
