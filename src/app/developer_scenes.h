// Scenes for developers that open instead of the game, by name (--scene).
#pragma once

#include <string_view>

#include "app/start.h"

namespace gorvanth {

/// Throws StartError for a name that is no developer scene.
void openDeveloperScene(std::string_view name, const StartOptions& options);
/// A developer scene shows from its first frame.
bool developerSceneIsShowing();

}  // namespace gorvanth
