#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class FriendSDKAgent;
class ChatSDKAgent;

/// Where every caller finds the friend and chat agents. Filled once the messaging client starts, never cleared.
class SDKAgentComponent : public Component {
public:
    Ref<gorvanth::FriendSDKAgent> FriendSDKAgent;
    Ref<gorvanth::ChatSDKAgent> ChatSDKAgent;

    void RegisterFriendSDK(Ref<gorvanth::FriendSDKAgent> sdkAgent) { FriendSDKAgent = sdkAgent; }
    void RegisterChatSDK(Ref<gorvanth::ChatSDKAgent> sdkAgent) { ChatSDKAgent = sdkAgent; }
};

}  // namespace gorvanth
