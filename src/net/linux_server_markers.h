// Two empty marks that scene objects may carry for a build that runs the game as a headless server.
#pragma once

#include "engine/engine.h"

namespace gorvanth {

class LinuxServerStart : public Component {};

class LinuxServerDisabled : public Component {};

}  // namespace gorvanth
