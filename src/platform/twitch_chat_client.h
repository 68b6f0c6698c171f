// The connection to a live stream's chat: join a channel under a user name and a token, hear its lines, send one.
// No stream service is reached from this game yet, so no scene carries one and the votes hear nothing.
#pragma once

#include <functional>
#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// One line of the chat: who wrote it, and its text without markup.
struct TwitchChatMessage {
    std::string sender;
    std::string text;
};

class TwitchChatClient : public Component {
public:
    std::string userName;
    std::string oAuth;  // the viewer's access token; never logged
    List<std::function<void(const TwitchChatMessage&)>> listeners;

    void JoinChannel(std::string channel);
    void SendMessage(std::string channel, std::string text);
};

}  // namespace gorvanth
