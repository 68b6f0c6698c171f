/*
 * Supplies the console operations that do nothing of their own in this build, with NOT_BUILT
 * standing where each body would be. The macro's argument fits the return type: none for void, {}
 * for a string, false for the questions about online play and friends.
 */
#include "platform/console_functions.h"

namespace gorvanth {

void ConsoleFunctions::RealAwake() NOT_BUILT()

void ConsoleFunctions::CheckIfInvitedToMatch() NOT_BUILT()

std::string ConsoleFunctions::GetLanguage() const NOT_BUILT({})

std::string ConsoleFunctions::GetUserName() const NOT_BUILT({})

bool ConsoleFunctions::CanPlayOnline() const NOT_BUILT(false)

void ConsoleFunctions::SetAchievement(std::string achievementName) NOT_BUILT()

void ConsoleFunctions::RemoveAchievement(std::string achievementName) NOT_BUILT()

void ConsoleFunctions::SetPlayerStat(std::string statName, int statNum) NOT_BUILT()

void ConsoleFunctions::DeleteData(std::string deleteFileName) NOT_BUILT()

void ConsoleFunctions::ChangeUser() NOT_BUILT()

std::string ConsoleFunctions::GetLobbyData(int lobbyID, std::string_view key) const NOT_BUILT({})

bool ConsoleFunctions::LobbyHasFriends(int lobbyID) const NOT_BUILT(false)

}  // namespace gorvanth
