/*
 * Defines joining a channel and sending a line through NOT_BUILT.
 */
#include "platform/twitch_chat_client.h"

namespace gorvanth {

void TwitchChatClient::JoinChannel(std::string channel) NOT_BUILT()

void TwitchChatClient::SendMessage(std::string channel, std::string text) NOT_BUILT()

}  // namespace gorvanth
