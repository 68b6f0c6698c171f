#include "support/lan_host_test.h"

#include "core/game_controller.h"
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

}  // namespace gorvanth
