/*
 * Fills a label, and the chat log where there is one, with the address and port of a LAN game
 * hosted on a phone, each time the component is enabled.
 */
#include "net/mobile_lan_host_info.h"

#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/ui/label.h"
#include "hud/widgets/chatlog.h"
#include "net/network_session.h"
#include "save/save_load.h"
#include "text/name_db.h"

namespace gorvanth {

std::string lanHostPortShown() {
    const int listening = netSession::serverPort();
    return listening != 0 ? std::to_string(listening) : gc->sessionDataBig->multHostPort;
}

void MobileLanHostInfo::onEnable() {
    if (!_info_text) {
        _info_text = get<Label>();
    }
    const bool lanHost =
        gc->phoneVersion && gc->serverPlayer && gc->multiplayerMode && gc->sessionDataBig->multGameType == "LAN";
    if (!lanHost) {
        // Without this, a text set for an earlier LAN game would stay in the label.
        _info_text->text.clear();
        return;
    }
    // The sentence comes from the name table, with [port] and [ip] as the places to fill in.
    std::string text = gc->nameDB->GetName("LANHostWelcome", "Interface");
    text = replaceAll(text, "[port]", lanHostPortShown());
    text = replaceAll(text, "[ip]", SaveLoad::FindIPAddress());
    _info_text->text = text;
    if (gc->chatLog) {
        gc->chatLog->AddChatlogText_MulCheck("\n" + text + "\n", true);
    }
}

}  // namespace gorvanth
