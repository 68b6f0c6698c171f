#include "support/lan_host_test.h"

#include "core/game_controller.h"
#include "net/network_session.h"
#include "support/services_process.h"

namespace gorvanth {

Ref<Agent> LanHostTest::playerOfColour(int colour) {
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player && player->playerColor() == colour) {
            return player;
        }
    }
    return {};
}

bool LanHostTest::arrives(int colour) {
    return runFramesUntil(
        [&] {
            const Ref<Agent> guest = playerOfColour(colour);
            return guest && guest->verifiedAgent && guest->agentName() == guestCharacter;
        },
        arrivalLimit);
}

bool LanHostTest::leaves(int colour) {
    return runFramesUntil([colour] { return !playerOfColour(colour); }, leavingLimit);
}

List<std::string> LanHostTest::joiningHere(const std::string& playerName, const std::string& frames,
                                           const List<std::string>& more) const {
    List<std::string> options{"--join-lan",    "127.0.0.1:" + std::to_string(netSession::serverPort()),
                              "--frames",      frames,
                              "--player-name", playerName,
                              "--character",   guestCharacter,
                              "--log-level",   "info"};
    options.addAll(more);
    return options;
}

}  // namespace gorvanth
