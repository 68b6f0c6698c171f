// A player who walks into a closed door and presses interact while still holding the way on gets through at the
// first press: the door opens under him and he walks on, from either side and a little off the doorway's middle.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "hud/world_space_gui.h"
#include "support/game_test.h"
#include "world/objects/furniture/door.h"
#include "world/objects/object_button.h"

namespace gorvanth {
namespace {

using DoorFirstPressTest = GameTest;

TEST_F(DoorFirstPressTest, APlayerHoldingTheWayOnGoesThroughAClosedDoorAtTheFirstPress) {
    const Ref<Agent> player = startGame({.character = "Soldier", .seed = "p30h", .floor = 2});
    // Nobody else, so that nobody walks into the doorway or closes a door meanwhile.
    for (const Ref<Agent>& agent : List<Ref<Agent>>(gc->agentList)) {
        if (agent != player) {
            agent->node()->setActive(false);
        }
    }
    struct Case {
        Vec2 door;    // near where the door is drawn
        Vec2 across;  // one step through it
        engine::Key forward, back;
    };
    // A back room's door inside a bar, two room doors off a passage (all three on side walls), and a hall's front
    // door on a north wall.
    const Case cases[] = {{{56.96F, 74.52F}, {0.9F, 0}, engine::Key::D, engine::Key::A},
                          {{49.28F, 34.20F}, {0.9F, 0}, engine::Key::D, engine::Key::A},
                          {{47.36F, 34.20F}, {0.9F, 0}, engine::Key::D, engine::Key::A},
                          {{35.20F, 83.84F}, {0, 0.9F}, engine::Key::W, engine::Key::S}};
    int checked = 0;
    for (const Case& c : cases) {
        Ref<Door> door;
        for (const Ref<ObjectReal>& object : gc->objectRealList) {
            if (object->objectName() == "Door" && distance(object->tr->position().xy(), c.door) < 0.1F) {
                door = object.as<Door>();
            }
        }
        ASSERT_TRUE(door) << c.door.x << "," << c.door.y;
        const Vec2 doorAt = door->tr->position().xy();
        const Vec2 along = Vec2(c.across.y, c.across.x).normalized();
        for (const float off : {-0.2F, 0.0F, 0.2F}) {
            for (const float sense : {1.0F, -1.0F}) {
                if (door->open()) {
                    door->CloseDoor({});
                    runFor(0.5s);
                }
                ASSERT_FALSE(door->open());
                place(player, doorAt - c.across * sense + along * off);
                player->rigidBody2D->setVelocity({});
                runFrames(2);
                const engine::Key key = sense > 0 ? c.forward : c.back;
                // Against the closed door first, then the press with the key still held, and on.
                engine::Input::post(engine::KeyEvent{.key = key, .down = true});
                runFor(0.8s);
                tapKey(engine::Key::E);
                runFor(1.0s);
                engine::Input::post(engine::KeyEvent{.key = key, .down = false});
                runFrames(2);
                const float beyond = dot(player->tr->position().xy() - doorAt, c.across.normalized()) * sense;
                EXPECT_GT(beyond, 0.64F) << door->tr->name << ", " << off << " off, "
                                         << (sense > 0 ? "forward" : "back");
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 24);
}

// A no-entry door that leads in from the street asks first: E brings up its buttons with "Open" chosen, and a second
// E half a second or more later opens the door. The bubble slows the game while it is up, and the quarter of a second
// before it takes a press is counted in real time, so that press is not lost; nor is the door that it opens shut again
// by the same key reaching the door as well.
TEST_F(DoorFirstPressTest, ASecondPressAtANoEntryDoorsButtonsOpensIt) {
    const Ref<Agent> player = startGame({.character = "Soldier", .seed = "p30h", .floor = 2});
    for (const Ref<Agent>& agent : List<Ref<Agent>>(gc->agentList)) {
        if (agent != player) {
            agent->node()->setActive(false);
        }
    }
    Ref<Door> door;
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        if (object->objectName() == "Door" && distance(object->tr->position().xy(), Vec2(48.64F, 32.0F)) < 0.1F) {
            door = object.as<Door>();
        }
    }
    ASSERT_TRUE(door);
    ASSERT_EQ(door->doorType(), "DoorNoEntry");
    ASSERT_TRUE(door->outsideDoor);
    const WorldSpaceGUI& gui = *player->worldSpaceGUI;
    // Frames at 60 a second from the first key going down to the second; each tap holds the key two frames.
    for (const int gap : {30, 36, 42, 78}) {
        SCOPED_TRACE(gap);
        if (door->open()) {
            door->CloseDoor({});
            runFor(1s);
        }
        ASSERT_FALSE(door->open());
        // Up to the door from the street, as a player walks to it.
        place(player, door->tr->position().xy() - Vec2(0, 1.8F));
        player->rigidBody2D->setVelocity({});
        engine::Input::post(engine::KeyEvent{.key = engine::Key::W, .down = true});
        runFor(0.3s);
        engine::Input::post(engine::KeyEvent{.key = engine::Key::W, .down = false});
        runFor(0.5s);
        tapKey(engine::Key::E);
        ASSERT_TRUE(gui.openedObjectButtons);
        ASSERT_EQ(gui.ObjectButtonList[0]->buttonName, "Open");
        runFrames(gap - 4);
        EXPECT_TRUE(gui.openedObjectButtons);
        tapKey(engine::Key::E, 2, 0);
        runFor(1s);
        EXPECT_TRUE(door->open());
        EXPECT_FALSE(gui.openedObjectButtons);
    }
}

}  // namespace
}  // namespace gorvanth
