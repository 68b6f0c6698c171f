// The connection to a live stream's chat: join a channel under a user name and a token, hear its lines, send one.
// No stream service is reached from here: the client speaks to the chat of the stand-in services, which a test can
// fill with viewers' lines.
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

    /// Signs in with the name and the token, which travel only in this request, and listens to the channel.
    void JoinChannel(std::string channel);
    void SendMessage(std::string channel, std::string text);

    /// Asks for the channel's new lines now and then while joined.
    void onUpdate() override;

    // The connection
    std::string joinedChannel;
    std::string session;  ///< what the chat service calls this connection; empty until it answers the join
    long long lastLine = 0;

private:
    void poll();
    bool polling_ = false;
    float sincePoll_ = 0;
};

}  // namespace gorvanth
