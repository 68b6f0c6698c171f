#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "net/network_component.h"

namespace gorvanth {

/// An older way into an online session that rooms have replaced. Of its commands only the chat line still acts.
class Multiplayer : public NetworkComponent {
public:
    void onCreate() override;

    /// Starts a host, or a client, on the network manager.
    void StartHost();
    void StartClient();

    void CmdSendChatMessage(std::string myMessage);
    void CmdAttack();
    void CmdSpecialAbility();
    void OnCmdSendChatMessage(std::string myMessage);
    void OnCmdAttack();
    void OnCmdSpecialAbility();
};

}  // namespace gorvanth
