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
};

}  // namespace gorvanth
