// A fixture for the tests of a player's world-space GUI: a soldier standing right by a supply crate that its
// interaction already counts as within reach.
#pragma once

#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "core/game_controller.h"
#include "level/spawner_main.h"
#include "support/game_test.h"
#include "world/objects/furniture/crate.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {

class CrateInReachTest : public GameTest {
protected:
    Ref<Agent> player;
    Ref<Crate> crate;

    void SetUp() override {
        GameTest::SetUp();
        startByCrate();
    }

    /// Starts the game with the soldier by the crate; a test that tries each edition calls it once for each.
    void startByCrate(StartOptions options = {}) {
        player = startInArena("Soldier", options);
        crate = gc->spawnerMain->spawnObjectReal(at(0, 2), {}, "Crate", {}).as<Crate>();
        crate->setSupplyCrate("Scientist");
        place(player, at(0, 1.3f));
        runFrames(3);
        player->interactionHelper->TriggerList.addOnce(crate->objectSprite->go);
    }
};

/// The same, for a test that starts the game itself in each edition.
class CrateInEachEditionTest : public CrateInReachTest {
protected:
    void SetUp() override { GameTest::SetUp(); }
};

}  // namespace gorvanth
