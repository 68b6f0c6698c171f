#include "platform/gdk_functions.h"

namespace gorvanth {

void GDKFunctions::RealAwake() NOT_BUILT()

void GDKFunctions::SetAchievement(std::string achievementName) NOT_BUILT()

void GDKFunctions::DeleteData() NOT_BUILT()

}  // namespace gorvanth
