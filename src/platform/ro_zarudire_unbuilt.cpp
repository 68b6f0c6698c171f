/*
 * Defines the general event sender, the game mode query and eight of the event methods through
 * NOT_BUILT, with an empty value as the argument for the mode. The full source defines these
 * members too, so a program links only one of them.
 */
#include "platform/ro_zarudire.h"

namespace gorvanth {

void ROZarudire::LogCustomEvent(std::string eventName, Map<std::string, std::string> data) NOT_BUILT()

ROZarudire::GameState ROZarudire::GetCurrentGameMode() NOT_BUILT({})

void ROZarudire::LogCustomEvent_TutorialStart() NOT_BUILT()

void ROZarudire::LogCustomEvent_TutorialExit() NOT_BUILT()

void ROZarudire::LogCustomEvent_Tutorialfinish() NOT_BUILT()

void ROZarudire::LogCustomEvent_PlayerSelectCharacter(std::string characterName) NOT_BUILT()

void ROZarudire::LogCustomEvent_RoomJoin(std::string characterId) NOT_BUILT()

void ROZarudire::LogCustomEvent_GameStart(std::string campaignId, std::string chunksId, GameState mode) NOT_BUILT()

void ROZarudire::LogCustomEvent_GameExit() NOT_BUILT()

void ROZarudire::LogCustomEvent_GameFinish(std::string characterId) NOT_BUILT()

}  // namespace gorvanth
