/*
 * Starts guests as separate processes that join the host in this one, and polls the host's player
 * list, while running its frames, until they have come or gone. The host must already be serving,
 * because its port goes into each guest's options. The limits are in real time, since the guests
 * run on their own.
 */
#include "support/lan_host_test.h"

#include "core/game_controller.h"
#include "engine/base/strings.h"
#include "net/network_session.h"
#include "support/services_process.h"
#include "support/wall_clock.h"

namespace gorvanth {

Ref<Agent> startGuestToExit(GameProcesses& games, const Ref<Agent>& host, const std::string& done) {
    games.startGuest(
        "guest", {"--join-lan", "127.0.0.1:" + std::to_string(netSession::serverPort()), "--to-exit", "4", "--frames",
                  "72000", "--quit-when", done, "--player-name", "Ana", "--log-level", "info"});
    Ref<Agent> guest;
    const bool arrived = runFramesUntil(
        [&] {
            // The guest is the accepted player who is not the host. The search repeats on each
            // poll, because acceptance and the fade in the guest's log come at different moments.
            for (const Ref<Agent> player : gc->playerAgentList) {
                if (player && player != host && player->verifiedAgent) {
                    guest = player;
                }
            }
            return guest && contains(games.log("guest"), "LoadLevel.Fade");
        },
        wallClockLimit(std::chrono::seconds(60)));
    // A guest that was accepted but whose floor did not fade in within the limit is not returned.
    return arrived ? guest : Ref<Agent>();
}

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
            // Colour alone is not enough: the player must also be accepted and already have the
            // expected character.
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
