/*
 * Defines the sign-in, the vote calls and the message calls through NOT_BUILT; TallyVote alone has
 * a result to return and passes 0 for it.
 */
#include "platform/twitch_functions.h"

namespace gorvanth {

void TwitchFunctions::SignIn(std::string myName, std::string myChannel, std::string myOAuth) NOT_BUILT()

void TwitchFunctions::NewVote(float myOptions) NOT_BUILT()

void TwitchFunctions::CreateVoteText(std::string myText) NOT_BUILT()

int TwitchFunctions::TallyVote(int playerNum) NOT_BUILT(0)

void TwitchFunctions::ShowWinner(std::string winnerName, std::string winnerType, int winnerPlayerNum) NOT_BUILT()

void TwitchFunctions::PostMessage(std::string myMessage) NOT_BUILT()

}  // namespace gorvanth
