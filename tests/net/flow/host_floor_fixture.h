// A host in this process with its player in the arena, for the turns of a floor online. For a client's side a test
// has the host stop counting as the server; it counts as the server again after every test.
#pragma once

#include "agents/agent.h"
#include "core/game_controller.h"
#include "net/object_mult.h"
#include "support/game_test.h"

namespace gorvanth {

class HostFloorTest : public GameTest {
protected:
    void SetUp() override {
        player = startInArena("Soldier", {.hostLan = 0});
        runFrames(2);
    }
    void TearDown() override { gc->serverPlayer = true; }

    ObjectMult& hub() const { return *player->objectMult; }

    /// Another player as this host sees it, in the list of players but with no connection of its own.
    Ref<Agent> addGuest(Vec2 where) {
        const Ref<Agent> guest = spawnAgent("Hobo", where);
        guest->isPlayer = 2;
        guest->setPlayerColor(2);
        gc->playerAgentList.add(guest);
        return guest;
    }

    Ref<Agent> player;
};

}  // namespace gorvanth
