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
        player = startInArena("Soldier");
        crate = gc->spawnerMain->spawnObjectReal(at(0, 2), {}, "Crate", {}).as<Crate>();
        crate->setSupplyCrate("Scientist");
        place(player, at(0, 1.3f));
        runFrames(3);
        player->interactionHelper->TriggerList.addOnce(crate->objectSprite->go);
    }
};

}  // namespace gorvanth
