#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Reports analytics events.
class ROZarudire {
public:
    enum class GameState { DIY, Daily, Multiplay, Battle };

    static GameState GetCurrentGameMode();
    static void LogCustomEvent(std::string eventName, Map<std::string, std::string> data);
    static void LogCustomEvent_TutorialStart();
    static void LogCustomEvent_TutorialExit();
    static void LogCustomEvent_Tutorialfinish();
    static void LogCustomEvent_PlayerSelectCharacter(std::string characterName);
    static void LogCustomEvent_RoomJoin(std::string characterId);
    static void LogCustomEvent_GameStart(std::string campaignId, std::string chunksId, GameState mode);
    static void LogCustomEvent_GameExit();
    static void LogCustomEvent_GameFinish(std::string characterId);
};

}  // namespace gorvanth
