#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The services of the edition with console accounts on the desktop.
class GDKFunctions : public Component {
public:
    void RealAwake();
    void SetAchievement(std::string achievementName);
    void DeleteData();
};

}  // namespace gorvanth
