// Reports the phone edition's play events to the platform's analytics, through the SDK's custom-event operation.
// Each event is a flat map of texts: who, when (China time), which match, character, player count and game mode.
// Its callers decide when.
#pragma once

#include <cstdint>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class ROZarudire {
public:
    /// The analytics' game mode.
    enum class GameState { DIY = 0, Daily = 1, Multiplay = 2, Battle = 3 };

    static constexpr const char* kStartLevelTime = "StartLevelTime";
    /// China is eight hours ahead of UTC.
    static constexpr std::int64_t kChinaOffsetMilliseconds = 28800000;

    /// The mode that GetCurrentGameMode last found.
    static inline GameState gameState = GameState::Battle;

    static void LogCustomEvent(std::string eventName, Map<std::string, std::string> data);
    static void LogCustomEvent_TutorialStart();
    static void LogCustomEvent_TutorialExit();
    static void LogCustomEvent_Tutorialfinish();
    static void LogCustomEvent_PlayerSelectCharacter(std::string characterName);
    static void LogCustomEvent_RoomJoin(std::string characterId);
    /// Empty names are left out of the event. The mode given is not used: the current one is.
    static void LogCustomEvent_GameStart(std::string campaignId, std::string chunksId, GameState mode);
    static void LogCustomEvent_GameExit();
    static void LogCustomEvent_GameFinish(std::string characterId);
    static void LogCustomEvent_ClickFriend();
    static void LogCustomEvent_ClickFriendMessage();

    static GameState GetCurrentGameMode();
    static std::string ConvertGameModeToString(GameState mode);
    /// "yyyy-MM-dd HH:mm:ss", China time, from the server's clock while it is known.
    static std::string GetCurrentTime();
    static std::int64_t GetCurrentTimeUnixTimeMilliseconds();
    static std::string GetCurrentUID();
    static std::string GetCurrentPID();
    static std::string GetCurrentMatchID(GameState mode);
    static std::string GetCurrentPlayerNumber();
};

}  // namespace gorvanth
