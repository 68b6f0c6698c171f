#include "net/multiplayer.h"

#include "core/game_controller.h"
#include "engine/ui/text/rich_text.h"
#include "hud/widgets/chatlog.h"
#include "net/network_manager_uwp.h"
#include "net/remote_call.h"

namespace gorvanth {

namespace {

using Self = Multiplayer;

constexpr float kSyncInterval = 0.1F;

const CallTable kCalls{
    callRow<&Self::OnCmdSendChatMessage>("CmdSendChatMessage"),
    callRow<&Self::OnCmdAttack>("CmdAttack"),
    callRow<&Self::OnCmdSpecialAbility>("CmdSpecialAbility"),
};

}  // namespace

void Multiplayer::onCreate() {
    syncInterval = kSyncInterval;
}

void Multiplayer::StartHost() {
    if (gc->networkManagerUWP) {
        gc->networkManagerUWP->NetworkManager::StartHost();
    }
}

void Multiplayer::StartClient() {
    if (gc->networkManagerUWP) {
        gc->networkManagerUWP->NetworkManager::StartClient();
    }
}

void Multiplayer::CmdSendChatMessage(std::string myMessage) {
    sendCall<&Self::OnCmdSendChatMessage>(this, std::move(myMessage));
}

void Multiplayer::CmdAttack() {
    sendCall<&Self::OnCmdAttack>(this);
}

void Multiplayer::CmdSpecialAbility() {
    sendCall<&Self::OnCmdSpecialAbility>(this);
}

// Nothing in the game sends it any more, so a line that comes is a client's own doing: it keeps to the chat's rate.
void Multiplayer::OnCmdSendChatMessage(std::string myMessage) {
    if (!senderWithinRate("Multiplayer.CmdSendChatMessage", kChatRate)) {
        return;
    }
    if (gc->chatLog) {
        gc->chatLog->AddChatlogText_MulCheck(literalMarkup(myMessage), true);
    }
}

// Attacks and abilities have their own calls on each agent's network hub; these two are left with no effect.
void Multiplayer::OnCmdAttack() {}

void Multiplayer::OnCmdSpecialAbility() {}

}  // namespace gorvanth
