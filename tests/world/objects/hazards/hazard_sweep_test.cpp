// Every hazard of the walls and floors, placed, used, hacked and broken in one room.
#include <span>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "support/game_test.h"
#include "world/objects/hazards/hazard_common.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

struct SweepRow {
    const char* kind;
    Vec2 spot;
    const char* direction;
    bool breaks;
};

class HazardSweepTest : public GameTest {
protected:
    /// Places every row's object, lets the player use each of its buttons (bar the hack that blows it up) and set it
    /// off, switches it off and on again when asked, then gives each one that still stands a heavy blow. The rows that
    /// break must be gone afterwards, and nothing may trip a guard.
    void sweep(Ref<Agent> player, std::span<const SweepRow> rows, bool switchOffAndOn) {
        List<Ref<ObjectReal>> placed;
        for (const SweepRow& row : rows) {
            placed.add(spawnObject(row.kind, row.spot, row.direction));
        }
        runFor(2s);
        player->interactionHelper->interactingFar = true;
        for (int index = 0; index < placed.size(); ++index) {
            SCOPED_TRACE(rows[index].kind);
            const Ref<ObjectReal> object = placed[index];
            ASSERT_TRUE(object);
            if (object->destroyed() || object->destroying) {
                continue;
            }
            object->interactingAgent = player;
            object->DetermineButtons();
            for (const std::string& button : List<std::string>(object->buttons)) {
                if (button != "HackExplode") {
                    object->interactingAgent = player;
                    object->PressedButton(button);
                }
            }
            object->Trap(player);
            if (switchOffAndOn) {
                hazards::toggleFunctional(*object);
                hazards::toggleFunctional(*object);
            }
        }
        runFor(3s);
        for (int index = 0; index < placed.size(); ++index) {
            const Ref<ObjectReal> object = placed[index];
            if (object && !object->destroyed() && !object->destroying) {
                object->DamagedObject(player, 500);
            }
        }
        runFor(2s);
        for (int index = 0; index < placed.size(); ++index) {
            if (rows[index].breaks) {
                const Ref<ObjectReal> object = placed[index];
                EXPECT_TRUE(!object || object->destroyed() || object->destroying) << rows[index].kind;
            }
        }
        expectGuards(0);
    }
};

TEST_F(HazardSweepTest, EveryWallAndFloorHazardCanBePlacedUsedAndBroken) {
    const Ref<Agent> player = startInArena("Hacker");
    gc->levelTheme = 1;
    const SweepRow kinds[] = {
        {"Crusher", at(-14, 6), "E", true},         {"SawBlade", at(-14, -6), "E", true},
        {"LaserEmitter", at(-14, -2), "E", true},   {"Turret", at(0, 13), "S", true},
        {"SecurityBot", at(6, -10), "W", true},     {"FireSpewer", at(14, 8), "W", true},
        {"FireballSpitter", at(14, -4), "W", true}, {"FlameGrate", at(4, 4), "", false},
    };
    sweep(player, kinds, false);
}

// The machines, traps, barrels and rocks: each used, set off, switched off and on again, then given one heavy blow.
TEST_F(HazardSweepTest, EveryMachineTrapAndBarrelCanBeUsedSetOffSwitchedAndBroken) {
    const Ref<Agent> player = startInArena("Hacker");
    player->statusEffects->AddStatusEffect("Invincible");
    // Something to put in the machines that take a dose, and a wrench for the generators.
    give(player, "Wrench");
    give(player, "Syringe");
    gc->levelTheme = 1;
    const SweepRow kinds[] = {
        {"Tube", at(-14, 10), "E", true},
        {"Pipe", at(-14, 2), "E", false},
        {"FireHydrant", at(-8, -12), "", true},
        {"GasVent", at(-4, 10), "", false},
        {"AirConditioner", at(0, 13), "", true},
        {"Generator", at(10, 12), "", true},
        {"Generator2", at(10, -12), "", false},
        {"SlimeBarrel", at(-10, 12), "", true},
        {"Mine", at(6, 6), "", true},
        {"DartTrap", at(14, 2), "W", false},
        {"KillerPlant", at(-6, 4), "", true},
        {"Fan", at(4, -6), "", true},
        {"FanMoving", at(-4, -6), "", true},
        {"Boulder", at(8, 0), "", true},
        {"BoulderSmall", at(-8, 0), "", true},
        {"Fireplace", at(-2, -14), "S", true},
        {"FlamingBarrel", at(2, -10), "", true},
        {"Campfire", at(-10, -4), "", false},
        {"ExplodingBarrel", at(12, 6), "", true},
        {"WaterPump", at(-12, -10), "", true},
        {"Train", at(-6, 8), "E", true},
        {"MineCart", at(-6, -2), "W", true},
    };
    sweep(player, kinds, true);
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
