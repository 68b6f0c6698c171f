// Every hazard of the walls and floors, placed, used, hacked and broken in one room.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "core/game_controller.h"
#include "support/game_test.h"
#include "world/objects/hazards/hazard_common.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, EveryWallAndFloorHazardCanBePlacedUsedAndBroken) {
    const Ref<Agent> player = startInArena("Hacker");
    gc->levelTheme = 1;
    const struct {
        const char* kind;
        Vec2 spot;
        const char* direction;
        bool breaks;
    } kinds[] = {
        {"Crusher", at(-14, 6), "E", true},         {"SawBlade", at(-14, -6), "E", true},
        {"LaserEmitter", at(-14, -2), "E", true},   {"Turret", at(0, 13), "S", true},
        {"SecurityBot", at(6, -10), "W", true},     {"FireSpewer", at(14, 8), "W", true},
        {"FireballSpitter", at(14, -4), "W", true}, {"FlameGrate", at(4, 4), "", false},
    };
    List<Ref<ObjectReal>> placed;
    for (const auto& row : kinds) {
        placed.add(spawnObject(row.kind, row.spot, row.direction));
    }
    runFor(2s);
    player->interactionHelper->interactingFar = true;
    for (int index = 0; index < placed.size(); ++index) {
        const Ref<ObjectReal> object = placed[index];
        ASSERT_TRUE(object) << kinds[index].kind;
        object->interactingAgent = player;
        object->DetermineButtons();
        for (const std::string& button : List<std::string>(object->buttons)) {
            if (button != "HackExplode") {
                object->interactingAgent = player;
                object->PressedButton(button);
            }
        }
        object->Trap(player);
    }
    runFor(3s);
    for (int index = 0; index < placed.size(); ++index) {
        const Ref<ObjectReal> object = placed[index];
        if (!object || object->destroyed() || object->destroying) {
            continue;
        }
        object->DamagedObject(player, 500);
    }
    runFor(2s);
    for (int index = 0; index < placed.size(); ++index) {
        if (kinds[index].breaks) {
            const Ref<ObjectReal> object = placed[index];
            EXPECT_TRUE(!object || object->destroyed() || object->destroying) << kinds[index].kind;
        }
    }
    expectGuards(0);
}

TEST_F(GameTest, AHazardRunsItsSwitchingStepOnlyWhenItsStateChanges) {
    startInArena("Soldier");
    const Ref<ObjectReal> crusher = spawnObject("Crusher", at(-14, 3), "E");
    runFrames(3);
    ASSERT_TRUE(crusher->functional());
    int ons = 0;
    int offs = 0;
    hazards::makeFunctionalThen(*crusher, [&] { ++ons; });
    EXPECT_EQ(ons, 0);
    hazards::makeNonFunctionalThen(*crusher, nullptr, [&] { ++offs; });
    hazards::makeNonFunctionalThen(*crusher, nullptr, [&] { ++offs; });
    EXPECT_EQ(offs, 1);
    EXPECT_FALSE(crusher->functional());
    hazards::makeFunctionalThen(*crusher, [&] { ++ons; });
    EXPECT_EQ(ons, 1);
    EXPECT_TRUE(crusher->functional());

    // Toggling goes through the hazard's own switching, both ways.
    hazards::toggleFunctional(*crusher);
    EXPECT_FALSE(crusher->functional());
    hazards::toggleFunctional(*crusher);
    EXPECT_TRUE(crusher->functional());
    expectGuards(0);
}

}  // namespace
}  // namespace gorvanth
