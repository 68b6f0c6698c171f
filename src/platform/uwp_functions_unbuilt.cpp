/*
 * Defines five of the store facade's operations through NOT_BUILT, without values since none of
 * them returns anything.
 */
#include "platform/uwp_functions.h"

namespace gorvanth {

void UWPFunctions::RealAwake() NOT_BUILT()

void UWPFunctions::SetAchievement(std::string achievementName) NOT_BUILT()

void UWPFunctions::DeleteData() NOT_BUILT()

void UWPFunctions::GetContainerInfo() NOT_BUILT()

void UWPFunctions::LoadMultipleData(std::string loadedFileName, std::string loadedFileContainer) NOT_BUILT()

}  // namespace gorvanth
