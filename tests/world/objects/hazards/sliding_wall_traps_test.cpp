// The wall traps that a trap link sets sliding along their wall: how each takes to the slide, and what turns it back.
#include <functional>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "engine/physics/collider.h"
#include "support/game_test.h"
#include "world/objects/hazards/fire_spewer.h"
#include "world/objects/hazards/fireball_spitter.h"
#include "world/objects/hazards/pipe.h"
#include "world/objects/hazards/security_bot.h"
#include "world/objects/hazards/tube.h"

namespace gorvanth {
namespace {

// One kind of trap with its direction and collision handler behind a common face. Both are reached
// through the concrete class, so a loop over plain ObjectReal handles needs these two functions to
// get at them.
struct SlidingTrap {
    std::string type;
    std::function<std::string(Ref<ObjectReal>)> way;
    std::function<void(Ref<ObjectReal>, Ref<PlayfieldObject>)> collide;
};

// Builds the entry for class T. The name must be that of an object whose class is T, because both
// functions cast whatever they are given to T.
template <class T>
SlidingTrap slidingTrap(std::string type) {
    return {type, [](Ref<ObjectReal> trap) { return trap.as<T>()->movementDirection; },
            [](Ref<ObjectReal> trap, Ref<PlayfieldObject> with) { trap.as<T>()->MyCollision(with); }};
}

TEST_F(GameTest, WallTrapsSetOffTakeToTheSlideAlikeAndTurnOnlyAtWallsAndStandingObjects) {
    const Ref<Agent> player = startInArena("Soldier");
    gc->levelTheme = 1;
    const Ref<ObjectReal> boulder = spawnObject("Boulder", at(6, -6));
    const Ref<ObjectReal> mine = spawnObject("Mine", at(8, -6));
    ASSERT_TRUE(boulder && mine);
    // The mine stands for objects lying on the floor, which must not turn a trap. If it lost this
    // flag, the collisions below would no longer test that case.
    ASSERT_TRUE(mine->OnFloor);

    const SlidingTrap traps[] = {slidingTrap<Pipe>("Pipe"), slidingTrap<Tube>("Tube"),
                                 slidingTrap<FireSpewer>("FireSpewer"),
                                 slidingTrap<FireballSpitter>("FireballSpitter")};
    // Each trap gets a row of its own, three tiles apart: 1, 4, 7 and 10.
    float north = 1;
    for (const SlidingTrap& kind : traps) {
        SCOPED_TRACE(kind.type);
        const Ref<ObjectReal> trap = spawnObject(kind.type, at(-14, north), "E");
        north += 3;
        ASSERT_TRUE(trap);
        runFrames(2);
        trap->Trap(player);
        EXPECT_TRUE(trap->movingObject);
        EXPECT_FALSE(trap->interactable());
        EXPECT_TRUE(trap->noBrokenSprite);
        EXPECT_EQ(trap->go->layer(), Layer::Hazard);
        ASSERT_TRUE(trap->objectCollider);
        EXPECT_TRUE(trap->objectCollider->isTrigger());
        EXPECT_EQ(kind.way(trap), "N");
        // The collider's height follows the direction of travel: 0.28 going north and 0.64 going
        // south, with the width unchanged. It therefore has to be set again at each turn.
        EXPECT_EQ(trap->objectCollider->size(), Vec2(0.32f, 0.28f));

        // Collisions are handed in directly, so where the boulder and the mine stand doesn't
        // matter. A person and a floor object leave the direction at north.
        kind.collide(trap, player);
        kind.collide(trap, mine);
        EXPECT_EQ(kind.way(trap), "N");
        kind.collide(trap, boulder);
        EXPECT_EQ(kind.way(trap), "S");
        EXPECT_EQ(trap->objectCollider->size(), Vec2(0.32f, 0.64f));
        // An empty handle stands for a wall. The trap was heading south after the boulder, so this
        // second turn brings it back to north.
        kind.collide(trap, {});
        EXPECT_EQ(kind.way(trap), "N");
    }
    expectGuards(0);
}

// In the streaming world the path helpers of most wall traps sleep, and going back to the pool leaves them be; the tube
// leaves its danger helper be everywhere.
TEST_F(GameTest, WallTrapsRevertTheHelpersTheirPoolingReaches) {
    startInArena("Soldier");
    gc->levelTheme = 1;
    // Set before anything spawns, because the helpers are already asleep or awake when the loop
    // first looks at them.
    gc->streamingWorld = true;
    // The second flag serves for two checks: whether the pathing helper is awake after spawning,
    // and whether reverting the trap clears it. For a Tube both marks survive; for a FireHydrant
    // both are cleared.
    const struct {
        std::string type;
        bool revertsDanger;
        bool pathingAwake;
    } rows[] = {
        {"Pipe", true, false},  {"FireSpewer", true, false},     {"SawBlade", true, false},   {"Crusher", true, false},
        {"Tube", false, false}, {"FireballSpitter", true, true}, {"FireHydrant", true, true},
    };
    float north = 1;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        const Ref<ObjectReal> trap = spawnObject(row.type, at(-14, north), "E");
        north += 3;
        ASSERT_TRUE(trap);
        ASSERT_TRUE(trap->dangerHelper && trap->pathingHelper);
        EXPECT_EQ(trap->pathingHelper->node()->activeSelf(), row.pathingAwake);
        // The marks show which helpers a revert reaches: a reverted one has its choice emptied,
        // while one that is left alone still says "Marked".
        trap->dangerHelper->scenarioChoice = "Marked";
        trap->pathingHelper->scenarioChoice = "Marked";
        trap->RevertAllVars();
        EXPECT_EQ(trap->dangerHelper->scenarioChoice.empty(), row.revertsDanger);
        EXPECT_EQ(trap->pathingHelper->scenarioChoice.empty(), row.pathingAwake);
    }
    gc->streamingWorld = false;
}

// A trap that slid, or a bot that ran, turned its collider into a trigger; handed out again on a later floor it must
// stand in the way as a new one does.
TEST_F(GameTest, WallTrapsAndBotsThatMovedComeBackFromTheirPoolAsSolidAsNew) {
    const Ref<Agent> player = startInArena("Soldier");
    gc->levelTheme = 1;
    // The two ways of setting an object moving: traps go through their trap link, the bot through
    // its button, which needs an interacting agent first.
    const std::function<void(Ref<ObjectReal>)> trap = [&](Ref<ObjectReal> object) { object->Trap(player); };
    const std::function<void(Ref<ObjectReal>)> run = [&](Ref<ObjectReal> object) {
        object->interactingAgent = player;
        object->PressedButton("RefrigeratorRun");
    };
    const struct {
        std::string type;
        std::function<void(Ref<ObjectReal>)> setOff;
    } rows[] = {{"Pipe", trap}, {"Tube", trap}, {"FireSpewer", trap}, {"FireballSpitter", trap}, {"SecurityBot", run}};
    float north = 1;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        const Ref<ObjectReal> object = spawnObject(row.type, at(-14, north), "E");
        north += 3;
        ASSERT_TRUE(object && object->objectCollider);
        runFrames(2);
        // The state of a new object is recorded, not assumed, so each type is compared with its
        // own beginnings.
        const bool wasTrigger = object->objectCollider->isTrigger();
        const int layer = object->go->layer();
        row.setOff(object);
        ASSERT_TRUE(object->movingObject);
        // Without a real change here, finding the old value after pooling would prove nothing.
        ASSERT_NE(object->objectCollider->isTrigger(), wasTrigger);

        // The pool must hand back this very object. If it gave another, the checks below would
        // still be looking at the old one and say nothing about reuse.
        ASSERT_EQ(handOutAgain(object, at(-10, north))->get<ObjectReal>(), object);
        EXPECT_EQ(object->objectCollider->isTrigger(), wasTrigger);
        EXPECT_EQ(object->go->layer(), layer);
        EXPECT_FALSE(object->movingObject);
    }
}

}  // namespace
}  // namespace gorvanth
