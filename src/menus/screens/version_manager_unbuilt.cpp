/*
 * Defines the feature check through the NOT_BUILT macro, which is handed false.
 */
#include "menus/screens/version_manager.h"

namespace gorvanth {

bool VersionManager::CheckAndMarkFeature(std::string featureName) NOT_BUILT(false)

}  // namespace gorvanth
