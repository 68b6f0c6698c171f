/*
 * Puts NOT_BUILT where the bodies of five GDKFunctions operations would be; all return void, so
 * the macro gets no value.
 */
#include "platform/gdk_functions.h"

namespace gorvanth {

void GDKFunctions::RealAwake() NOT_BUILT()

void GDKFunctions::SetAchievement(std::string achievementName) NOT_BUILT()

void GDKFunctions::DeleteData() NOT_BUILT()

void GDKFunctions::GetContainerInfo() NOT_BUILT()

void GDKFunctions::LoadMultipleData(std::string loadedFileName, std::string purposeName,
    std::string loadedFileContainer) NOT_BUILT()

}  // namespace gorvanth
