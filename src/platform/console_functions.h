#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The services of a games console.
class ConsoleFunctions : public Component {
public:
    bool consoleInitialized = false;

    void RealAwake();
    void CheckIfInvitedToMatch();
    std::string GetLanguage() const;
    std::string GetUserName() const;
    bool CanPlayOnline() const;
    void SetAchievement(std::string achievementName);
    void RemoveAchievement(std::string achievementName);
    void SetPlayerStat(std::string statName, int statNum);
    void DeleteData(std::string deleteFileName);
};

}  // namespace gorvanth
